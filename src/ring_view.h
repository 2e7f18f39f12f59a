// The ring view: the slots of the ring in index order, then the status line
// "[RING] front=F rear=R count=N", so that a learner sees where the indices stand.
//
// A cell is the slot's two-digit index, its position mark ('F' front, 'R' rear, '='
// both, as in an empty queue), its element mark ('*' where an element is, blank where
// the slot is free) and the slot's value, right-aligned: "97F* 98". While every value
// in the ring fits 3 characters (-99 to 999) the values take 3 columns and the cells
// go 10 to a row; otherwise 11 columns, which hold any value, and 5 to a row. A bar
// stands between cells, and a row takes 79 columns, so that 100 slots, the status
// line and the menu fit one 80x24 screen.
#ifndef SQQUEUE_RING_VIEW_H
#define SQQUEUE_RING_VIEW_H

#include <cstddef>
#include <cstdint>

#include "sq_queue.h"

constexpr std::size_t RingRowWidth = 79;  // columns of a full row, bars included

// The bytes of the longest view: 100 wide cells, each with its bar or line end, 16
// bytes, and "[RING] front=99 rear=99 count=99\n".
constexpr std::size_t RingViewCapacity =
    static_cast<std::size_t>(MaxSize) * 16 + (sizeof("[RING] front=99 rear=99 count=99\n") - 1);

// Writes the view of a queue in a ring of slots slots to out, which holds
// RingViewCapacity bytes, and returns how many bytes it wrote. Reads the record only.
std::size_t formatRing(const SqQueue& queue, std::int32_t slots, char* out);

// Writes the ring view of the queue, in the ring of ringSize() slots, to standard output.
void showRing(SqQueue queue);

#endif  // SQQUEUE_RING_VIEW_H
