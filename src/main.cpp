// The program's entry points: the command line, the encoding of standard output, and
// then the help, the version or the menu loop.
#include <cstddef>

#include "command_line.h"
#include "menu.h"
#include "reader_locale.h"
#include "sq_queue.h"
#include "stream_io.h"
#include "texts.h"

// Carries out the command line, its arguments in UTF-8; returns the exit status.
static int run(int argc, const char* const argv[]) {
  const bool chinese = readerReadsChinese();
  const CommandLine line =
      parseCommandLine(argc, argv, chinese ? Language::Chinese : Language::English);
  if (line.encodingGiven) setErrorEncoding(line.encoding);  // a refusal's line included
  if (line.action == Action::Refuse) {
    writeErrorLine(line.refusal.opening, line.refusal.argument, line.refusal.closing);
    return 2;
  }
  const bool forPeople = line.action != Action::RunMenu;  // the help and the version
  setOutputEncoding(
      encodingOfStandardOutput(forPeople, line.encodingGiven ? &line.encoding : nullptr));
  if (setRingSize(line.slots) == 0) {  // never: the command line takes only sizes that fit
    writeErrorLine("cannot make a ring of the slots asked for");
    return 2;
  }

  int status = 0;
  switch (line.action) {
    case Action::ShowHelp:
      if (chinese) {
        writeText<HelpText>();
      } else {
        writeText<EnglishHelpText>();
      }
      break;
    case Action::ShowVersion: writeText<VersionText>(); break;
    default: status = runMenu(line.showRing); break;
  }
  flushOutput();
  return status;
}

#ifdef _WIN32

// The longest command line Windows passes, in UTF-16 units, its NUL included.
constexpr std::size_t CommandLineUnits = 32768;

// Windows hands the command line over as UTF-16, as typed; the narrow one would be
// in the ANSI code page, which cannot hold every character. Each argument becomes
// UTF-8 in buffers of the program's own: a unit takes at most 3 bytes, so every
// argument fits; one that did not would be read as empty, and so refused.
int wmain(int argc, wchar_t* argv[]) {
  static char text[3 * CommandLineUnits];
  static const char* arguments[CommandLineUnits / 2 + 1];
  constexpr int mostArguments = static_cast<int>(CommandLineUnits / 2);
  const int count = argc < mostArguments ? argc : mostArguments;
  std::size_t used = 0;
  for (int i = 0; i < count; ++i) {
    const std::size_t size =
        used < sizeof text ? utf8FromUtf16(argv[i], text + used, sizeof text - used) : 0;
    arguments[i] = size > 0 ? text + used : "";
    used += size;
  }
  arguments[count] = nullptr;
  return run(count, arguments);
}

#else

int main(int argc, char* argv[]) {
  return run(argc, argv);
}

#endif
