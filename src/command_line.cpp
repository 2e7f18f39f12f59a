#include "command_line.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string_view>
#include <system_error>

#include "ascii.h"
#include "platform.h"
#include "ring_circle.h"
#include "sq_queue.h"
#include "texts.h"
#include "utf8.h"

// A value an option takes, by its name.
template <typename T>
struct NamedValue {
  std::string_view name;
  T value;
};

// Reads the name of one of values, in any case, into value; false if unknown.
template <typename T, std::size_t N>
static bool parseNamed(std::string_view name, const NamedValue<T> (&values)[N], T& value) {
  const auto* const named =
      std::find_if(std::begin(values), std::end(values),
                   [name](const auto& v) { return equalsIgnoringCase(name, v.name); });
  if (named == std::end(values)) return false;
  value = named->value;
  return true;
}

constexpr NamedValue<Encoding> Encodings[] = {
    {"gbk", Encoding::Gbk}, {"utf-8", Encoding::Utf8}, {"utf8", Encoding::Utf8}};
constexpr NamedValue<RingDrawing> Drawings[] = {{"rows", RingDrawing::Rows},
                                                {"circle", RingDrawing::Circle}};
constexpr NamedValue<ColourWhen> Colours[] = {
    {"auto", ColourWhen::Auto}, {"always", ColourWhen::Always}, {"never", ColourWhen::Never}};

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
static_assert(CircleSlotsMost == 21, "the refusal of a circle too large names its largest");

// ---- the long options ---------------------------------------------------------------

enum class Option { Colour, Encoding, Help, ShowRing, Slots, Version };

// Whether an option takes a value: none; one, given as "name=VALUE" or as "name" and
// the next argument; or one that may follow "=" only, as GNU programs take --color.
enum class Value { None, Required, Optional };

struct LongOption {
  std::string_view name;  // with its two dashes
  Option option;
  Value value;
};

constexpr LongOption LongOptions[] = {
    {"--color", Option::Colour, Value::Optional},
    {"--encoding", Option::Encoding, Value::Required},
    {"--help", Option::Help, Value::None},
    {"--show-ring", Option::ShowRing, Value::Optional},
    {"--slots", Option::Slots, Value::Required},
    {"--version", Option::Version, Value::None},
};

// ---- the words of a refusal ---------------------------------------------------------

constexpr const RefusalWords& wordsOf(Language language) {
  return language == Language::Chinese ? ChineseRefusalWords : EnglishRefusalWords;
}

// The longest closing part: an ambiguous prefix with every long option named as a
// candidate, each in quotes, parted by the longer of the comma and "or".
constexpr std::size_t longestClosing(const RefusalWords& w) {
  const std::size_t parting = std::max(w.comma.size(), w.orWord.size());
  std::size_t size = w.closeQuote.size() + w.ambiguous.size() + 1;  // the NUL
  const std::size_t around = w.openQuote.size() + w.closeQuote.size() + parting;
  // cppcheck-suppress useStlAlgorithm ; std::accumulate is constexpr only from C++20
  for (const LongOption& o : LongOptions) size += o.name.size() + around;
  return size;
}
static_assert(longestClosing(EnglishRefusalWords) <= RefusalClosingBytes &&
                  longestClosing(ChineseRefusalWords) <= RefusalClosingBytes,
              "every candidate fits the closing");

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

// ---- a near option -----------------------------------------------------------------

// Names of more characters than this are too far from every option to be taken for one.
constexpr std::size_t NearNameChars = 16;

// The character as it stands for one of an option's name: a typographic or full-width
// dash as '-' (U+2010 to U+2015, the minus sign U+2212, the small em dash U+FE58, the
// small and full-width hyphen-minus U+FE63 and U+FF0D), which word processors, web pages
// and input methods put for '-' and "--", and any other full-width form of ASCII
// (U+FF01 to U+FF5E) as that character; any other as it is.
constexpr char32_t foldedCharacter(char32_t c) {
  if ((c >= 0x2010 && c <= 0x2015) || c == 0x2212 || c == 0xFE58 || c == 0xFE63) return '-';
  return c >= 0xFF01 && c <= 0xFF5E ? c - 0xFEE0 : c;
}

