// The console front end: the command line, then the menu loop that drives the
// program's one queue from standard input and reports every outcome on standard
// output.
#include <cstdint>

#include "command_line.h"
#include "number_reader.h"
#include "ring_view.h"
#include "sq_queue.h"
#include "stream_io.h"
#include "texts.h"

// ---- the menu loop ------------------------------------------------------------------

// The input has ended or failed: the line end that closes the open prompt, then status
// 0, or, after a failed read, its reason on standard error and status 1.
static int endOfInput() {
  writeText(LineEnd);
  const int error = standardInput().error;
  if (error != 0) {
    flushOutput();
    failWith("cannot read standard input", reasonOf(error));
  }
  return 0;
}

// Reads the element to insert into e, after the prompt that is already written,
// prompting again after input that is not a 32-bit number. Returns 1 once e holds a
// value, 0 at the end of input.
static int readElement(datatype& e) {
  InputBuffer& in = standardInput();
  for (;;) {
    switch (readNumber(in, e)) {
      case ReadResult::Number: return 1;
      case ReadResult::EndOfInput: return 0;
      case ReadResult::NotNumber:
        discardLine(in);
        writeText(InvalidElementThenPrompt);
        break;
      case ReadResult::OutOfRange:
        discardLine(in);
        writeText(ElementOutOfRangeThenPrompt);
        break;
    }
  }
}

// Writes the reply: with the ring view, the outcome, the view and the next menu;
// without it, the outcome and the next menu as one text.
template <std::size_t N, std::size_t M>
static void writeReply(const Reply<N, M>& reply, const SqQueue& queue, bool withRing) {
  if (withRing) {
    writeText(reply.alone);
    showRing(queue);
    writeText(NextMenu);
  } else {
    writeText(reply.thenMenu);
  }
}

// Writes yes when the operation's flag is non-zero, else no.
template <std::size_t N, std::size_t M, std::size_t P, std::size_t Q>
static void writeOutcome(int flag, const Reply<N, M>& yes, const Reply<P, Q>& no,
                         const SqQueue& queue, bool withRing) {
  if (flag != 0) {
    writeReply(yes, queue, withRing);
  } else {
    writeReply(no, queue, withRing);
  }
}

// Choice 1: prompts for e, reads it and inserts it. Returns 0 at the end of input.
static int insertChoice(SqQueue& queue, datatype& e, bool withRing) {
  writeText(InsertPromptAfterChoice);
  if (readElement(e) == 0) return 0;
  writeOutcome(enQueue(queue, e), InsertDoneReply, InsertRefusedReply, queue, withRing);
  return 1;
}

// Choice 3: the listing; with the ring view, the view follows the listing's line.
static void listChoice(const SqQueue& queue, bool withRing) {
  writeText(LineEnd);
  if (withRing) {
    writeListingLine(queue);
    showRing(queue);
    writeText(NextMenu);
  } else {
    selQueue(queue);  // the listing closes with an empty line of its own
    writeText(MenuText);
  }
}

// Runs the menu until a choice outside 1 to 5 or the end of input; returns the exit
// status. Every output ends with the next menu, so that one pass costs few writes.
// With withRing, the legend comes before the first menu, and every choice's outcome
// is followed by the ring view: the outcome's line, the view and the menu with
// nothing between them but the empty line before the menu.
static int runMenu(bool withRing) {
  std::int32_t ch = 0;
  datatype e = 0;
  SqQueue queue{};  // slots start at 0, so no slot is ever indeterminate
  InitQueue(queue);
  if (withRing) writeText(RingLegend);
  writeText(MenuText);
  skipByteOrderMark(standardInput());  // a session file may begin with one

  for (;;) {  // Start: the menu has been written
    const ReadResult choice = readNumber(standardInput(), ch);
    if (choice == ReadResult::NotNumber) {
      discardLine(standardInput());
      writeText(InvalidChoiceThenMenu);
      continue;
    }
    if (choice == ReadResult::EndOfInput) return endOfInput();
    switch (choice == ReadResult::Number ? ch : 0) {  // beyond 32 bits ends it too
      case 1:
        if (insertChoice(queue, e, withRing) == 0) return endOfInput();
        break;
      case 2:
        writeOutcome(deQueue(queue), RemoveDoneReply, RemoveRefusedReply, queue, withRing);
        break;
      case 3: listChoice(queue, withRing); break;
      case 4: writeOutcome(isFull(queue), FullReply, NotFullReply, queue, withRing); break;
      case 5: writeOutcome(isEmpty(queue), EmptyReply, NotEmptyReply, queue, withRing); break;
      default: writeText(LineEnd); return 0;
    }
  }
}

// ---- the program --------------------------------------------------------------------

// Carries out the command line, its arguments in UTF-8; returns the exit status.
static int run(int argc, const char* const argv[]) {
  const CommandLine line = parseCommandLine(argc, argv);
  if (line.action == Action::Refuse) {
    writeErrorLine(line.problem, line.refused, "'; try 'sqqueue --help'");
    return 2;
  }
  const bool forPeople = line.action != Action::RunMenu;  // the help and the version
  setOutputEncoding(
      encodingOfStandardOutput(forPeople, line.encodingGiven ? &line.encoding : nullptr));
  setRingSize(line.slots);

  int status = 0;
  switch (line.action) {
    case Action::ShowHelp: writeText(HelpText); break;
    case Action::ShowVersion: writeText(VersionText); break;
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
