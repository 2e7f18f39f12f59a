// The command line: each line of arguments and what the program makes of it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "columns.h"
#include "command_line.h"

namespace {

CommandLine parse(std::vector<const char*> arguments, Language language = Language::English) {
  arguments.insert(arguments.begin(), "sqqueue");
  return parseCommandLine(static_cast<int>(arguments.size()), arguments.data(), language);
}

// The line standard error gets for a refusal, without its line end.
std::string messageOf(const CommandLine& line) {
  // The std::string comes first so that each + joins text instead of adding pointers.
  return std::string("sqqueue: ") + line.refusal.opening + line.refusal.argument +
         line.refusal.closing;
}

// The message of a refusal of argument with the default closing.
std::string refusal(const std::string& problem, const std::string& argument) {
  // The problem brings the opening quote and this adds the closing one: "unknown option '" with
  // "--x" gives "sqqueue: unknown option '--x'; try 'sqqueue --help'".
  return "sqqueue: " + problem + argument + "'; try 'sqqueue --help'";
}

// A row that expects a refusal has only its action and message compared; its other fields are
// fillers.
struct LineCase {
  std::vector<const char*> arguments;
  Action action;
  bool encodingGiven;
  Encoding encoding;  // when given
  bool showRing;
  // One string holds both, parted by its first quote, with no closing quote: "unknown encoding
  // 'gzz".
  std::string refusal;  // what is wrong and the argument at fault, when refused
};

// The refusal of argument, "--encoding=" and a name that is none of the encodings: the
// words name what follows the "=".
LineCase unknownEncoding(const char* argument) {
  const std::string name = argument + sizeof "--encoding=" - 1;
  return {{argument}, Action::Refuse, false, Encoding::Gbk, false, "unknown encoding '" + name};
}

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
      unknownEncoding("--encoding=latin1"),
      // Wrong names of each real name's length, a letter off at each end.
      unknownEncoding("--encoding=gzz"),
      unknownEncoding("--encoding=gbj"),
      unknownEncoding("--encoding=hbk"),
      unknownEncoding("--encoding=utf9"),
      unknownEncoding("--encoding=vtf8"),
      unknownEncoding("--encoding=utf-9"),
      unknownEncoding("--encoding=utf_8"),
      unknownEncoding("--encoding=xtf-8"),
      unknownEncoding("--encoding="),
      {{"--encoding"}, A::Refuse, false, gbk, false, "missing value for '--encoding"},
      {{"--bogus"}, A::Refuse, false, gbk, false, "unknown option '--bogus"},
      {{"-x"}, A::Refuse, false, gbk, false, "unknown option '-x"},
      {{"--help", "file"}, A::Refuse, false, gbk, false, "unexpected argument 'file"},
      {{"-"}, A::Refuse, false, gbk, false, "unexpected argument '-"},
      {{"--"}, A::RunMenu, false, gbk, false, ""},
      {{"--show-ring", "--"}, A::RunMenu, false, gbk, true, ""},
      {{"--", "x"}, A::Refuse, false, gbk, false, "unexpected argument 'x"},
      {{"--", "--help"}, A::Refuse, false, gbk, false, "unexpected argument '--help"},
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
    std::string refusal;  // the message after "sqqueue: ", when refused
  };
  const std::string range = "--slots is 2 to 100, not '";
  const SlotsCase cases[] = {
      {{}, 100, ""},
      {{"--slots=2"}, 2, ""},
      {{"--slots=100"}, 100, ""},
      {{"--slots", "6"}, 6, ""},
      {{"--slots=05", "--show-ring"}, 5, ""},
      {{"--slots=7", "--slots=8"}, 8, ""},
      {{"--slots=0"}, 0, range + "0'; see --help"},
      {{"--slots=1"}, 0, range + "1'; see --help"},
      {{"--slots=101"}, 0, range + "101'; see --help"},
      {{"--slots=-5"}, 0, range + "-5'; see --help"},
      {{"--slots=+5"}, 5, ""},
      {{"--slots=+005"}, 5, ""},
      {{"--slots=0000000000000000005"}, 5, ""},
      {{"--slots", "+100"}, 100, ""},
      {{"--slot=5"}, 5, ""},
      {{"--sl", "07"}, 7, ""},
      {{"--slots=++5"}, 0, range + "++5'; see --help"},
      {{"--slots=+-5"}, 0, range + "+-5'; see --help"},
      {{"--slots=+"}, 0, range + "+'; see --help"},
      {{"--slots=+1"}, 0, range + "+1'; see --help"},
      {{"--slots=abc"}, 0, range + "abc'; see --help"},
      {{"--slots=5x"}, 0, range + "5x'; see --help"},
      {{"--slots= 5"}, 0, range + " 5'; see --help"},
      {{"--slots="}, 0, range + "'; see --help"},
      {{"--slots=99999999999"}, 0, range + "99999999999'; see --help"},
      {{"--slots"}, 0, "missing value for '--slots'; try 'sqqueue --help'"},
      {{"--slotsx=5"}, 0, "unknown option '--slotsx=5'; did you mean '--slots'?"},
  };
  for (const SlotsCase& c : cases) {
    std::string shown;
    for (const char* argument : c.arguments) shown += std::string(" [") + argument + "]";
    SCOPED_TRACE(shown);
    const CommandLine line = parse(c.arguments);
    if (c.slots == 0) {
      ASSERT_EQ(line.action, Action::Refuse);
      EXPECT_EQ(messageOf(line), "sqqueue: " + c.refusal);
    } else {
      ASSERT_EQ(line.action, Action::RunMenu);
      EXPECT_EQ(line.slots, c.slots);
    }
  }
}

