// The ring view's circle, for a ring small enough that the circle, the status line
// and the menu share one 80x24 screen: the slots around a circle, slot 0 at the top
// and the indices running clockwise, down the right and back up the left, each slot
// as its index, its element mark ('*' where an element is) and its value in full;
// front and rear as arrows beside their slots, "<-front" on the right half and
// "front->" on the left, both names at one slot where the queue is empty. Only
// ASCII draws it, one column to a character in every encoding and on every console;
// a Chinese word inside the circle says which way the indices run.
//
//                                    00 *7 <-front
//                           04  0                01  0 <-rear
//                              03  0          02  0
#ifndef SQQUEUE_RING_CIRCLE_H
#define SQQUEUE_RING_CIRCLE_H

#include <cstdint>

#include "ring_move.h"
#include "screen_budget.h"
#include "sq_queue.h"
#include "texts.h"

// The circle's rows for a ring of slots slots: slot 0's at the top, then one for each
// slot of the right half and its mirror on the left, and for an even ring the row of
// the slot at the bottom.
constexpr std::int32_t circleRows(std::int32_t slots) {
  return slots / 2 + 1;
}

// The largest ring the circle takes: its rows fit those a screen leaves after a
// choice, and on the first screen its legend, the empty circle, the status line, the
// empty line and the menu fit together.
constexpr std::int32_t circleSlotsMost() {
  std::int32_t slots = MinRingSize;
  while (slots < MaxSize && circleRows(slots + 1) <= RingRowsMost &&
         linesOf(RingCircleLegend) + circleRows(slots + 1) + 1 + 1 + MenuRows <= ScreenRows) {
    ++slots;
  }
  return slots;
}
constexpr std::int32_t CircleSlotsMost = circleSlotsMost();

// Writes the circle of the queue, in the ring of ringSize() slots, at most
// CircleSlotsMost, to standard output, then the status line, without its line end:
// the arithmetic follows it (ring_view.h, showRingAs). With colour, front's, rear's
// and the changed slot's cells and arrows are coloured as in the rows.
void drawCircle(const SqQueue& queue, std::int32_t changed, bool colour);

#endif  // SQQUEUE_RING_CIRCLE_H
