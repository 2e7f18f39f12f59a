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
#include <cstring>

#include "inlining.h"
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

// shortForm and wideValues serve the ring view alone, and are kept only forView.
struct SlotTexts {
  SlotText slot[MaxSize];        // the text of each slot of the record, by index
  ShortForm shortForm[MaxSize];  // the short form of each occupied slot, by index
  std::int32_t wideValues;       // occupied slots whose value takes more than 3 characters
  bool forView;                  // whether shortForm and wideValues are kept
};

// Sets every slot's text to "0, ", as for a record whose slots all hold 0, wideValues
// to 0, and whether the texts keep what the ring view reads.
void initSlotTexts(SlotTexts& texts, bool forView = true);

// enQueue, and the new element's text and short form in its slot, counted in
// wideValues when it is wider than NarrowValueChars (forView); returns enQueue's flag.
int enQueueKept(SqQueue& queue, SlotTexts& texts, datatype data);

namespace slot_texts_detail {

// Whether a text, its separator included, holds a value too wide for a narrow cell.
constexpr bool isWide(const SlotText& text) {
  return text.length > NarrowValueChars + 2;
}

// The short form of the new text in slot, and its count in wideValues.
void keepViewForms(SlotTexts& texts, std::int32_t slot);

// The text of a slot that holds 0, as every emptied slot does.
inline constexpr SlotText ZeroText{{'0', ',', ' '}, 3};

}  // namespace slot_texts_detail

// enQueueKept, the new element's text copied from the digits it was read from rather
// than formatted: its significant digits, or one "0" for a zero, count of them (1 to
// 10) at digits, which are followed by at least 11 readable bytes. The text is the
// canonical one all the same: a sign only for a value below zero, no leading zero.
// The digits are copied as 11 bytes, behind the sign if any, whatever their count:
// what lies beyond them is overwritten by the separator or not used. Inline, as it is
// the work of nearly every insert.
SQQUEUE_ALWAYS_INLINE int enQueueDigits(SqQueue& queue, SlotTexts& texts, datatype data,
                                        const char* digits, std::size_t count) {
  const std::int32_t slot = queue.rear;
  if (enQueue(queue, data) == 0) return 0;
  SlotText& text = texts.slot[slot];
  const std::size_t sign = data < 0 ? 1 : 0;
  text.chars[0] = '-';
  std::memcpy(text.chars + sign, digits, 11);
  std::memcpy(text.chars + sign + count, ", ", 2);
  text.length = static_cast<std::uint8_t>(sign + count + 2);
  if (texts.forView) slot_texts_detail::keepViewForms(texts, slot);
  return 1;
}

// deQueue, and "0" in the emptied slot's text, its old text no longer counted in
// wideValues (forView); returns deQueue's flag. The short form of a free slot is left
// as it was: only those of occupied slots are read.
SQQUEUE_ALWAYS_INLINE int deQueueKept(SqQueue& queue, SlotTexts& texts) {
  const std::int32_t slot = queue.front;
  if (deQueue(queue) == 0) return 0;
  if (texts.forView) texts.wideValues -= slot_texts_detail::isWide(texts.slot[slot]) ? 1 : 0;
  texts.slot[slot] = slot_texts_detail::ZeroText;
  return 1;
}

#endif  // SQQUEUE_SLOT_TEXTS_H