TEST(CommandLine, PrefixOfALongOptionNamesItWhenItNamesNoOther) {
  // The argument is quoted whole, its value included, as in '--s=5'. The candidates come with
  // their own quotes and end the message.
  const auto ambiguous = [](const std::string& argument, const std::string& candidates) {
    return "sqqueue: option '" + argument + "' is ambiguous: " + candidates;
  };
  // "--s" begins both --show-ring and --slots, so it is refused, even after --help; one letter
  // more, "--sh" or "--sl", settles it. "--=5" has an empty name, which would begin any option,
  // yet it counts as unknown, not ambiguous. A missing value is reported under the name as typed,
  // "--enc", not the full one.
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
      {{"--s"}, Action::Refuse, false, ambiguous("--s", "'--show-ring' or '--slots'")},
      {{"--s=5"}, Action::Refuse, false, ambiguous("--s=5", "'--show-ring' or '--slots'")},
      {{"--help", "--s"}, Action::Refuse, false, ambiguous("--s", "'--show-ring' or '--slots'")},
      {{"--x"}, Action::Refuse, false, refusal("unknown option '", "--x")},
      {{"--=5"}, Action::Refuse, false, refusal("unknown option '", "--=5")},
      {{"--enc"}, Action::Refuse, false, refusal("missing value for '", "--enc")},
      {{"--enc=latin1"}, Action::Refuse, false, refusal("unknown encoding '", "latin1")},
  };
  for (const auto& c : cases) {
    const CommandLine line = parse(c.arguments);
    // The first argument is enough to tell the rows apart: no two share it.
    SCOPED_TRACE(c.arguments[0]);
    ASSERT_EQ(line.action, c.action);
    if (c.action == Action::Refuse) {
      EXPECT_EQ(messageOf(line), c.message);
    } else {
      EXPECT_EQ(line.showRing, c.showRing);
    }
  }
  // The table has no column for an option's value, so these two lines check that a shortened name
  // still passes its value on.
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
      {{"--slots=1", "--enc=utf-8"}, true, "sqqueue: --slots is 2 to 100, not '1'; see --help"},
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
  EXPECT_EQ(messageOf(copy), "sqqueue: option '--s' is ambiguous: '--show-ring' or '--slots'");
}

