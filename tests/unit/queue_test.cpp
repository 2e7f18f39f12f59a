// The ring queue's operations: the empty and full states at every position of the
// ring, the wrap of both indices from 99 to 0, and what a refused operation leaves.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <deque>
#include <limits>
#include <random>
#include <type_traits>

#include "reference_listing.h"
#include "ring_size_for_test.h"
#include "sq_queue.h"

// The queries and the listing take a copy of the record, so they cannot reach the
// caller's queue; the operations that change it take it by reference.
static_assert(std::is_same_v<decltype(&isEmpty), int (*)(SqQueue)>);
static_assert(std::is_same_v<decltype(&isFull), int (*)(SqQueue)>);
static_assert(std::is_same_v<decltype(&selQueue), void (*)(SqQueue)>);
static_assert(std::is_same_v<decltype(&InitQueue), void (*)(SqQueue&)>);
static_assert(std::is_same_v<decltype(&enQueue), int (*)(SqQueue&, datatype)>);
static_assert(std::is_same_v<decltype(&deQueue), int (*)(SqQueue&)>);

namespace {

// A set-up queue whose every slot holds a value no test inserts.
SqQueue freshQueue() {
  SqQueue queue;
  for (datatype& slot : queue.data) slot = 777;
  InitQueue(queue);
  return queue;
}

bool sameRecord(const SqQueue& a, const SqQueue& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Inserts the values first, first + 1, ... count of them; each insert must succeed.
void insertRun(SqQueue& queue, int count, datatype first = 1) {
  for (int k = 0; k < count; ++k) ASSERT_EQ(enQueue(queue, first + k), 1) << "insert " << k;
}

void removeRun(SqQueue& queue, int count) {
  for (int k = 0; k < count; ++k) ASSERT_EQ(deQueue(queue), 1) << "removal " << k;
}

TEST(RingQueue, FreshQueueIsEmptyAndRefusesRemoval) {
  SqQueue queue = freshQueue();
  EXPECT_EQ(queue.rear, 0);
  EXPECT_EQ(queue.front, 0);
  EXPECT_EQ(isEmpty(queue), 1);
  EXPECT_EQ(isFull(queue), 0);
  const SqQueue before = queue;
  EXPECT_EQ(deQueue(queue), 0);
  EXPECT_TRUE(sameRecord(queue, before));
}

TEST(RingQueue, HoldsNinetyNineAndRefusesTheHundredth) {
  SqQueue queue = freshQueue();
  insertRun(queue, 99);
  EXPECT_EQ(queue.rear, 99);
  EXPECT_EQ(queue.front, 0);
  EXPECT_EQ(isFull(queue), 1);
  EXPECT_EQ(isEmpty(queue), 0);
  const SqQueue before = queue;
  EXPECT_EQ(enQueue(queue, 100), 0);
  EXPECT_TRUE(sameRecord(queue, before)) << "a refused insert changed the record";
}

TEST(RingQueue, RearWrapsFromLastSlotToFirst) {
  SqQueue queue = freshQueue();
  insertRun(queue, 99);
  ASSERT_EQ(deQueue(queue), 1);
  EXPECT_EQ(queue.front, 1);
  EXPECT_EQ(queue.data[0], 0) << "a removed slot reads 0";
  EXPECT_EQ(isFull(queue), 0);

  ASSERT_EQ(enQueue(queue, 500), 1);
  EXPECT_EQ(queue.data[99], 500);
  EXPECT_EQ(queue.rear, 0);
  EXPECT_EQ(isFull(queue), 1);
  EXPECT_EQ(enQueue(queue, 600), 0);
}

TEST(RingQueue, FrontWrapsFromLastSlotToFirst) {
  SqQueue queue = freshQueue();
  insertRun(queue, 99);
  removeRun(queue, 99);
  EXPECT_EQ(queue.rear, 99);
  EXPECT_EQ(queue.front, 99);
  EXPECT_EQ(isEmpty(queue), 1) << "emptied where it stands, not reset to 0";

  ASSERT_EQ(enQueue(queue, 5), 1);
  EXPECT_EQ(queue.data[99], 5);
  EXPECT_EQ(queue.rear, 0);
  ASSERT_EQ(deQueue(queue), 1);
  EXPECT_EQ(queue.data[99], 0);
  EXPECT_EQ(queue.front, 0);
  EXPECT_EQ(isEmpty(queue), 1);
  EXPECT_EQ(deQueue(queue), 0);
}

TEST(RingQueue, WrappedQueueCountsItsElements) {
  SqQueue queue = freshQueue();
  insertRun(queue, 60);
  removeRun(queue, 60);
  insertRun(queue, 60);
  EXPECT_EQ(queue.front, 60);
  EXPECT_EQ(queue.rear, 20);
  EXPECT_EQ(isEmpty(queue), 0);
  EXPECT_EQ(isFull(queue), 0);
  insertRun(queue, 39);
  EXPECT_EQ(queue.rear, 59);
  EXPECT_EQ(isFull(queue), 1);
  EXPECT_EQ(enQueue(queue, 1), 0);
}

// Walks the empty queue to each position of rings of several sizes, the program's
// ring of 100 among them, fills it there and checks the full state, the refused
// insert, the way back out of it, and that no slot beyond the ring is touched.
TEST(RingQueue, EmptyAndFullAtEveryPositionOfEveryRingSize) {
  for (const std::int32_t slots : {2, 5, 6, 99, MaxSize}) {
    const RingSizeForTest ring(slots);
    for (std::int32_t position = 0; position < slots; ++position) {
      SCOPED_TRACE(testing::Message() << slots << " slots, front at " << position);
      SqQueue queue = freshQueue();
      insertRun(queue, position);
      removeRun(queue, position);
      ASSERT_EQ(queue.front, position);
      ASSERT_EQ(isEmpty(queue), 1);
      EXPECT_EQ(deQueue(queue), 0);

      insertRun(queue, slots - 1, 1000);
      EXPECT_EQ(queue.rear, (position + slots - 1) % slots);
      EXPECT_EQ(isFull(queue), 1);
      EXPECT_EQ(isEmpty(queue), 0);
      const SqQueue full = queue;
      EXPECT_EQ(enQueue(queue, -1), 0);
      EXPECT_TRUE(sameRecord(queue, full));

      ASSERT_EQ(deQueue(queue), 1);
      EXPECT_EQ(isFull(queue), 0);
      ASSERT_EQ(enQueue(queue, 2000), 1);
      EXPECT_EQ(isFull(queue), 1);
      removeRun(queue, slots - 1);
      EXPECT_EQ(isEmpty(queue), 1);
      EXPECT_EQ(queue.front, position);
      for (std::int32_t slot = slots; slot < MaxSize; ++slot) {
        ASSERT_EQ(queue.data[slot], 777) << "slot " << slot << " is outside the ring";
      }
    }
  }
}

TEST(RingQueue, StoresEveryValueUnchanged) {
  constexpr datatype values[] = {0, -1, 42, std::numeric_limits<datatype>::min(),
                                 std::numeric_limits<datatype>::max()};
  SqQueue queue = freshQueue();
  ASSERT_EQ(enQueue(queue, 0), 1);
  EXPECT_EQ(isEmpty(queue), 0) << "0 is an element like any other";
  ASSERT_EQ(deQueue(queue), 1);
  for (const datatype value : values) {
    const std::int32_t slot = queue.rear;
    ASSERT_EQ(enQueue(queue, value), 1);
    EXPECT_EQ(queue.data[slot], value);
  }
}

TEST(RingQueue, RemovalClearsOnlyItsOwnSlot) {
  SqQueue queue = freshQueue();
  insertRun(queue, 5, 10);
  SqQueue expected = queue;
  ASSERT_EQ(deQueue(queue), 1);
  expected.data[0] = 0;
  expected.front = 1;
  EXPECT_TRUE(sameRecord(queue, expected));
}

TEST(RingQueue, InitQueueEmptiesAndKeepsTheSlots) {
  SqQueue queue = freshQueue();
  insertRun(queue, 70);
  removeRun(queue, 20);
  SqQueue expected = queue;
  InitQueue(queue);
  expected.rear = 0;
  expected.front = 0;
  EXPECT_TRUE(sameRecord(queue, expected));
  EXPECT_EQ(isEmpty(queue), 1);
}

TEST(RingQueue, RingSizeIsTwoToMaxSizeAndSetOnce) {
  resetRingSizeForTests();
  for (const std::int32_t slots : {-5, 0, 1, MaxSize + 1}) {
    EXPECT_EQ(setRingSize(slots), 0) << slots;
    EXPECT_EQ(ringSize(), MaxSize) << "a refused size changes nothing";
  }
  const RingSizeForTest ring(MinRingSize);
  EXPECT_EQ(ringSize(), 2);
  EXPECT_EQ(setRingSize(5), 0) << "the size is set once";
  EXPECT_EQ(ringSize(), 2);
}

// A long random walk of inserts and removals against a double-ended queue from the
// standard library: the flags, the order and the invariants agree at every step.
void randomWalk(std::int32_t slots) {
  const auto capacity = static_cast<std::size_t>(slots - 1);
  std::mt19937 random(20261222);
  SqQueue queue = freshQueue();
  std::deque<datatype> reference;
  for (int step = 0; step < 200000; ++step) {
    // Drift towards full and towards empty in turn, so both ends are reached often.
    const bool towardsFull = (step / 1000) % 2 == 0;
    const unsigned roll = random() % 8;
    const bool insert = towardsFull ? roll < 6 : roll < 2;
    if (insert) {
      const auto value = static_cast<datatype>(random());
      const int expected = reference.size() < capacity ? 1 : 0;
      ASSERT_EQ(enQueue(queue, value), expected) << "step " << step;
      if (expected == 1) reference.push_back(value);
    } else {
      const int expected = reference.empty() ? 0 : 1;
      ASSERT_EQ(deQueue(queue), expected) << "step " << step;
      if (expected == 1) reference.pop_front();
    }
    ASSERT_GE(queue.front, 0);
    ASSERT_LT(queue.front, slots);
    ASSERT_GE(queue.rear, 0);
    ASSERT_LT(queue.rear, slots);
    ASSERT_EQ((queue.rear - queue.front + slots) % slots,
              static_cast<std::int32_t>(reference.size()));
    ASSERT_EQ(isEmpty(queue), reference.empty() ? 1 : 0);
    ASSERT_EQ(isFull(queue), reference.size() == capacity ? 1 : 0);
    if (!reference.empty()) {
      ASSERT_EQ(queue.data[queue.front], reference.front());
    }
  }
}

TEST(RingQueue, AgreesWithAReferenceQueueOnARandomWalk) {
  for (const std::int32_t slots : {MaxSize, 7}) {
    SCOPED_TRACE(testing::Message() << slots << " slots");
    const RingSizeForTest ring(slots);
    randomWalk(slots);
  }
}

}  // namespace
