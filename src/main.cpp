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

// Prompts for the element to insert and reads it into e, prompting again after input
// that is not a 32-bit number. Returns 1 once e holds a value, 0 at the end of input.
static int readElement(datatype& e) {
  InputBuffer& in = standardInput();
  for (;;) {
    writeText(InsertPrompt);
    switch (readNumber(in, e)) {
      case ReadResult::Number: return 1;
      case ReadResult::EndOfInput: return 0;
      case ReadResult::NotNumber:
        discardLine(in);
        writeText(InvalidElementText);
        break;
      case ReadResult::OutOfRange:
        discardLine(in);
        writeText(ElementOutOfRangeText);
        break;
    }
    writeText(LineEnd);
  }
}

// Choice 1: reads e and inserts it, writing the outcome; returns 0 at the end of input.
static int insertChoice(SqQueue& queue, datatype& e, bool withRing) {
  if (readElement(e) == 0) return 0;
  if (enQueue(queue, e) != 0) {
    writeText(InsertDoneText);
  } else {
    writeText(InsertRefusedText);
    if (withRing) writeText(LineEnd);  // the refusal has no line end of its own
  }
  return 1;
}

// Writes yes when the operation's flag is non-zero, else no.
template <std::size_t N, std::size_t M>
static void writeOutcome(int flag, const Text<N>& yes, const Text<M>& no) {
  if (flag != 0) {
    writeText(yes);
  } else {
    writeText(no);
  }
}

// Runs the menu until a choice outside 1 to 5 or the end of input; returns the exit
// status. With withRing, the legend comes before the first menu, and every choice's
// outcome is followed by the ring view: the outcome's line, the view and the menu
// with nothing between them but the empty line before the menu.
static int runMenu(bool withRing) {
  std::int32_t ch = 0;
  datatype e = 0;
  SqQueue queue{};  // slots start at 0, so no slot is ever indeterminate
  InitQueue(queue);
  if (withRing) writeText(RingLegend);

  for (;;) {  // Start
    writeText(MenuText);
    const ReadResult choice = readNumber(standardInput(), ch);
    if (choice == ReadResult::NotNumber) {
      discardLine(standardInput());
      writeText(LineEnd);
      writeText(InvalidChoiceText);
      writeText(LineEnd);
      continue;
    }
    if (choice == ReadResult::EndOfInput) return endOfInput();
    writeText(LineEnd);
    if (choice != ReadResult::Number) return 0;  // beyond 32 bits

    switch (ch) {
      case 1:
        if (insertChoice(queue, e, withRing) == 0) return endOfInput();
        break;
      case 2: writeOutcome(deQueue(queue), RemoveDoneText, RemoveRefusedText); break;
      case 3:
        if (!withRing) {
          selQueue(queue);  // the listing closes with an empty line of its own
          continue;
        }
        writeListingLine(queue);
        break;
      case 4: writeOutcome(isFull(queue), FullText, NotFullText); break;
      case 5: writeOutcome(isEmpty(queue), EmptyText, NotEmptyText); break;
      default: return 0;
    }
    if (withRing) showRing(queue);
    writeText(LineEnd);
  }
}

// ---- the program --------------------------------------------------------------------

int main(int argc, char* argv[]) {
  const CommandLine line = parseCommandLine(argc, argv);
  if (line.action == Action::Refuse) {
    writeErrorLine(line.problem, line.refused, "'; try 'sqqueue --help'");
    return 2;
  }
  setOutputEncoding(line.encodingGiven ? line.encoding : encodingOfStandardOutput());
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