TEST(CommandLine, DrawingAndColourAsGnuProgramsSpellThem) {
  using D = RingDrawing;
  using C = ColourWhen;
  const struct {
    std::vector<const char*> arguments;
    bool showRing;
    RingDrawing drawing;
    ColourWhen colour;
    std::string refusal;  // the message, when refused
  } cases[] = {
      {{}, false, D::Fitting, C::Auto, ""},
      {{"--show-ring"}, true, D::Fitting, C::Auto, ""},
      {{"--show-ring=rows"}, true, D::Rows, C::Auto, ""},
      {{"--show=CIRCLE", "--slots=21"}, true, D::Circle, C::Auto, ""},
      {{"--show-ring=circle", "--show-ring"}, true, D::Fitting, C::Auto, ""},
      {{"--color"}, false, D::Fitting, C::Always, ""},
      {{"--color=never", "--co=auto"}, false, D::Fitting, C::Auto, ""},
      {{"--colo=Always"}, false, D::Fitting, C::Always, ""},
      {{"--color", "never"},
       false,
       D::Fitting,
       C::Always,
       "sqqueue: unexpected argument 'never'; try 'sqqueue --help'"},
      {{"--show-ring=circle"},
       true,
       D::Circle,
       C::Auto,
       "sqqueue: a circle has at most 21 slots, not '100'; see --help"},
      {{"--show-ring=circle", "--slots", "+022"},
       true,
       D::Circle,
       C::Auto,
       "sqqueue: a circle has at most 21 slots, not '+022'; see --help"},
      {{"--slots=30", "--show-ring=rows"}, true, D::Rows, C::Auto, ""},
  };
  for (const auto& c : cases) {
    const CommandLine line = parse(c.arguments);
    SCOPED_TRACE(c.arguments.empty() ? "" : c.arguments[0]);
    EXPECT_EQ(line.showRing, c.showRing);
    EXPECT_EQ(line.drawing, c.drawing);
    EXPECT_EQ(line.colour, c.colour);
    EXPECT_EQ(line.action == Action::Refuse ? messageOf(line) : "", c.refusal);
  }
}

