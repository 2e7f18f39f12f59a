#include "program.h"

#include "command_line.h"
#include "menu.h"
#include "sq_queue.h"
#include "stream_io.h"
#include "texts.h"
#include "user_locale.h"

// Writes the text for a reader of Chinese, or the one for a reader of English.
template <const auto& Chinese, const auto& English>
static void writeInLanguage(bool chinese) {
  if (chinese) {
    writeText<Chinese>();
  } else {
    writeText<English>();
  }
}

int runProgram(int argc, const char* const argv[]) {
  const bool chinese = userReadsChinese();
  const Language language = chinese ? Language::Chinese : Language::English;
  setErrorLanguage(language);  // for a failed read or write
  const CommandLine line = parseCommandLine(argc, argv, language);
  if (line.encodingGiven) setErrorEncoding(line.encoding);  // a refusal's line included
  if (line.action == Action::Refuse) {
    writeErrorLine(line.refusal.opening, line.refusal.argument, line.refusal.closing);
    return 2;
  }
  const bool forPeople = line.action != Action::RunMenu;  // the help and the version
  setOutputEncoding(
      encodingOfStandardOutput(forPeople, line.encodingGiven ? &line.encoding : nullptr));
  setRingSize(line.slots);  // a size the command line took, which always fits

  int status = 0;
  switch (line.action) {
    case Action::ShowHelp: writeInLanguage<HelpText, EnglishHelpText>(chinese); break;
    case Action::ShowVersion: writeInLanguage<VersionText, EnglishVersionText>(chinese); break;
    default: status = runMenu(ringShowFor(line)); break;
  }
  flushOutput();
  return status;
}