// The character with an ASCII capital made small, as names are compared.
constexpr char32_t lowered(char32_t c) {
  return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

// The name of an argument as the reader meant it: its characters up to any '=', folded
// (foldedCharacter), without the dashes it begins with. A byte that begins no
// well-formed character is one character, U+FFFD, which no name holds.
struct MeantName {
  char32_t chars[NearNameChars];  // the first of them
  std::size_t count;              // how many there are, more than NearNameChars too
  bool folded;                    // some character was typed otherwise than in ASCII
};

static MeantName meantNameOf(std::string_view argument) {
  MeantName name{{}, 0, false};
  const auto* p = reinterpret_cast<const unsigned char*>(argument.data());
  const unsigned char* const end = p + argument.size();
  bool leading = true;  // among the dashes the argument begins with
  while (p < end) {
    const std::size_t size = utf8Length(p, end);
    const char32_t typed = size > 0 ? codePointOf(p, size) : 0xFFFD;
    p += size > 0 ? size : 1;
    const char32_t c = foldedCharacter(typed);
    if (c == '=') break;
    name.folded = name.folded || c != typed;
    if (leading && c == '-') continue;
    leading = false;
    if (name.count < NearNameChars) name.chars[name.count] = c;
    ++name.count;
  }
  return name;
}

// Whether the argument begins with a dash typed otherwise than in ASCII.
static bool beginsWithFoldedDash(std::string_view argument) {
  const auto* p = reinterpret_cast<const unsigned char*>(argument.data());
  const std::size_t size = argument.empty() ? 0 : utf8Length(p, p + argument.size());
  return size > 1 && foldedCharacter(codePointOf(p, size)) == '-';
}

// The fewest insertions, deletions, substitutions and swaps of neighbours, a character
// each, that make a into b (their optimal string alignment distance), ASCII case
// ignored; both are at most NearNameChars long.
static std::size_t distanceBetween(const MeantName& a, std::string_view b) {
  std::size_t rows[3][NearNameChars + 1];  // the rows for a's two last letters and this one
  const auto at = [&a](std::size_t i) { return lowered(a.chars[i]); };
  const auto of = [b](std::size_t j) { return lowered(static_cast<unsigned char>(b[j])); };
  for (std::size_t j = 0; j <= b.size(); ++j) rows[1][j] = j;
  for (std::size_t i = 1; i <= a.count; ++i) {
    std::size_t* const row = rows[(i + 1) % 3];
    const std::size_t* const above = rows[i % 3];
    const std::size_t* const twoAbove = rows[(i + 2) % 3];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const bool same = at(i - 1) == of(j - 1);
      row[j] = std::min({above[j] + 1, row[j - 1] + 1, above[j - 1] + (same ? 0 : 1)});
      if (i > 1 && j > 1 && at(i - 1) == of(j - 2) && at(i - 2) == of(j - 1)) {
        row[j] = std::min(row[j], twoAbove[j - 2] + 1);
      }
    }
  }
  return rows[(a.count + 1) % 3][b.size()];
}

// The long option nearest to name, if at most two edits away and closer than half
// its length; nullptr if none is.
static const LongOption* nearestOption(const MeantName& name) {
  const LongOption* nearest = nullptr;
  std::size_t least = 3;
  for (const LongOption& o : LongOptions) {
    const std::string_view optionName(o.name.data() + 2, o.name.size() - 2);  // no dashes
    const std::size_t distance = distanceBetween(name, optionName);
    if (distance < least && 2 * distance < optionName.size()) {
      least = distance;
      nearest = &o;
    }
  }
  return nearest;
}

// The option that an unknown argument was likely meant to be, as it is written on the
// command line, or nullptr if none. With its dashes or letters typed otherwise than in
// ASCII, the argument means what it would in ASCII: "–h" and "－h" are -h, "—show" and
// "--show–ring" are --show-ring, "－－ｈｅｌｐ" is --help. Else it is the nearest long
// option to its name, counted in characters.
static const char* meantOption(std::string_view argument) {
  const MeantName name = meantNameOf(argument);
  if (name.count == 0 || name.count > NearNameChars) return nullptr;
  if (name.folded) {
    char spelled[NearNameChars + 3] = "--";
    bool ascii = true;
    for (std::size_t k = 0; k < name.count; ++k) {
      ascii = ascii && name.chars[k] < 0x80;
      spelled[2 + k] = static_cast<char>(name.chars[k]);
    }
    spelled[2 + name.count] = '\0';
    if (ascii && std::string_view(spelled) == "--h") return "-h";
    const Match match = ascii ? matchLongOption(spelled) : Match{};
    if (match.count == 1) return match.option->name.data();
  }
  const LongOption* const nearest = nearestOption(name);
  return nearest != nullptr ? nearest->name.data() : nullptr;
}