TEST(CommandLine, ARefusalSaysWhatWasLikelyMeant) {
  const std::string tryHelp = "; try 'sqqueue --help'";
  const auto noArgument = [&tryHelp](const std::string& option) {
    return "sqqueue: option '" + option + "' doesn't allow an argument" + tryHelp;
  };
  const auto meant = [](const std::string& argument, const std::string& option) {
    return "sqqueue: unknown option '" + argument + "'; did you mean '" + option + "'?";
  };
  const struct {
    const char* argument;
    std::string message;
  } cases[] = {
      // A value for an option that takes none: the option named in full.
      {"--help=x", noArgument("--help")},
      {"--he=x", noArgument("--help")},
      // A value that an option does not take: the values it takes.
      {"--show-ring=yes", "sqqueue: --show-ring is rows or circle, not 'yes'"},
      {"--show=", "sqqueue: --show-ring is rows or circle, not ''"},
      {"--color=yes", "sqqueue: --color is auto, always or never, not 'yes'"},
      {"--vers=2", noArgument("--version")},
      // An unknown option near a known one: a letter more, less, wrong or swapped,
      // the case of a letter, one dash.
      {"--encodingx", meant("--encodingx", "--encoding")},
      {"--show-rings", meant("--show-rings", "--show-ring")},
      {"--slotsx=5", meant("--slotsx=5", "--slots")},
      {"--hlp", meant("--hlp", "--help")},
      {"--verison", meant("--verison", "--version")},
      {"--sohw-ring", meant("--sohw-ring", "--show-ring")},
      {"--solts=5", meant("--solts=5", "--slots")},
      {"--HELP", meant("--HELP", "--help")},
      {"-slots=5", meant("-slots=5", "--slots")},
      {"--enocding=utf-8", meant("--enocding=utf-8", "--encoding")},
      // Two edits at most, each costing one, and closer than half the name.
      {"--helpp", meant("--helpp", "--help")},
      {"--ehlp", meant("--ehlp", "--help")},
      {"--vresoin", meant("--vresoin", "--version")},
      {"--encdoign=gbk", meant("--encdoign=gbk", "--encoding")},
      {"--ahlep", "sqqueue: unknown option '--ahlep'" + tryHelp},
      {"--hexx", "sqqueue: unknown option '--hexx'" + tryHelp},
      // An edit is of a character, whatever its bytes: é takes two, € three, 😀 four.
      {"--hXlp", meant("--hXlp", "--help")},
      {"--h\u00e9lp", meant("--h\u00e9lp", "--help")},
      {"--he\u20acp", meant("--he\u20acp", "--help")},
      {"--\U0001F600elp", meant("--\U0001F600elp", "--help")},
      {"--sl\u00f6ts\u00e9", meant("--sl\u00f6ts\u00e9", "--slots")},
      {"--h\u00e9\u00e9p", "sqqueue: unknown option '--h\u00e9\u00e9p'" + tryHelp},
      // A byte that begins no character, as FF, is one.
      {"--\377elp", meant("--\377elp", "--help")},
      {"--\377\377lp", "sqqueue: unknown option '--\377\377lp'" + tryHelp},
      // Typographic dashes for '-' or "--": U+2010 to U+2015 and the minus sign U+2212.
      // The option meant is the one that ASCII dashes would name.
      {"\u2013show-ring", meant("\u2013show-ring", "--show-ring")},
      {"\u2014help", meant("\u2014help", "--help")},
      {"\u2212\u2212version", meant("\u2212\u2212version", "--version")},
      {"\u2010\u2010slots=5", meant("\u2010\u2010slots=5", "--slots")},
      {"\u2015show", meant("\u2015show", "--show-ring")},
      {"\u2011enc", meant("\u2011enc", "--encoding")},
      {"-\u2012encoding=utf-8", meant("-\u2012encoding=utf-8", "--encoding")},
      {"\u2013hlep", meant("\u2013hlep", "--help")},
      {"\u2013h", meant("\u2013h", "-h")},
      // Anywhere in the name, and in full width, as a Chinese input method types them:
      // U+FE58, U+FE63 and U+FF0D, and U+FF01 to U+FF5E for the rest of ASCII.
      {"\u2010\u2010show\u2010ring", meant("\u2010\u2010show\u2010ring", "--show-ring")},
      {"--show\u2013ring", meant("--show\u2013ring", "--show-ring")},
      {"--show\u2212r", meant("--show\u2212r", "--show-ring")},
      {"\uff0dh", meant("\uff0dh", "-h")},
      {"\uff0d\uff0d\uff48\uff45\uff4c\uff50",
       meant("\uff0d\uff0d\uff48\uff45\uff4c\uff50", "--help")},
      {"--\uff56\uff45\uff52\uff53", meant("--\uff56\uff45\uff52\uff53", "--version")},
      {"\ufe63\ufe63slots\uff1d5", meant("\ufe63\ufe63slots\uff1d5", "--slots")},
      {"\ufe58enc", meant("\ufe58enc", "--encoding")},
      {"\uff0d\uff0d\uff53", "sqqueue: unexpected argument '\uff0d\uff0d\uff53'" + tryHelp},
      {"\uff48\uff45\uff4c\uff50",
       "sqqueue: unexpected argument '\uff48\uff45\uff4c\uff50'" + tryHelp},
      {"\u2013s", "sqqueue: unexpected argument '\u2013s'" + tryHelp},
      {"\u2013", "sqqueue: unexpected argument '\u2013'" + tryHelp},
      {"\u2016help", "sqqueue: unexpected argument '\u2016help'" + tryHelp},
      {"\u200fhelp", "sqqueue: unexpected argument '\u200fhelp'" + tryHelp},
      // A full-width bracket, whose UTF-8 differs from U+2010's in its lead byte alone.
      {"\u3010h", "sqqueue: unexpected argument '\u3010h'" + tryHelp},
      {"\u3010help", "sqqueue: unexpected argument '\u3010help'" + tryHelp},
      // Nothing near.
      {"--bogus", "sqqueue: unknown option '--bogus'" + tryHelp},
      {"--ab", "sqqueue: unknown option '--ab'" + tryHelp},
      {"--x", "sqqueue: unknown option '--x'" + tryHelp},
      {"-x", "sqqueue: unknown option '-x'" + tryHelp},
      {"--encoding-utf-8", "sqqueue: unknown option '--encoding-utf-8'" + tryHelp},
      {"--show-ring-and-more", "sqqueue: unknown option '--show-ring-and-more'" + tryHelp},
      {"--=5", "sqqueue: unknown option '--=5'" + tryHelp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.argument);
    const CommandLine line = parse({c.argument});
    ASSERT_EQ(line.action, Action::Refuse);
    EXPECT_EQ(messageOf(line), c.message);
  }
}

