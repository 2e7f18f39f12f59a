#include "menu.h"

#include <cstdint>

#include "listing.h"
#include "number_reader.h"
#include "replies.h"
#include "ring_view.h"
#include "slot_texts.h"
#include "sq_queue.h"
#include "stream_io.h"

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

// Reads the element to insert into e, and its digits into text, after the prompt that
// is already written, prompting again after input that is not a 32-bit number.
// Returns 1 once e holds a value, 0 at the end of input.
static int readElement(datatype& e, NumberText& text) {
  InputBuffer& in = standardInput();
  for (;;) {
    switch (readNumberText(in, e, text)) {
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

// With the ring view, the outcome, the view and the next menu; without it, the
// outcome and the next menu as one text.
static void writeReply(const Reply& reply, const SqQueue& queue, const SlotTexts& texts,
                       bool withRing) {
  if (withRing) {
    writeText(reply.alone);
    showKeptRing(queue, texts, reply.move);
    writeText(NextMenu);
  } else {
    writeText(reply.thenMenu);
  }
}

// The reply yes when the operation's flag is non-zero, else no.
static void writeOutcome(int flag, const Reply& yes, const Reply& no, const SqQueue& queue,
                         const SlotTexts& texts, bool withRing) {
  writeReply(flag != 0 ? yes : no, queue, texts, withRing);
}

// Choice 1: prompts for e, reads it and inserts it, its text kept beside the record:
// copied from the digits read when they stood whole in the buffer, else formatted.
// Returns 0 at the end of input.
static int insertChoice(SqQueue& queue, SlotTexts& texts, datatype& e, bool withRing) {
  writeText(InsertPromptAfterChoice);
  NumberText text{};
  if (readElement(e, text) == 0) return 0;
  const int done = text.digits != nullptr ? enQueueDigits(queue, texts, e, text.digits, text.count)
                                          : enQueueKept(queue, texts, e);
  writeOutcome(done, InsertDoneReply, InsertRefusedReply, queue, texts, withRing);
  return 1;
}

// The listing's opening after the choice's line end, and its closing with the empty
// line and the next menu after it.
static constexpr auto ListingAfterChoice = joinTexts(LineEnd, ListingOpening);
static constexpr auto ListingClosingThenMenu = joinTexts(ListingClosing, NextMenu);

// Choice 3: the listing, copied from the kept texts: the same bytes as selQueue's.
// With the ring view, the view follows the listing's line.
static void listChoice(const SqQueue& queue, const SlotTexts& texts, bool withRing) {
  writeText(ListingAfterChoice);
  writeKeptElements(queue, texts);
  if (withRing) {
    writeText(ListingClosing);
    showKeptRing(queue, texts, RingMove::Count);
    writeText(NextMenu);
  } else {
    writeText(ListingClosingThenMenu);
  }
}

// Every output ends with the next menu, so that one pass costs few writes. With
// withRing, every outcome's line, the view and the menu stand with nothing between
// them but the empty line before the menu.
int runMenu(bool withRing) {
  std::int32_t ch = 0;
  datatype e = 0;
  InputBuffer& in = standardInput();
  SqQueue queue{};  // slots start at 0, so no slot is ever indeterminate
  InitQueue(queue);
  SlotTexts texts;  // each slot's text, "0" to begin with, as the slots hold
  initSlotTexts(texts);
  if (withRing) writeText(RingLegend);
  writeText(MenuText);
  skipByteOrderMark(in);  // a session file may begin with one

  NumberText digits{};  // the choice's, not used
  for (;;) {            // Start: the menu has been written
    const ReadResult choice = readNumberText(in, ch, digits);
    if (choice == ReadResult::NotNumber) {
      discardLine(in);
      writeText(InvalidChoiceThenMenu);
      continue;
    }
    if (choice == ReadResult::EndOfInput) return endOfInput();
    switch (choice == ReadResult::Number ? ch : 0) {  // beyond 32 bits ends it too
      case 1:
        if (insertChoice(queue, texts, e, withRing) == 0) return endOfInput();
        break;
      case 2:
        writeOutcome(deQueueKept(queue, texts), RemoveDoneReply, RemoveRefusedReply, queue, texts,
                     withRing);
        break;
      case 3: listChoice(queue, texts, withRing); break;
      case 4: writeOutcome(isFull(queue), FullReply, NotFullReply, queue, texts, withRing); break;
      case 5:
        writeOutcome(isEmpty(queue), EmptyReply, NotEmptyReply, queue, texts, withRing);
        break;
      default: writeText(LineEnd); return 0;
    }
  }
}
