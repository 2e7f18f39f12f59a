#include "command_line.h"

#include <charconv>
#include <cstddef>
#include <iterator>
#include <string_view>
#include <system_error>

#include "ascii.h"
#include "sq_queue.h"

#ifdef _WIN32
constexpr bool SlashQuestionAsksForHelp = true;
#else
constexpr bool SlashQuestionAsksForHelp = false;
#endif

// Reads an encoding's name (gbk, utf-8 or utf8, in any case); false if unknown.
static bool parseEncoding(std::string_view name, Encoding& encoding) {
  if (equalsIgnoringCase(name, "gbk")) {
    encoding = Encoding::Gbk;
  } else if (equalsIgnoringCase(name, "utf-8") || equalsIgnoringCase(name, "utf8")) {
    encoding = Encoding::Utf8;
  } else {
    return false;
  }
  return true;
}

// Reads a ring size: a decimal number from MinRingSize to MaxSize, with any leading
// zeros and at most one leading '+', and nothing else; false otherwise.
static bool parseSlots(std::string_view text, std::int32_t& slots) {
  if (text.size() > 1 && text[0] == '+') text.remove_prefix(1);
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return false;
  if (value < MinRingSize || value > MaxSize) return false;
  slots = value;
  return true;
}

static_assert(MinRingSize == 2 && MaxSize == 100, "the refusal of --slots names the range");

// ---- the long options ---------------------------------------------------------------

enum class Option { Encoding, Help, ShowRing, Slots, Version };

struct LongOption {
  std::string_view name;  // with its two dashes
  Option option;
  bool takesValue;  // given as "name=VALUE" or as "name" and the next argument
};

constexpr LongOption LongOptions[] = {
    {"--encoding", Option::Encoding, true},   {"--help", Option::Help, false},
    {"--show-ring", Option::ShowRing, false}, {"--slots", Option::Slots, true},
    {"--version", Option::Version, false},
};

constexpr std::string_view TryHelp = "'; try 'sqqueue --help'";
constexpr std::string_view TryHelpAfterQuote = TryHelp.substr(1);  // made at compile time
constexpr std::string_view AmbiguousOpening = "' is ambiguous; possibilities:";

// The longest closing part: every long option named as a candidate, " '--name'" each.
constexpr std::size_t longestClosing() {
  std::size_t size = AmbiguousOpening.size() + TryHelp.size() - 1 + 1;  // "'" dropped, NUL
  for (std::size_t k = 0; k < std::size(LongOptions); ++k) size += LongOptions[k].name.size() + 3;
  return size;
}
static_assert(longestClosing() <= RefusalClosingBytes, "every candidate fits the closing");

// The long options that an argument "--NAME" or "--NAME=VALUE" names.
struct Match {
  int count;                               // options named: 0 (unknown), 1, or more (ambiguous)
  const LongOption* option;                // the option, when exactly one is named
  bool candidate[std::size(LongOptions)];  // which options NAME begins, when ambiguous
  const char* value;                       // what follows the '=', or nullptr without one
};

// NAME names an option when it is the option's name, or when it begins the name of
// that option and of no other.
static Match matchLongOption(const char* argument) {
  Match match{0, nullptr, {}, nullptr};
  std::string_view name = argument;
  const std::size_t equals = name.find('=');
  if (equals != std::string_view::npos) {
    match.value = argument + equals + 1;
    name = std::string_view(argument, equals);
  }
  if (name.size() <= 2) return match;  // "--" alone names no option
  for (std::size_t k = 0; k < std::size(LongOptions); ++k) {
    const LongOption& o = LongOptions[k];
    if (o.name == name) {
      match.count = 1;
      match.option = &o;
      return match;
    }
    if (startsWith(o.name, name)) {
      ++match.count;
      match.option = &o;
      match.candidate[k] = true;
    }
  }
  return match;
}

// ---- the arguments ------------------------------------------------------------------

// What one argument did to the line: the arguments it took, and whether and how it
// was refused.
struct Step {
  int taken;            // arguments used: 1, or 2 for an option and its value after it
  const char* opening;  // nullptr, or the refusal's first part
  const char* refused;  // the argument or value at fault, when refused
  bool ofEncoding;      // the refusal is of --encoding's value
  Match match;          // the candidates, when the refusal is of an ambiguous option
};

static Step refusedStep(int taken, const char* opening, const char* refused) {
  return {taken, opening, refused, false, {}};
}

