#include "menu.h"

#include <cstdint>

#include "input_stream.h"
#include "listing.h"
#include "number_reader.h"
#include "queue_texts.h"
#include "replies.h"
#include "ring_circle.h"
#include "ring_view.h"
#include "sq_queue.h"
#include "stream_io.h"

// The input has ended or failed: the line end that closes the open prompt, then status
// 0, or, after a failed read, its reason on standard error and status 1.
static int endOfInput() {
  writeText<LineEnd>();
  const int error = standardInput().error;
  if (error != 0) {
    flushOutput();
    failWith(Failure::ReadInput, reasonOf(error));
  }
  return 0;
}

// The menu loop is compiled once for each encoding E of the output, so that each of
// its constant texts is a copy of a size known to the compiler (writeText<E, T>). One
// loop that reads each text's encoding and size at run time costs a pass 155
// instructions instead of 115 (bench/README.md).

// Reads the element to insert from in into e, and its digits into typed, after the
// prompt that is already written, prompting again after input that is not a 32-bit
// number. Returns 1 once e holds a value, 0 at the end of input.
template <Encoding E>
static int readElement(InputStream& in, datatype& e, NumberDigits& typed) {
  for (;;) {
    switch (readNumberDigits(in, e, typed)) {
      case ReadResult::Number: return 1;
      case ReadResult::EndOfInput: return 0;
      case ReadResult::NotNumber:
        discardLine(in);
        writeText<E, InvalidElementThenPrompt>();
        break;
      case ReadResult::OutOfRange:
        discardLine(in);
        writeText<E, ElementOutOfRangeThenPrompt>();
        break;
    }
  }
}

// With the ring view, the outcome, the view and the next menu; without it, the
// outcome and the next menu as one text. The reply's texts are taken from its type;
// removed is the value a removal took, which the view names.
template <Encoding E, const auto& Alone, RingMove Move, const auto& ThenMenu>
static void writeReply(Reply<Alone, Move, ThenMenu> /*reply*/, const SqQueue& queue,
                       const QueueTexts& texts, const RingShow& ring, datatype removed) {
  if (ring.shown) {
    writeText<E, Alone>();
    showRingAs(ring, queue, texts, Move, removed);
    writeText<E, NextMenu>();
  } else {
    writeText<E, ThenMenu>();
  }
}

// The reply Yes when the operation's flag is non-zero, else No.
template <Encoding E, typename Yes, typename No>
static void writeOutcome(int flag, const SqQueue& queue, const QueueTexts& texts,
                         const RingShow& ring, datatype removed = 0) {
  if (flag != 0) {
    writeReply<E>(Yes{}, queue, texts, ring, removed);
  } else {
    writeReply<E>(No{}, queue, texts, ring, removed);
  }
}

// Choice 2: removes the oldest element; the view names it, as the record keeps no
// trace of it once it is gone.
template <Encoding E>
static void removeChoice(SqQueue& queue, QueueTexts& texts, const RingShow& ring) {
  const datatype oldest = queue.data[queue.front];  // any value when the queue is empty
  writeOutcome<E, RemoveDoneReply, RemoveRefusedReply>(deQueueWithText(queue, texts), queue, texts,
                                                       ring, oldest);
}

// Choice 1: prompts for e, reads it and inserts it, its text kept beside the record:
// copied from the digits read when they stood whole in the buffer, else formatted.
// Returns 0 at the end of input.
template <Encoding E>
static int insertChoice(InputStream& in, SqQueue& queue, QueueTexts& texts, datatype& e,
                        const RingShow& ring) {
  writeText<E, InsertPromptAfterChoice>();
  NumberDigits typed;  // set by every read that gives a number
  if (readElement<E>(in, e, typed) == 0) return 0;
  const int done = typed.digits != nullptr
                       ? enQueueDigits(queue, texts, e, typed.digits, typed.count)
                       : enQueueWithText(queue, texts, e);
  writeOutcome<E, InsertDoneReply, InsertRefusedReply>(done, queue, texts, ring);
  return 1;
}

// Choice 3: the listing, copied from the kept texts: the same bytes as a listing formatted from the
// record. With the ring view, the view follows the listing's line.
template <Encoding E>
static void listChoice(const SqQueue& queue, const QueueTexts& texts, const RingShow& ring) {
  writeText<E, ListingAfterChoice>();
  writeListedElements(texts);
  if (ring.shown) {
    writeText<E, ListingClosing>();
    showRingAs(ring, queue, texts, RingMove::Listing);
    writeText<E, NextMenu>();
  } else {
    writeText<E, ListingClosingThenMenu>();
  }
}

// Every output ends with the next menu, so that one pass costs few writes. With
// the ring view, every outcome's line, the view and the menu stand with nothing between
// them but the empty line before the menu.
template <Encoding E>
static int menuLoop(const RingShow& ring) {
  std::int32_t ch = 0;
  datatype e = 0;
  InputStream& in = standardInput();
  SqQueue queue{};  // slots start at 0, so no slot is ever indeterminate
  InitQueue(queue);
  QueueTexts texts;  // each slot's text, "0" to begin with, as the slots hold
  initQueueTexts(texts, ring.shown && !ring.circle);
  if (ring.shown) {  // the legend, and the empty ring it explains
    if (ring.circle) {
      writeText<E, RingCircleLegend>();
    } else {
      writeText<E, RingLegend>();
    }
    showRingAs(ring, queue, texts, RingMove::EmptyCheck);
    writeText<E, NextMenu>();
  } else {
    writeText<E, MenuText>();
  }
  // The input's start: the mark a session file may begin with, and what comes before
  // every read, which may wait: each prompt so far goes out. While input is at hand
  // nothing is flushed.
  startInput(in, &flushOutput);

  for (;;) {  // Start: the menu has been written
    const ReadResult choice = readNumber(in, ch);
    if (choice == ReadResult::NotNumber) {
      discardLine(in);
      writeText<E, InvalidChoiceThenMenu>();
      continue;
    }
    if (choice == ReadResult::EndOfInput) return endOfInput();
    switch (choice == ReadResult::Number ? ch : 0) {  // beyond 32 bits ends it too
      case 1:
        if (insertChoice<E>(in, queue, texts, e, ring) == 0) return endOfInput();
        break;
      case 2: removeChoice<E>(queue, texts, ring); break;
      case 3: listChoice<E>(queue, texts, ring); break;
      case 4: writeOutcome<E, FullReply, NotFullReply>(isFull(queue), queue, texts, ring); break;
      case 5: writeOutcome<E, EmptyReply, NotEmptyReply>(isEmpty(queue), queue, texts, ring); break;
      default:
        if (ring.shown) {
          writeText<E, SessionEndAfterChoice>();
        } else {
          writeText<E, LineEnd>();
        }
        return 0;
    }
  }
}

RingShow ringShowFor(const CommandLine& line) {
  const bool circle = line.drawing == RingDrawing::Circle ||
                      (line.drawing == RingDrawing::Fitting && ringSize() <= CircleSlotsMost);
  return {line.showRing, line.showRing && circle, line.showRing && colourShown(line.colour)};
}

int runMenu(const RingShow& ring) {
  switch (outputEncoding()) {
    case Encoding::Gbk: return menuLoop<Encoding::Gbk>(ring);
    case Encoding::Utf8: return menuLoop<Encoding::Utf8>(ring);
    case Encoding::Utf16: return menuLoop<Encoding::Utf16>(ring);
  }
  return menuLoop<Encoding::Gbk>(ring);  // not reached: every encoding is above
}
