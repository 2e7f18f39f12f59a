// The console front end: the menu loop that drives the program's one queue from
// standard input and reports every outcome on standard output.
#include <cstddef>
#include <cstdint>

#include "menu_texts.h"
#include "number_reader.h"
#include "sq_queue.h"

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

// Writes yes when the operation's flag is non-zero, else no.
template <std::size_t N, std::size_t M>
static void writeOutcome(int flag, const char (&yes)[N], const char (&no)[M]) {
  if (flag != 0) {
    writeText(yes);
  } else {
    writeText(no);
  }
}

int main() {
  std::int32_t ch = 0;
  datatype e = 0;
  SqQueue queue{};  // slots start at 0, so no slot is ever indeterminate
  InitQueue(queue);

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
    writeText(LineEnd);
    if (choice != ReadResult::Number) return 0;  // end of input, or beyond 32 bits

    switch (ch) {
      case 1:
        if (readElement(e) == 0) {
          writeText(LineEnd);
          return 0;
        }
        writeOutcome(enQueue(queue, e), InsertDoneText, InsertRefusedText);
        break;
      case 2: writeOutcome(deQueue(queue), RemoveDoneText, RemoveRefusedText); break;
      case 3: selQueue(queue); continue;
      case 4: writeOutcome(isFull(queue), FullText, NotFullText); break;
      case 5: writeOutcome(isEmpty(queue), EmptyText, NotEmptyText); break;
      default: return 0;
    }
    writeText(LineEnd);
  }
}
