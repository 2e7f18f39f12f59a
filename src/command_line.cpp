#include "command_line.h"

#include <charconv>
#include <cstddef>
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

// Reads a ring size, a decimal number from MinRingSize to MaxSize and nothing else;
// false otherwise.
static bool parseSlots(std::string_view text, std::int32_t& slots) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return false;
  if (value < MinRingSize || value > MaxSize) return false;
  slots = value;
  return true;
}

static_assert(MinRingSize == 2 && MaxSize == 100, "the refusal of --slots names the range");

static CommandLine refuse(CommandLine line, const char* problem, const char* refused) {
  line.action = Action::Refuse;
  line.problem = problem;
  line.refused = refused;
  return line;
}

// Notes the action asked for, unless an earlier argument asked for one already.
static void request(CommandLine& line, Action action) {
  if (line.action == Action::RunMenu) line.action = action;
}

// The value of the option name, given as "name=VALUE" or as "name" and the next
// argument; nullptr, with i unchanged, if argument is not that option.
static const char* optionValue(std::string_view name, const char* const argv[], int argc, int& i,
                               bool& missing) {
  const std::string_view argument = argv[i];
  if (argument == name) {
    if (i + 1 == argc) {
      missing = true;
      return nullptr;
    }
    return argv[++i];
  }
  if (argument.size() > name.size() && argument.substr(0, name.size()) == name &&
      argument[name.size()] == '=') {
    return argv[i] + name.size() + 1;
  }
  return nullptr;
}

CommandLine parseCommandLine(int argc, const char* const argv[]) {
  CommandLine line{Action::RunMenu, false, Encoding::Gbk, false, MaxSize, "", ""};
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    bool missing = false;
    const char* value = nullptr;
    if (argument == "--") {
      // The options end here; the program takes no operands.
      if (i + 1 < argc) return refuse(line, "unexpected argument '", argv[i + 1]);
      break;
    }
    if (argument == "--help" || argument == "-h" ||
        (SlashQuestionAsksForHelp && argument == "/?")) {
      request(line, Action::ShowHelp);
    } else if (argument == "--version") {
      request(line, Action::ShowVersion);
    } else if (argument == "--show-ring") {
      line.showRing = true;
    } else if ((value = optionValue("--encoding", argv, argc, i, missing)) != nullptr) {
      if (!parseEncoding(value, line.encoding)) return refuse(line, "unknown encoding '", value);
      line.encodingGiven = true;
    } else if ((value = optionValue("--slots", argv, argc, i, missing)) != nullptr) {
      if (!parseSlots(value, line.slots)) {
        return refuse(line, "the ring takes 2 to 100 slots, not '", value);
      }
    } else if (missing) {
      return refuse(line, "missing value for '", argv[i]);
    } else if (argument.size() > 1 && argument[0] == '-') {
      return refuse(line, "unknown option '", argv[i]);
    } else {
      return refuse(line, "unexpected argument '", argv[i]);
    }
  }
  return line;
}
