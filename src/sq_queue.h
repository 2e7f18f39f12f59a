// The ring queue: a bounded first-in, first-out queue of 32-bit integers kept in a
// plain record, and its five operations. They write nothing: the listing and the ring
// view (listing.h, ring_view.h) show the queue.
//
// The ring is the first S slots of the record, where S, the ring's size, is MaxSize
// unless the program sets a smaller one once at start-up (setRingSize), before any
// record is used. Invariants, from the moment InitQueue has run:
//   - rear and front each lie in 0 to S - 1;
//   - the elements occupy the slots from front up to the slot before rear, in ring
//     order (slot 0 follows slot S - 1), oldest first;
//   - empty: rear == front; full: (rear + 1) % S == front, so the slot at rear is
//     always free and the queue holds at most S - 1 elements;
//   - a slot from which an element was removed holds 0 until it is filled again;
//   - the slots from S on are never read or written.
// Only InitQueue, enQueue and deQueue write the record; every result flag is 1 for
// success or yes and 0 for failure or no.
#ifndef SQQUEUE_SQ_QUEUE_H
#define SQQUEUE_SQ_QUEUE_H

#include <cstddef>
#include <cstdint>
#include <type_traits>

using datatype = std::int32_t;  // the element type

constexpr std::int32_t MaxSize = 100;    // slots in the record; one always stays free
constexpr std::int32_t MinRingSize = 2;  // the smallest ring: one element and the free slot

struct SqQueue {
  std::int32_t rear;       // slot the next insert fills
  std::int32_t front;      // slot of the oldest element; equals rear when empty
  datatype data[MaxSize];  // the ring of element slots
};

static_assert(std::is_trivially_copyable_v<SqQueue> && std::is_standard_layout_v<SqQueue>,
              "SqQueue is a plain value, copied whole");
static_assert(sizeof(SqQueue) == 2 * sizeof(std::int32_t) + MaxSize * sizeof(datatype),
              "SqQueue holds its two indices and its slots and nothing else");

// Sets the ring's size S to slots, from MinRingSize to MaxSize, once, at start-up,
// before any record is used; returns 1, or 0 and changes nothing for any other value
// or a second call.
int setRingSize(std::int32_t slots);

namespace sq_queue_detail {

// The ring's size, the one place every part of the program takes it from: the
// operations, the listing and the view. Only setRingSize writes it (and the unit
// tests, which try rings of several sizes in one process).
struct RingSize {
  std::int32_t slots;  // S: MaxSize, or what setRingSize chose
  bool set;            // whether setRingSize has chosen it
};
extern RingSize ringSizeChosen;

}  // namespace sq_queue_detail

// The ring's size S: MaxSize unless setRingSize chose another.
inline std::int32_t ringSize() {
  return sq_queue_detail::ringSizeChosen.slots;
}

// The number of elements in the queue, 0 to S - 1.
inline std::int32_t countOf(const SqQueue& queue) {
  const std::int32_t span = queue.rear - queue.front;
  return span >= 0 ? span : span + ringSize();
}

// The slot that follows slot i around the ring: where rear or front moves to.
inline std::int32_t nextSlot(std::int32_t i) {
  return i + 1 == ringSize() ? 0 : i + 1;
}

// The slot before slot i around the ring: where rear or front stood before it moved.
inline std::int32_t previousSlot(std::int32_t i) {
  return i == 0 ? ringSize() - 1 : i - 1;
}

// The operations are inline: each is a few instructions, and the menu loop runs one in
// nearly every pass.

// Empties the queue: both indices go to 0; the slots keep their values.
inline void InitQueue(SqQueue& queue) {
  queue.rear = 0;
  queue.front = 0;
}

// Returns 1 if the queue holds no element, else 0.
inline int isEmpty(SqQueue queue) {
  return queue.rear == queue.front ? 1 : 0;
}

// Returns 1 if the queue holds S - 1 elements, else 0.
inline int isFull(SqQueue queue) {
  return nextSlot(queue.rear) == queue.front ? 1 : 0;
}

// Stores data as the newest element and returns 1; returns 0 and changes nothing when
// full. It tests the indices itself: isFull takes a copy of the whole record.
inline int enQueue(SqQueue& queue, datatype data) {
  if (nextSlot(queue.rear) == queue.front) return 0;
  queue.data[queue.rear] = data;
  queue.rear = nextSlot(queue.rear);
  return 1;
}

// Removes the oldest element, setting its slot to 0, and returns 1; returns 0 and
// changes nothing when empty.
inline int deQueue(SqQueue& queue) {
  if (queue.rear == queue.front) return 0;
  queue.data[queue.front] = 0;
  queue.front = nextSlot(queue.front);
  return 1;
}

#endif  // SQQUEUE_SQ_QUEUE_H
