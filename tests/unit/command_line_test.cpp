// The command line: each line of arguments and what the program makes of it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "command_line.h"

namespace {

CommandLine parse(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "sqqueue");
  return parseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

// The line standard error gets for a refusal, without its line end.
std::string messageOf(const CommandLine& line) {
  return std::string("sqqueue: ") + line.refusal.opening + line.refusal.argument +
         line.refusal.closing;
}

// The message of a refusal of argument with the default closing.
std::string refusal(const std::string& problem, const std::string& argument) {
  return "sqqueue: " + problem + argument + "'; try 'sqqueue --help'";
}

struct LineCase {
  std::vector<const char*> arguments;
  Action action;
  bool encodingGiven;
  Encoding encoding;  // when given
  bool showRing;
  std::string refusal;  // what is wrong and the argument at fault, when refused
};

TEST(CommandLine, TellsWhatTheProgramDoes) {
  using A = Action;
  constexpr Encoding gbk = Encoding::Gbk;
  constexpr Encoding utf8 = Encoding::Utf8;
  const LineCase cases[] = {
      {{}, A::RunMenu, false, gbk, false, ""},
      {{"--help"}, A::ShowHelp, false, gbk, false, ""},
      {{"-h"}, A::ShowHelp, false, gbk, false, ""},
      {{"--version"}, A::ShowVersion, false, gbk, false, ""},
      {{"--version", "--help"}, A::ShowVersion, false, gbk, false, ""},
      {{"--encoding=utf-8", "--help"}, A::ShowHelp, true, utf8, false, ""},
      {{"--encoding=gbk"}, A::RunMenu, true, gbk, false, ""},
      {{"--encoding=UTF8"}, A::RunMenu, true, utf8, false, ""},
      {{"--encoding", "utf-8"}, A::RunMenu, true, utf8, false, ""},
      {{"--encoding=utf-8", "--encoding=gbk"}, A::RunMenu, true, gbk, false, ""},
      {{"--show-ring"}, A::RunMenu, false, gbk, true, ""},
      {{"--show-ring", "--encoding=utf-8"}, A::RunMenu, true, utf8, true, ""},
      {{"--encoding=latin1"}, A::Refuse, false, gbk, false, "unknown encoding 'latin1"},
      {{"--encoding="}, A::Refuse, false, gbk, false, "unknown encoding '"},
      {{"--encoding"}, A::Refuse, false, gbk, false, "missing value for '--encoding"},
      {{"--bogus"}, A::Refuse, false, gbk, false, "unknown option '--bogus"},
      {{"--help=x"}, A::Refuse, false, gbk, false, "unknown option '--help=x"},
      {{"-x"}, A::Refuse, false, gbk, false, "unknown option '-x"},
      {{"--help", "file"}, A::Refuse, false, gbk, false, "unexpected argument 'file"},
      {{"-"}, A::Refuse, false, gbk, false, "unexpected argument '-"},
      {{"--"}, A::RunMenu, false, gbk, false, ""},
      {{"--show-ring", "--"}, A::RunMenu, false, gbk, true, ""},
      {{"--", "x"}, A::Refuse, false, gbk, false, "unexpected argument 'x"},
      {{"--", "--help"}, A::Refuse, false, gbk, false, "unexpected argument '--help"},
      {{"--encodingx"}, A::Refuse, false, gbk, false, "unknown option '--encodingx"},
      {{"--encoding-utf-8"}, A::Refuse, false, gbk, false, "unknown option '--encoding-utf-8"},
      {{""}, A::Refuse, false, gbk, false, "unexpected argument '"},
#ifdef _WIN32
      {{"/?"}, A::ShowHelp, false, gbk, false, ""},
#else
      {{"/?"}, A::Refuse, false, gbk, false, "unexpected argument '/?"},
#endif
  };
  for (const LineCase& c : cases) {
    std::string shown;
    for (const char* argument : c.arguments) shown += std::string(" [") + argument + "]";
    SCOPED_TRACE(shown);
    const CommandLine line = parse(c.arguments);
    EXPECT_EQ(line.action, c.action);
    if (c.action == Action::Refuse) {
      const std::size_t quote = c.refusal.find('\'') + 1;
      EXPECT_EQ(messageOf(line), refusal(c.refusal.substr(0, quote), c.refusal.substr(quote)));
      continue;
    }
    EXPECT_EQ(line.encodingGiven, c.encodingGiven);
    if (c.encodingGiven) {
      EXPECT_EQ(line.encoding, c.encoding);
    }
    EXPECT_EQ(line.showRing, c.showRing);
  }
}

TEST(CommandLine, SlotsTakesARingOfTwoToAHundred) {
  struct SlotsCase {
    std::vector<const char*> arguments;
    std::int32_t slots;   // 0: refused
    std::string refusal;  // problem and refused argument, when refused
  };
  const std::string range = "the ring takes 2 to 100 slots, not '";
  const SlotsCase cases[] = {
      {{}, 100, ""},
      {{"--slots=2"}, 2, ""},
      {{"--slots=100"}, 100, ""},
      {{"--slots", "6"}, 6, ""},
      {{"--slots=05", "--show-ring"}, 5, ""},
      {{"--slots=7", "--slots=8"}, 8, ""},
      {{"--slots=0"}, 0, range + "0"},
      {{"--slots=1"}, 0, range + "1"},
      {{"--slots=101"}, 0, range + "101"},
      {{"--slots=-5"}, 0, range + "-5"},
      {{"--slots=+5"}, 5, ""},
      {{"--slots=+005"}, 5, ""},
      {{"--slots=0000000000000000005"}, 5, ""},
      {{"--slots", "+100"}, 100, ""},
      {{"--slot=5"}, 5, ""},
      {{"--sl", "07"}, 7, ""},
      {{"--slots=++5"}, 0, range + "++5"},
      {{"--slots=+-5"}, 0, range + "+-5"},
      {{"--slots=+"}, 0, range + "+"},
      {{"--slots=+1"}, 0, range + "+1"},
      {{"--slots=abc"}, 0, range + "abc"},
      {{"--slots=5x"}, 0, range + "5x"},
      {{"--slots= 5"}, 0, range + " 5"},
      {{"--slots="}, 0, range},
      {{"--slots=99999999999"}, 0, range + "99999999999"},
      {{"--slots"}, 0, "missing value for '--slots"},
      {{"--slotsx=5"}, 0, "unknown option '--slotsx=5"},
  };
  for (const SlotsCase& c : cases) {
    std::string shown;
    for (const char* argument : c.arguments) shown += std::string(" [") + argument + "]";
    SCOPED_TRACE(shown);
    const CommandLine line = parse(c.arguments);
    if (c.slots == 0) {
      ASSERT_EQ(line.action, Action::Refuse);
      const std::size_t quote = c.refusal.find('\'') + 1;
      EXPECT_EQ(messageOf(line), refusal(c.refusal.substr(0, quote), c.refusal.substr(quote)));
    } else {
      ASSERT_EQ(line.action, Action::RunMenu);
      EXPECT_EQ(line.slots, c.slots);
    }
  }
}

TEST(CommandLine, PrefixOfALongOptionNamesItWhenItNamesNoOther) {
  const auto ambiguous = [](const std::string& argument, const std::string& candidates) {
    return "sqqueue: option '" + argument + "' is ambiguous; possibilities:" + candidates +
           "; try 'sqqueue --help'";
  };
  const struct {
    std::vector<const char*> arguments;
    Action action;
    bool showRing;
    std::string message;  // the refusal, when refused
  } cases[] = {
      {{"--show"}, Action::RunMenu, true, ""},
      {{"--sh", "--slot=3"}, Action::RunMenu, true, ""},
      {{"--he"}, Action::ShowHelp, false, ""},
      {{"--h"}, Action::ShowHelp, false, ""},
      {{"--vers"}, Action::ShowVersion, false, ""},
      {{"--enc=utf-8", "--v"}, Action::ShowVersion, false, ""},
      {{"--s"}, Action::Refuse, false, ambiguous("--s", " '--show-ring' '--slots'")},
      {{"--s=5"}, Action::Refuse, false, ambiguous("--s=5", " '--show-ring' '--slots'")},
      {{"--help", "--s"}, Action::Refuse, false, ambiguous("--s", " '--show-ring' '--slots'")},
      {{"--he=x"}, Action::Refuse, false, refusal("unknown option '", "--he=x")},
      {{"--x"}, Action::Refuse, false, refusal("unknown option '", "--x")},
      {{"--show-rings"}, Action::Refuse, false, refusal("unknown option '", "--show-rings")},
      {{"--=5"}, Action::Refuse, false, refusal("unknown option '", "--=5")},
      {{"--enc"}, Action::Refuse, false, refusal("missing value for '", "--enc")},
      {{"--enc=latin1"}, Action::Refuse, false, refusal("unknown encoding '", "latin1")},
  };
  for (const auto& c : cases) {
    const CommandLine line = parse(c.arguments);
    SCOPED_TRACE(c.arguments[0]);
    ASSERT_EQ(line.action, c.action);
    if (c.action == Action::Refuse) {
      EXPECT_EQ(messageOf(line), c.message);
    } else {
      EXPECT_EQ(line.showRing, c.showRing);
    }
  }
  EXPECT_EQ(parse({"--enc=utf-8"}).encoding, Encoding::Utf8);
  EXPECT_EQ(parse({"--slot=3", "--sh"}).slots, 3);
}

TEST(CommandLine, RefusalTakesTheEncodingTheLineNamesWhereverItStands) {
  const struct {
    std::vector<const char*> arguments;
    bool encodingGiven;
    std::string message;
  } cases[] = {
      {{"--encoding=utf-8", "队列"}, true, refusal("unexpected argument '", "队列")},
      {{"队列", "--encoding=utf-8"}, true, refusal("unexpected argument '", "队列")},
      {{"--bogus", "--encoding", "utf-8", "--x"}, true, refusal("unknown option '", "--bogus")},
      {{"--slots=1", "--enc=utf-8"}, true, refusal("the ring takes 2 to 100 slots, not '", "1")},
      // The refusal of the encoding's own value goes out as without --encoding.
      {{"--encoding=utf-8", "--encoding=latin1"}, false, refusal("unknown encoding '", "latin1")},
      {{"--encoding=latin1", "--encoding=utf-8"}, false, refusal("unknown encoding '", "latin1")},
      // After "--" nothing is an option.
      {{"--", "x", "--encoding=utf-8"}, false, refusal("unexpected argument '", "x")},
  };
  for (const auto& c : cases) {
    const CommandLine line = parse(c.arguments);
    SCOPED_TRACE(c.message);
    ASSERT_EQ(line.action, Action::Refuse);
    EXPECT_EQ(messageOf(line), c.message);
    EXPECT_EQ(line.encodingGiven, c.encodingGiven);
    if (c.encodingGiven) {
      EXPECT_EQ(line.encoding, Encoding::Utf8);
    }
  }
  // The record carries its whole message: a copy outlives the one it came from.
  CommandLine copy{};
  {
    const CommandLine line = parse({"--s"});
    copy = line;
  }
  EXPECT_EQ(messageOf(copy),
            "sqqueue: option '--s' is ambiguous; possibilities: '--show-ring' "
            "'--slots'; try 'sqqueue --help'");
}

}  // namespace