// Notes the action asked for, unless an earlier argument asked for one already.
static void request(CommandLine& line, Action action) {
  if (line.action == Action::RunMenu) line.action = action;
}

// Applies the long option that match names, its value given in the argument or as
// the next one, argv[i + 1].
static Step applyOption(CommandLine& line, const Match& match, const char* const argv[], int argc,
                        int i) {
  const LongOption& o = *match.option;
  if (!o.takesValue) {
    if (match.value != nullptr) return refusedStep(1, "unknown option '", argv[i]);
    if (o.option == Option::Help) request(line, Action::ShowHelp);
    if (o.option == Option::Version) request(line, Action::ShowVersion);
    if (o.option == Option::ShowRing) line.showRing = true;
    return {1, nullptr, nullptr, false, {}};
  }
  const int taken = match.value != nullptr ? 1 : 2;
  if (taken == 2 && i + 1 == argc) return refusedStep(1, "missing value for '", argv[i]);
  const char* const value = taken == 1 ? match.value : argv[i + 1];
  if (o.option == Option::Encoding) {
    if (parseEncoding(value, line.encoding)) {
      line.encodingGiven = true;
      return {taken, nullptr, nullptr, false, {}};
    }
    Step step = refusedStep(taken, "unknown encoding '", value);
    step.ofEncoding = true;
    return step;
  }
  if (!parseSlots(value, line.slots)) {
    return refusedStep(taken, "the ring takes 2 to 100 slots, not '", value);
  }
  return {taken, nullptr, nullptr, false, {}};
}

// Applies the argument argv[i], which is not "--".
static Step applyArgument(CommandLine& line, const char* const argv[], int argc, int i) {
  const std::string_view argument = argv[i];
  if (argument == "-h" || (SlashQuestionAsksForHelp && argument == "/?")) {
    request(line, Action::ShowHelp);
    return {1, nullptr, nullptr, false, {}};
  }
  if (argument.size() < 2 || argument[0] != '-') {
    return refusedStep(1, "unexpected argument '", argv[i]);
  }
  const Match match = argument[1] == '-' ? matchLongOption(argv[i]) : Match{};
  if (match.count == 1) return applyOption(line, match, argv, argc, i);
  if (match.count == 0) return refusedStep(1, "unknown option '", argv[i]);
  Step step = refusedStep(1, "option '", argv[i]);
  step.match = match;
  return step;
}

// Appends text to the NUL-terminated closing part; returns the new length.
static std::size_t append(char (&closing)[RefusalClosingBytes], std::size_t length,
                          std::string_view text) {
  for (const char c : text) {
    if (length + 1 < RefusalClosingBytes) closing[length++] = c;
  }
  closing[length] = '\0';
  return length;
}

// The message of the step's refusal: for an ambiguous option, the options it may mean.
static Refusal refusalOf(const Step& step) {
  Refusal refusal{step.opening, step.refused, {}};
  if (step.match.count <= 1) {
    append(refusal.closing, 0, TryHelp);
    return refusal;
  }
  std::size_t length = append(refusal.closing, 0, AmbiguousOpening);
  for (std::size_t k = 0; k < std::size(LongOptions); ++k) {
    if (!step.match.candidate[k]) continue;
    length = append(refusal.closing, length, " '");
    length = append(refusal.closing, length, LongOptions[k].name);
    length = append(refusal.closing, length, "'");
  }
  append(refusal.closing, length, TryHelpAfterQuote);
  return refusal;
}

CommandLine parseCommandLine(int argc, const char* const argv[]) {
  CommandLine line{Action::RunMenu, false, Encoding::Gbk, false, MaxSize, {"", "", {}}};
  bool refused = false;
  bool encodingRefused = false;
  // Every argument is read, after a refusal too, so that the encoding of the refusal
  // is the one the line names.
  for (int i = 1; i < argc;) {
    Step step{1, nullptr, nullptr, false, {}};
    if (std::string_view(argv[i]) == "--") {
      // The options end here; the program takes no operands.
      if (i + 1 == argc) break;
      step = refusedStep(1, "unexpected argument '", argv[i + 1]);
      i = argc;
    } else {
      step = applyArgument(line, argv, argc, i);
      i += step.taken;
    }
    if (step.opening != nullptr && !refused) {
      refused = true;
      encodingRefused = step.ofEncoding;
      line.refusal = refusalOf(step);
    }
  }
  if (refused) {
    line.action = Action::Refuse;
    if (encodingRefused) line.encodingGiven = false;  // written as without --encoding
  }
  return line;
}
