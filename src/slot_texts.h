// The decimal text of every slot of the ring, kept beside the queue's record (which
// stays as it is: SqQueue holds its indices and its values and nothing else). Each text
// is written once, when its slot is filled or emptied, so that a listing copies the
// texts instead of formatting every value each time it is shown.
//
// A slot's text is its value in decimal, as putDecimalBefore writes it, then ", ": the
// listing's separator comes with it. Kept through enQueueKept and deQueueKept, the
// texts match the record's slots at every moment, emptied slots ("0") included.
#ifndef SQQUEUE_SLOT_TEXTS_H
#define SQQUEUE_SLOT_TEXTS_H

#include <cstddef>
#include <cstdint>

#include "sq_queue.h"

// One slot's text, 16 bytes, so that it is copied whole in one move of a fixed size.
struct SlotText {
  char chars[15];       // the value, then ", "; the bytes after them are not used
  std::uint8_t length;  // chars used, the ", " included: 3 to 13
};
static_assert(sizeof(SlotText) == 16, "a slot's text is copied as 16 bytes");

// The characters a value may take and still fit a narrow cell of the ring view: -99 to
// 999 take at most 3, every other value more.
constexpr std::uint8_t NarrowValueChars = 3;

// An element's short form, as a narrow cell of the ring view shows it after the slot's
// index and position mark: the element mark '*' and 3 characters of value, the value
// right-aligned when it fits, else its order of magnitude ("5e3" for 5000 to 5999,
// "-e4" for -10000 to -99999).
struct ShortForm {
  char chars[1 + NarrowValueChars];
};

struct SlotTexts {
  SlotText slot[MaxSize];        // the text of each slot of the record, by index
  ShortForm shortForm[MaxSize];  // the short form of each occupied slot, by index
  std::int32_t wideValues;       // occupied slots whose value takes more than 3 characters
};

// Sets every slot's text to "0, ", as for a record whose slots all hold 0, and
// wideValues to 0.
void initSlotTexts(SlotTexts& texts);

// enQueue, and the new element's text and short form in its slot, counted in
// wideValues when it is wider than NarrowValueChars; returns enQueue's flag.
int enQueueKept(SqQueue& queue, SlotTexts& texts, datatype data);

// enQueueKept, the new element's text copied from the digits it was read from rather
// than formatted: its significant digits, or one "0" for a zero, count of them (1 to
// 10) at digits, which are followed by at least 11 readable bytes. The text is the
// canonical one all the same: a sign only for a value below zero, no leading zero.
int enQueueDigits(SqQueue& queue, SlotTexts& texts, datatype data, const char* digits,
                  std::size_t count);

// deQueue, and "0" in the emptied slot's text, its old text no longer counted in
// wideValues; returns deQueue's flag. The short form of a free slot is left as it was:
// only those of occupied slots are read.
int deQueueKept(SqQueue& queue, SlotTexts& texts);

#endif  // SQQUEUE_SLOT_TEXTS_H
