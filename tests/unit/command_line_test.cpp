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

struct LineCase {
  std::vector<const char*> arguments;
  Action action;
  bool encodingGiven;
  Encoding encoding;  // when given
  bool showRing;
  std::string refusal;  // problem and refused argument, when refused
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
      EXPECT_EQ(std::string(line.problem) + line.refused, c.refusal);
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
      {{"--slots=+5"}, 0, range + "+5"},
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
      EXPECT_EQ(std::string(line.problem) + line.refused, c.refusal);
    } else {
      ASSERT_EQ(line.action, Action::RunMenu);
      EXPECT_EQ(line.slots, c.slots);
    }
  }
}

TEST(CommandLine, WideArgumentsBecomeUtf8) {
  const struct {
    std::u16string wide;
    std::string utf8;
  } cases[] = {
      {u"--bogus", "--bogus"},
      {u"caf\u00e9", "caf\xc3\xa9"},
      {u"\u961f\u5217", "\xe9\x98\x9f\xe5\x88\x97"},           // 队列
      {u"\U0001F600", "\xf0\x9f\x98\x80"},                     // a surrogate pair
      {std::u16string(1, u'\xD83D') + u"x", "\xef\xbf\xbdx"},  // a high surrogate alone
      {std::u16string(1, u'\xDE00'), "\xef\xbf\xbd"},          // a low surrogate alone
      {u"", ""},
  };
  for (const auto& c : cases) {
    char out[32];
    const std::size_t size = utf8FromUtf16(c.wide.c_str(), out, sizeof out);
    EXPECT_EQ(size, c.utf8.size() + 1) << c.utf8;
    EXPECT_EQ(std::string(out), c.utf8);
  }
  char small[4];
  EXPECT_EQ(utf8FromUtf16(u"\u961f", small, 3), 0U) << "three bytes and the NUL need four";
  EXPECT_EQ(small[0], '\0');
  EXPECT_EQ(utf8FromUtf16(u"\u961f", small, 4), 4U);
}

}  // namespace
