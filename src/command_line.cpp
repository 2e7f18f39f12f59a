#include "command_line.h"

#include <cstddef>
#include <string_view>

#ifdef _WIN32
constexpr bool SlashQuestionAsksForHelp = true;
#else
constexpr bool SlashQuestionAsksForHelp = false;
#endif

static bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    if (x != b[i]) return false;
  }
  return true;
}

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

CommandLine parseCommandLine(int argc, const char* const argv[]) {
  constexpr std::string_view encodingOption = "--encoding";
  constexpr std::string_view encodingPrefix = "--encoding=";
  CommandLine line{Action::RunMenu, false, Encoding::Gbk, false, "", ""};
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    const char* value = nullptr;
    if (argument == "--help" || argument == "-h" ||
        (SlashQuestionAsksForHelp && argument == "/?")) {
      request(line, Action::ShowHelp);
    } else if (argument == "--version") {
      request(line, Action::ShowVersion);
    } else if (argument == "--show-ring") {
      line.showRing = true;
    } else if (argument == encodingOption) {
      if (i + 1 == argc) return refuse(line, "missing value for '", argv[i]);
      value = argv[++i];
    } else if (argument.substr(0, encodingPrefix.size()) == encodingPrefix) {
      value = argv[i] + encodingPrefix.size();
    } else if (argument.size() > 1 && argument[0] == '-') {
      return refuse(line, "unknown option '", argv[i]);
    } else {
      return refuse(line, "unexpected argument '", argv[i]);
    }
    if (value != nullptr) {
      if (!parseEncoding(value, line.encoding)) return refuse(line, "unknown encoding '", value);
      line.encodingGiven = true;
    }
  }
  return line;
}
