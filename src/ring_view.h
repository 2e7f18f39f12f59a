// The ring view: the slots of the ring in index order, then the status line
// "[RING] front=F rear=R count=N" and the arithmetic of the move just made, so that a
// learner sees where the indices stand and why.
//
// A cell is the slot's two-digit index, its position mark ('F' front, 'R' rear, '='
// both, as in an empty queue), its element mark ('*' where an element is, blank where
// the slot is free) and the slot's value, right-aligned in its columns, in that order:
// "97F* 98". A bar stands between cells, and a full row takes 79 columns. A small ring
// may be drawn as a circle instead (ring_circle.h), and either drawing in colour
// (showRingAs, at the end).
//
// The view fits one 80x24 screen for every ring size and every value, with the result
// line above it, the empty line and the menu below it, and an insert's prompt line.
// The cells come in three layouts:
//   - narrow cells, 3 columns of value, 10 to a row, while every value fits (-99 to
//     999): 10 rows for 100 slots;
//   - wide cells, 11 columns, which hold any value, 5 to a row, when a value does not
//     fit and the ring has at most WideSlotsMost slots;
//   - otherwise narrow cells, in which a value that does not fit shows its magnitude
//     (queue_texts.h): "5e3" for 5000 to 5999, "-e4" for -10000 to -99999.
// The listing (choice 3) gives every value exactly.
#ifndef SQQUEUE_RING_VIEW_H
#define SQQUEUE_RING_VIEW_H

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "queue_texts.h"
#include "ring_circle.h"
#include "ring_move.h"
#include "screen_budget.h"
#include "sq_queue.h"

constexpr std::size_t RingRowWidth = 79;  // columns of a full row, bars included

// The cells and their rows are kept in the texts (queue_texts.h): NarrowColumns and
// WideColumns cells to a row, wide cells in rings of at most WideSlotsMost slots.
// RingRowsMost, the rows a screen leaves, comes from the menu's text (screen_budget.h).
static_assert(MaxSize <= RingRowsMost * NarrowColumns, "narrow cells always fit the screen");
// The first screen: the legend, the empty ring, whose cells are narrow, its status
// line, the empty line and the menu.
static_assert(linesOf(RingLegend) + (MaxSize + NarrowColumns - 1) / NarrowColumns + 1 + 1 +
                      MenuRows <=
                  ScreenRows,
              "the legend, the empty ring of every size and the menu share the first screen");
static_assert(NarrowColumns * sizeof(NarrowCell) == RingRowWidth + 1 &&
                  WideColumns * sizeof(WideCell) == RingRowWidth + 1,
              "every full row is 79 columns and its line end");

// The bytes of the longest grid and status line: 100 narrow cells (8 bytes each, with
// its bar or line end) or WideSlotsMost wide ones (16 bytes), and
// "[RING] front=99 rear=99 count=99".
constexpr std::size_t RingViewCapacity =
    (MaxSize * sizeof(NarrowCell) > WideSlotsMost * sizeof(WideCell)
         ? MaxSize * sizeof(NarrowCell)
         : WideSlotsMost * sizeof(WideCell)) +
    (sizeof("[RING] front=99 rear=99 count=99") - 1);

// The room formatRing writes in: RingViewCapacity, and 3 bytes more, as it puts
// each number of the status line in a copy of 4 bytes, which may pass its digits.
constexpr std::size_t RingViewSpace = RingViewCapacity + 3;

// The room the rows and the status line take where lines end with CR LF and the
// output is bytes: a CR more in each row.
constexpr std::size_t RingViewCrLfSpace = RingViewSpace + RingRowsMost;

// Writes the slots' rows and the status line, without its line end, of a queue in the
// ring of ringSize() slots to out, which holds RingViewSpace bytes, and returns how
// many bytes it kept, at most RingViewCapacity. The cells are one copy of those kept
// beside the record for the view (queue_texts.h, forView), narrow or wide, into which
// front's and rear's marks are written, so that a view formats no value.
std::size_t formatRing(const SqQueue& queue, const QueueTexts& texts, char* out);

// ---- the arithmetic of a move --------------------------------------------------------

// Writes the status line's end to standard output, after the status: a text that names
// move or what it found, and the formula with the ring's numbers as the queue stands
// after move, then the line end. An insert names the slot it filled: "  存入 4 号槽：
// rear = (4 + 1) % 5 = 0"; a removal the value removed, which the record no longer
// holds: "  取出 3：front = (0 + 1) % 5 = 1". A check names rear and front,
// and front's index where it differs: "  未满：(rear + 1) % 5 = 3，而 front 是 1",
// "  队空：rear 与 front 都等于 7".
void writeRingArithmetic(const SqQueue& queue, RingMove move, datatype removed = 0);

// Writes the ring view of the queue, in the ring of ringSize() slots, after move, to
// standard output: the rows and the status line from the slots' kept texts
// (formatRing; where lines end with CR LF and the output is bytes, the same with
// each row's CR put in as it is copied), and the arithmetic of move; removed is the
// value a removal took.
void showRing(const SqQueue& queue, const QueueTexts& texts, RingMove move, datatype removed = 0);

// ---- the view as the menu shows it ----------------------------------------------------

// How the menu shows the ring after each choice.
struct RingShow {
  bool shown;   // --show-ring: the legend before the first menu, the view after each choice
  bool circle;  // the circle (ring_circle.h) rather than the rows
  bool colour;  // front, rear and the slot the move changed in colour
};

// The slot the move changed, which the colour marks: the one an insert filled, before
// rear, or the one a removal emptied, before front; -1 for a check or the listing.
std::int32_t changedSlot(const SqQueue& queue, RingMove move);

// "[RING] front=F rear=R count=C" at out, which holds its longest and 3 bytes more;
// returns the end.
char* putRingStatus(char* out, const SqQueue& queue);

// Copies the literal text, without its terminating NUL, to out; returns the end: the
// ASCII pieces of both drawings.
template <std::size_t N>
inline char* putText(char* out, const char (&text)[N]) {
  std::memcpy(out, text, N - 1);
  return out + (N - 1);
}

// Puts at out the colour of slot, an escape sequence: front's, rear's, or both's where
// they share it, made reverse where slot is changed. Returns out where slot has none.
// At most RingColourBytes.
char* putSlotColour(char* out, const SqQueue& queue, std::int32_t slot, std::int32_t changed);

// The colour's end, after a slot's cell; returns the end.
char* putColourEnd(char* out);

constexpr std::size_t RingColourBytes = sizeof "\x1b[1;33;7m" - 1;
constexpr std::size_t RingColourEndBytes = sizeof "\x1b[0m" - 1;

// The view the menu shows after move, as show asks: the rows or the circle, in
// colour or not, then the status line's arithmetic; removed is the value a removal
// took.
void showRingAs(const RingShow& show, const SqQueue& queue, const QueueTexts& texts, RingMove move,
                datatype removed = 0);

#endif  // SQQUEUE_RING_VIEW_H