// ---- the arguments ------------------------------------------------------------------

// What one argument did to the line: the arguments it took, and its refusal, if any.
struct Step {
  int taken;        // arguments used: 1, or 2 for an option and its value after it
  bool refused;     // the argument or its value is refused
  bool ofEncoding;  // the refusal is of --encoding's value
  Refusal refusal;  // the message, when refused
};

static Step acceptedStep(int taken) {
  return {taken, false, false, {"", "", {}}};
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

// The refusal of argument: the opening, the argument, and the closing quote with the
// parts given after it.
static Step refusedStep(int taken, const char* opening, const char* argument,
                        std::string_view closeQuote,
                        std::initializer_list<std::string_view> after) {
  Step step{taken, true, false, {opening, argument, {}}};
  std::size_t length = append(step.refusal.closing, 0, closeQuote);
  for (const std::string_view part : after) {
    // cppcheck-suppress useStlAlgorithm ; a fold over appends reads no plainer
    length = append(step.refusal.closing, length, part);
  }
  return step;
}

// The same, the pointer to the help after the closing quote.
static Step refusedStep(int taken, const char* opening, const char* argument,
                        const RefusalWords& w) {
  return refusedStep(taken, opening, argument, w.closeQuote, {w.tryHelp});
}

// The refusal of an ambiguous argument, with the options it may mean: "'--a' or '--b'".
static Step ambiguousStep(const char* argument, const Match& match, const RefusalWords& w) {
  Step step = refusedStep(1, w.option, argument, w.closeQuote, {w.ambiguous});
  std::size_t length = std::strlen(step.refusal.closing);
  int named = 0;
  for (std::size_t k = 0; k < std::size(LongOptions); ++k) {
    if (!match.candidate[k]) continue;
    if (named > 0)
      length = append(step.refusal.closing, length, named + 1 == match.count ? w.orWord : w.comma);
    ++named;
    length = append(step.refusal.closing, length, w.openQuote);
    length = append(step.refusal.closing, length, LongOptions[k].name);
    length = append(step.refusal.closing, length, w.closeQuote);
  }
  return step;
}

// The refusal of an unknown option, with meant, the one it was likely meant to be,
// if any (meantOption).
static Step unknownStep(const char* argument, const char* meant, const RefusalWords& w) {
  if (meant == nullptr) return refusedStep(1, w.unknownOption, argument, w);
  return refusedStep(1, w.unknownOption, argument, w.closeQuote,
                     {w.didYouMean, meant, w.closeQuote, w.questionEnd});
}

// Notes the action asked for, unless an earlier argument asked for one already.
static void request(CommandLine& line, Action action) {
  if (line.action == Action::RunMenu) line.action = action;
}

// Applies an option that may take a value after "=": --show-ring, with or without its
// drawing, and --color, which alone means always, as GNU programs read it. A refused
// value's refusal names the values taken, the whole advice, so that the line fits.
static Step applyOptionalValue(CommandLine& line, const LongOption& o, const char* value,
                               const RefusalWords& w) {
  if (o.option == Option::ShowRing) {
    line.showRing = true;
    if (value == nullptr) {
      line.drawing = RingDrawing::Fitting;
    } else if (!parseNamed(value, Drawings, line.drawing)) {
      return refusedStep(1, w.unknownDrawing, value, w.closeQuote, {});
    }
    return acceptedStep(1);
  }
  if (value == nullptr) {
    line.colour = ColourWhen::Always;
  } else if (!parseNamed(value, Colours, line.colour)) {
    return refusedStep(1, w.unknownColour, value, w.closeQuote, {});
  }
  return acceptedStep(1);
}

// Applies the long option that match names, its value given in the argument or as
// the next one, argv[i + 1].
static Step applyOption(CommandLine& line, const Match& match, const char* const argv[], int argc,
                        int i, const RefusalWords& w) {
  const LongOption& o = *match.option;
  if (o.value == Value::Optional) return applyOptionalValue(line, o, match.value, w);
  if (o.value == Value::None) {
    // Named in full, as the value is what is wrong: the name is a literal's, NUL-ended.
    if (match.value != nullptr) {
      return refusedStep(1, w.option, o.name.data(), w.closeQuote, {w.noArgument, w.tryHelp});
    }
    if (o.option == Option::Help) request(line, Action::ShowHelp);
    if (o.option == Option::Version) request(line, Action::ShowVersion);
    return acceptedStep(1);
  }
  const int taken = match.value != nullptr ? 1 : 2;
  if (taken == 2 && i + 1 == argc) {
    return refusedStep(1, w.missingValue, argv[i], w.closeQuote, {w.missingValueEnd, w.tryHelp});
  }
  const char* const value = taken == 1 ? match.value : argv[i + 1];
  if (o.option == Option::Encoding) {
    if (parseNamed(value, Encodings, line.encoding)) {
      line.encodingGiven = true;
      return acceptedStep(taken);
    }
    Step step = refusedStep(taken, w.unknownEncoding, value, w);
    step.ofEncoding = true;
    return step;
  }
  // The range, then the short pointer to the help, so that the line fits.
  if (!parseSlots(value, line.slots)) {
    return refusedStep(taken, w.slotsRange, value, w.closeQuote, {w.seeHelp});
  }
  line.slotsGiven = value;
  return acceptedStep(taken);
}

// Applies the argument argv[i], which is not "--".
static Step applyArgument(CommandLine& line, const char* const argv[], int argc, int i,
                          const RefusalWords& w) {
  const std::string_view argument = argv[i];
  if (argument == "-h" || (SlashQuestionAsksForHelp && argument == "/?")) {
    request(line, Action::ShowHelp);
    return acceptedStep(1);
  }
  if (beginsWithFoldedDash(argument)) {
    const char* const meant = meantOption(argument);
    if (meant != nullptr) return unknownStep(argv[i], meant, w);
  }
  if (argument.size() < 2 || argument[0] != '-') {
    return refusedStep(1, w.unexpectedArgument, argv[i], w);
  }
  const Match match = argument[1] == '-' ? matchLongOption(argv[i]) : Match{};
  if (match.count == 1) return applyOption(line, match, argv, argc, i, w);
  if (match.count == 0) return unknownStep(argv[i], meantOption(argument), w);
  return ambiguousStep(argv[i], match, w);
}

CommandLine parseCommandLine(int argc, const char* const argv[], Language language) {
  const RefusalWords& w = wordsOf(language);
  CommandLine line{Action::RunMenu,  false,   Encoding::Gbk, false,       RingDrawing::Fitting,
                   ColourWhen::Auto, MaxSize, "100",         {"", "", {}}};
  bool refused = false;
  bool encodingRefused = false;
  // Every argument is read, after a refusal too, so that the encoding of the refusal
  // is the one the line names.
  for (int i = 1; i < argc;) {
    // The options end at "--"; the program takes no operands.
    const bool optionsEnd = std::string_view(argv[i]) == "--";
    if (optionsEnd && i + 1 == argc) break;
    const Step step = optionsEnd ? refusedStep(1, w.unexpectedArgument, argv[i + 1], w)
                                 : applyArgument(line, argv, argc, i, w);
    i = optionsEnd ? argc : i + step.taken;
    if (step.refused && !refused) {
      refused = true;
      encodingRefused = step.ofEncoding;
      line.refusal = step.refusal;
    }
  }
  // A circle asked for a ring larger than it takes, named as --slots gave it.
  if (!refused && line.showRing && line.drawing == RingDrawing::Circle &&
      line.slots > CircleSlotsMost) {
    refused = true;
    line.refusal =
        refusedStep(1, w.circleTooLarge, line.slotsGiven, w.closeQuote, {w.seeHelp}).refusal;
  }
  if (refused) {
    line.action = Action::Refuse;
    if (encodingRefused) line.encodingGiven = false;  // written as without --encoding
  }
  return line;
}