// Every refusal in Chinese, the words around the argument as a native reader reads
// them; the argument stands as typed.
TEST(CommandLine, ARefusalSpeaksChineseToAChineseReader) {
  const struct {
    std::vector<const char*> arguments;
    std::string message;
  } cases[] = {
      {{"--bogus"}, "sqqueue: 未知的选项“--bogus”；请运行“sqqueue --help”查看用法"},
      {{"--solts=5"}, "sqqueue: 未知的选项“--solts=5”；您是想用“--slots”吗？"},
      {{"\u2013show-ring"}, "sqqueue: 未知的选项“\u2013show-ring”；您是想用“--show-ring”吗？"},
      {{"--s"}, "sqqueue: 选项“--s”有歧义：可以是“--show-ring”或“--slots”"},
      {{"--help=1"}, "sqqueue: 选项“--help”不接受值；请运行“sqqueue --help”查看用法"},
      {{"--slots"}, "sqqueue: 选项“--slots”缺少值；请运行“sqqueue --help”查看用法"},
      {{"--encoding=latin1"}, "sqqueue: 未知的编码“latin1”；请运行“sqqueue --help”查看用法"},
      {{"--slots=101"}, "sqqueue: 槽数应为 2 到 100 的整数，不能是“101”；详见 --help"},
      {{"队列"}, "sqqueue: 多余的参数“队列”；请运行“sqqueue --help”查看用法"},
      {{"--", "-h"}, "sqqueue: 多余的参数“-h”；请运行“sqqueue --help”查看用法"},
  };
  for (const auto& c : cases) {
    const CommandLine line = parse(c.arguments, Language::Chinese);
    ASSERT_EQ(line.action, Action::Refuse);
    EXPECT_EQ(messageOf(line), c.message);
  }
}

// An argument of 20 columns leaves every refusal, "sqqueue: " included, within 79
// columns in either language, so that it is one line of an 80-column console. An
// ASCII argument of 20 bytes measures what any argument of 20 columns takes.
TEST(CommandLine, EveryRefusalOfAShortArgumentFitsOneLine) {
  const std::vector<std::vector<const char*>> lines = {
      {"--xxxxxxxxxxxxxxxxxx"},                // unknown
      {"--show-rinx=12345678"},                // unknown, with the nearest named
      {"--show-ring=12345678901234567890"},    // an unknown drawing
      {"--color=12345678901234567890"},        // an unknown WHEN
      {"--help=12345678"},                     // no value allowed
      {"--s=1234567890123456"},                // ambiguous
      {"--=12345678901234567"},                // ambiguous between all
      {"--encoding", "12345678901234567890"},  // unknown encoding
      {"--slots", "12345678901234567890"},     // out of range
      {"--show-ring", "--encoding"},           // missing value
      {"12345678901234567890"},                // unexpected
      {"--", "12345678901234567890"},
  };
  for (const Language language : {Language::English, Language::Chinese}) {
    for (const auto& arguments : lines) {
      const CommandLine line = parse(arguments, language);
      ASSERT_EQ(line.action, Action::Refuse);
      EXPECT_LE(lineWidths(messageOf(line)).front(), LineColumns) << messageOf(line);
    }
  }
}

}  // namespace
