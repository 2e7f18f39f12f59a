// The ring view copied from the slots' kept cells against the one
// the record alone defines (reference_ring_view.h): on random walks of inserts and removals across
// the wrap, in rings either side of where wide cells give way to orders of magnitude, the two are
// byte for byte the same after every step.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "reference_ring_view.h"
#include "ring_size_for_test.h"
#include "ring_view.h"
#include "slot_texts.h"
#include "sq_queue.h"

namespace {

// A value that fits a narrow cell most of the time, else one of any width, a limit now
// and then, so that the view keeps switching between its layouts.
datatype randomValue(std::mt19937& random) {
  static constexpr datatype edges[] = {-99, 999, -100, 1000, 0, INT32_MIN, INT32_MAX, 100, -10};
  switch (random() % 4) {
    case 0: return edges[random() % (sizeof edges / sizeof edges[0])];
    case 1: return static_cast<datatype>(random());
    default: return std::uniform_int_distribution<datatype>(-99, 999)(random);
  }
}

// The program's view, in the ring of ringSize() slots.
std::string keptView(const SqQueue& queue, const SlotTexts& texts) {
  char text[RingViewSpace];
  return std::string(text, formatKeptRing(queue, texts, text));
}

void walk(std::int32_t slots, unsigned seed) {
  SCOPED_TRACE(slots);
  const RingSizeForTest ring(slots);
  std::mt19937 random(seed);
  SqQueue queue{};
  InitQueue(queue);
  SlotTexts texts;
  initSlotTexts(texts);
  int wrapped = 0, wide = 0, narrow = 0;
  for (int step = 0; step < 3000; ++step) {
    // Long runs of one kind, so that the ring fills, empties and wraps.
    const bool inserting =
        (step / (2 * slots + 5)) % 2 == 0 ? random() % 4 != 0 : random() % 4 == 0;
    if (inserting) {
      enQueueKept(queue, texts, randomValue(random));
    } else {
      deQueueKept(queue, texts);
    }
    wrapped += queue.rear < queue.front;
    (texts.wideValues > 0 ? wide : narrow) += 1;
    ASSERT_EQ(keptView(queue, texts), referenceRing(queue, slots)) << "step " << step;
  }
  EXPECT_GT(wrapped, 50);
  EXPECT_GT(wide, 50);
  EXPECT_GT(narrow, 50);
}

TEST(KeptRingView, MatchesTheRecordsOnRandomWalksAcrossTheWrap) {
  for (const std::int32_t slots : {2, 3, 5, 11, 55, 56, 100}) walk(slots, 7100 + slots);
}

// The widest values, and a full ring of them, where the view is costliest.
TEST(KeptRingView, MatchesTheRecordsOnAFullRingOfTheWidestValues) {
  for (const std::int32_t slots : {2, 55, 56, 100}) {
    SCOPED_TRACE(slots);
    const RingSizeForTest ring(slots);
    SqQueue queue{};
    InitQueue(queue);
    SlotTexts texts;
    initSlotTexts(texts);
    while (enQueueKept(queue, texts, INT32_MIN) == 1) {
    }
    EXPECT_EQ(keptView(queue, texts), referenceRing(queue, slots));
    deQueueKept(queue, texts);
    enQueueKept(queue, texts, INT32_MAX);  // into the slot before front: the ring wraps
    EXPECT_EQ(keptView(queue, texts), referenceRing(queue, slots));
  }
}

}  // namespace
