// The ring's size for one scope of a test; the default of MaxSize slots again after it.
#ifndef SQQUEUE_TESTS_RING_SIZE_FOR_TEST_H
#define SQQUEUE_TESTS_RING_SIZE_FOR_TEST_H

#include <gtest/gtest.h>

#include <cstdint>

#include "sq_queue.h"

// Forgets the size set, so that setRingSize takes effect again.
inline void resetRingSizeForTests() {
  sq_queue_detail::ringSizeChosen = {MaxSize, false};
}

struct RingSizeForTest {
  explicit RingSizeForTest(std::int32_t slots) {
    resetRingSizeForTests();
    EXPECT_EQ(setRingSize(slots), 1);
  }
  ~RingSizeForTest() { resetRingSizeForTests(); }
  RingSizeForTest(const RingSizeForTest&) = delete;
  RingSizeForTest& operator=(const RingSizeForTest&) = delete;
};

#endif  // SQQUEUE_TESTS_RING_SIZE_FOR_TEST_H
