// The texts kept beside the queue's record. The record stays as it is: SqQueue holds
// its indices and its values and nothing else. The texts are written once, when an
// element goes in or out, so that showing the queue copies them rather than formatting
// every value:
//   - the listing's run: every element's decimal text, as putDecimalBefore writes it,
//     and ", ", oldest first, one after another, so that a listing is one copy;
//   - for the ring view only (forView), each slot's cells as the view shows them,
//     emptied slots ("0") included, so that a view is one copy of its cells.
// enQueueWithText, enQueueDigits and deQueueWithText keep them, so that they match the
// record at every moment. Formatted from the record instead, the listing and the view
// cost a pass of the benchmark session 188 instructions instead of 115, and of the
// listing-heavy one 733 instead of 128 (bench/README.md).
#ifndef SQQUEUE_QUEUE_TEXTS_H
#define SQQUEUE_QUEUE_TEXTS_H

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "screen_budget.h"
#include "sq_queue.h"

// One element's text, 16 bytes, so that it is copied whole in one move of a fixed size.
struct ListedElement {
  char chars[15];       // the value, then ", "; the bytes after them are not used
  std::uint8_t length;  // chars used, the ", " included: 3 to 13
};
static_assert(sizeof(ListedElement) == 16, "a slot's text is copied as 16 bytes");

// The characters a value may take and still fit a narrow cell of the ring view: -99 to
// 999 take at most 3, every other value more. A wide cell holds any value.
constexpr std::uint8_t NarrowValueChars = 3;
constexpr std::size_t WideValueChars = sizeof("-2147483648") - 1;

// ---- the ring view's cells ----------------------------------------------------------

// A cell of the ring view (ring_view.h) is the slot's two-digit index, its position
// mark, its element mark ('*' where an element is, blank where the slot is free) and
// the slot's value right-aligned, then the bar that parts it from the next cell, or
// the line end that ends its row or the ring. The kept cells are as the view shows
// them but for the position mark, which is blank: the view writes front's and rear's.

constexpr std::int32_t NarrowColumns = 10;  // narrow cells to a row
constexpr std::int32_t WideColumns = 5;     // wide cells to a row
// The most slots that may show wide cells: as many as fill the rows a screen leaves
// beside the menu, counted from its text (screen_budget.h): 55 with a menu of 9 lines.
constexpr std::int32_t WideSlotsMost = RingRowsMost * WideColumns;

// A slot's narrow cell: 3 characters of value, the value right-aligned when it fits,
// else its order of magnitude ("5e3" for 5000 to 5999, "-e4" for
// -10000 to -99999).
struct NarrowCell {
  char chars[4 + NarrowValueChars + 1];
};

// A slot's wide cell: 11 characters of value.
struct WideCell {
  char chars[4 + WideValueChars + 1];
};

// The bytes an element's text takes in the run, its ", " included: 3 to 13.
constexpr std::size_t ListedElementMost = sizeof("-2147483648, ") - 1;

// The run's room. When an insert would pass its end, the run moves back to the room's
// start, which the removals have by then left free: at most once in some 500 inserts.
constexpr std::size_t RunBytes = 8192;
static_assert(RunBytes >= 4 * static_cast<std::size_t>(MaxSize - 1) * ListedElementMost,
              "a move is rare");

// The bytes of room after the run's end, for the copy of a text's chars (ListedElement)
// that begins inside the newest text and runs past it.
constexpr std::size_t RunSlackBytes = 16;

// narrowCell, wideCell and wideValues serve the ring view alone, and are kept only
// forView. Then for each slot of the ring of ringSize() slots, narrowCell holds its
// narrow cell, and wideCell its wide cell where keepsWideCells.
struct QueueTexts {
  std::size_t first;                   // where the oldest element's text begins in run
  std::size_t end;                     // one past the newest element's ", "; first when empty
  std::uint8_t length[MaxSize];        // each occupied slot's bytes in run, its ", " included
  char run[RunBytes + RunSlackBytes];  // the texts; then room for a copy past the last
  NarrowCell narrowCell[MaxSize];      // the narrow cell of each slot, by index
  WideCell wideCell[WideSlotsMost];    // the wide cell of each slot, by index, if keepsWideCells
  std::int32_t wideValues;             // occupied slots whose value takes more than 3 characters
  bool forView;                        // whether the view's texts and cells are kept
  bool keepsWideCells;                 // forView, in a ring of at most WideSlotsMost slots
};

// Empties the run, as for a record that InitQueue has emptied, and sets whether the
// texts keep what the ring view reads; forView, in the ring of ringSize() slots, sets
// every slot's cells to those of a free slot, as for a record whose slots all hold 0,
// and wideValues to 0.
void initQueueTexts(QueueTexts& texts, bool forView = true);

// enQueue, and the new element's text, formatted from data, at the run's end, and
// forView in its slot's cells, counted in wideValues when it is wider than
// NarrowValueChars; returns enQueue's flag.
int enQueueWithText(SqQueue& queue, QueueTexts& texts, datatype data);

namespace queue_texts_detail {

// The new text at the run's end in the cells of slot, held, and its count in
// wideValues.
void keepViewForms(QueueTexts& texts, std::int32_t slot);

// The emptied slot's cells back to those of a free slot, which holds 0, its old text
// (length[slot] bytes) no longer counted in wideValues.
void dropViewForms(QueueTexts& texts, std::int32_t slot);

// Moves the run back to the start of its room.
void moveRunBack(QueueTexts& texts);

}  // namespace queue_texts_detail

// enQueueWithText, the new element's text copied from the digits it was read from rather
// than formatted: its significant digits, or one "0" for a zero, count of them (1 to
// 10) at digits, and no byte beyond them read. The text is the canonical one all the
// same: a sign only for a value below zero, no leading zero. Inline, as it is the work
// of nearly every insert.
inline int enQueueDigits(SqQueue& queue, QueueTexts& texts, datatype data, const char* digits,
                         std::size_t count) {
  const std::int32_t slot = queue.rear;
  if (enQueue(queue, data) == 0) return 0;
  if (texts.end + ListedElementMost > RunBytes) queue_texts_detail::moveRunBack(texts);
  char* const text = texts.run + texts.end;
  const std::size_t sign = data < 0 ? 1 : 0;
  text[0] = '-';
  std::memcpy(text + sign, digits, count);
  text[sign + count] = ',';
  text[sign + count + 1] = ' ';
  const std::size_t length = sign + count + 2;
  texts.length[slot] = static_cast<std::uint8_t>(length);
  texts.end += length;
  if (texts.forView) queue_texts_detail::keepViewForms(texts, slot);
  return 1;
}

// deQueue, and the oldest element's text dropped from the run, which starts again at
// the room's start once it empties; forView, the emptied slot's cells those of a free
// slot, its old text no longer counted in wideValues. Returns deQueue's flag.
inline int deQueueWithText(SqQueue& queue, QueueTexts& texts) {
  const std::int32_t slot = queue.front;
  if (deQueue(queue) == 0) return 0;
  texts.first += texts.length[slot];
  if (texts.first == texts.end) texts.first = texts.end = 0;
  if (texts.forView) queue_texts_detail::dropViewForms(texts, slot);
  return 1;
}

#endif  // SQQUEUE_QUEUE_TEXTS_H
