// The ring queue: a bounded first-in, first-out queue of 32-bit integers kept in a
// plain record, its five operations and its listing.
//
// Invariants, from the moment InitQueue has run:
//   - rear and front each lie in 0 to MaxSize - 1;
//   - the elements occupy the slots from front up to the slot before rear, in ring
//     order (slot 0 follows slot MaxSize - 1), oldest first;
//   - empty: rear == front; full: (rear + 1) % MaxSize == front, so the slot at rear
//     is always free and the queue holds at most MaxSize - 1 elements;
//   - a slot from which an element was removed holds 0 until it is filled again.
// Only InitQueue, enQueue and deQueue write the record; every result flag is 1 for
// success or yes and 0 for failure or no.
#ifndef SQQUEUE_SQ_QUEUE_H
#define SQQUEUE_SQ_QUEUE_H

#include <cstddef>
#include <cstdint>
#include <type_traits>

using datatype = std::int32_t;  // the element type

constexpr std::int32_t MaxSize = 100;  // slots in the ring; one always stays free

struct SqQueue {
  std::int32_t rear;       // slot the next insert fills
  std::int32_t front;      // slot of the oldest element; equals rear when empty
  datatype data[MaxSize];  // the ring of element slots
};

static_assert(std::is_trivially_copyable_v<SqQueue> && std::is_standard_layout_v<SqQueue>,
              "SqQueue is a plain value, copied whole");
static_assert(sizeof(SqQueue) == 2 * sizeof(std::int32_t) + MaxSize * sizeof(datatype),
              "SqQueue holds its two indices and its slots and nothing else");

// Empties the queue: both indices go to 0; the slots keep their values.
void InitQueue(SqQueue& queue);

// Returns 1 if the queue holds no element, else 0.
int isEmpty(SqQueue queue);

// Returns 1 if the queue holds MaxSize - 1 elements, else 0.
int isFull(SqQueue queue);

// Stores data as the newest element and returns 1; returns 0 and changes nothing when full.
int enQueue(SqQueue& queue, datatype data);

// Removes the oldest element, setting its slot to 0, and returns 1; returns 0 and
// changes nothing when empty.
int deQueue(SqQueue& queue);

// Writes the listing of the queue to standard output: "[SELECT] 队列列表：[ ", the
// elements oldest first, separated by ", " and closed by " ]\n", then an empty line.
// An empty queue is listed as "[SELECT] 队列列表：[ ]\n\n".
void selQueue(SqQueue queue);

// ---- the listing's text, built in memory -------------------------------------------

// The bytes that the longest listing takes after its opening: 98 elements written
// "%d, ", the newest written "%d ]\n" and the closing empty line, every value 11
// characters.
constexpr std::size_t ListingCapacity =
    (MaxSize - 2) * (sizeof("-2147483648, ") - 1) + (sizeof("-2147483648 ]\n\n") - 1);

// Writes the listing's ASCII part, the elements through the closing empty line, to
// out, which holds ListingCapacity bytes, and returns how many it wrote. Reads front,
// rear and the occupied slots, and no other slot.
std::size_t formatListing(const SqQueue& queue, char* out);

// ---- the ring view ------------------------------------------------------------------

// The view shows the 100 slots in index order, RingColumns to a row. A cell is the
// slot's index, its position mark ('F' front, 'R' rear, '=' both, as in an empty
// queue), its element mark ('*' where an element is, blank where the slot is free)
// and its value right-aligned in 11 columns: "97F*         98". A bar stands between
// cells, so a row takes 79 columns.
constexpr std::int32_t RingColumns = 5;
constexpr std::size_t RingCellWidth = 2 + 1 + 1 + 11;
constexpr std::size_t RingRowWidth = RingColumns * (RingCellWidth + 1) - 1;
static_assert(MaxSize <= 100, "a slot's index takes two digits");
static_assert(MaxSize % RingColumns == 0, "every row is full");
static_assert(RingRowWidth < 80, "a row fits an 80-column terminal");

// The bytes of the longest view: "[RING] front=99 rear=99 count=99\n" and the rows.
constexpr std::size_t RingViewCapacity = (sizeof("[RING] front=99 rear=99 count=99\n") - 1) +
                                         (MaxSize / RingColumns) * (RingRowWidth + 1);

// Writes the view of the record to out, which holds RingViewCapacity bytes: the line
// "[RING] front=F rear=R count=N" and the rows of slots. Returns how many bytes it
// wrote. Reads the record only.
std::size_t formatRing(const SqQueue& queue, char* out);

// Writes the ring view of the queue to standard output.
void showRing(SqQueue queue);

#endif  // SQQUEUE_SQ_QUEUE_H
