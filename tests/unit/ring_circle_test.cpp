// The circle of the ring view: the largest ring it takes, from the screen's budget;
// every slot of every ring it takes on its row, within 79 columns, with the widest
// values and front and rear anywhere; the picture of a small ring; and its colours
// only where front, rear and the changed slot stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "columns.h"
#include "ring_circle.h"
#include "ring_size_for_test.h"
#include "ring_view.h"
#include "sq_queue.h"
#include "stream_io.h"

namespace {

constexpr datatype Lowest = std::numeric_limits<datatype>::min();

static_assert(CircleSlotsMost == 21, "the circle takes rings of up to 21 slots");
static_assert(circleRows(CircleSlotsMost) <= RingRowsMost &&
                  circleRows(CircleSlotsMost + 1) > RingRowsMost,
              "the largest circle fills the rows a screen leaves");

// The circle's lines and its status line, in UTF-8, each line end a "\n".
std::vector<std::string> circleLines(const SqQueue& queue, RingMove move, bool colour = false) {
  setOutputEncoding(Encoding::Utf8);
  testing::internal::CaptureStdout();
  showRingAs(RingShow{true, true, colour}, queue, QueueTexts{}, move);
  flushOutput();
  setOutputEncoding(Encoding::Gbk);
  std::string text = testing::internal::GetCapturedStdout();
  text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  std::istringstream lines(text);
  std::vector<std::string> found;
  for (std::string line; std::getline(lines, line);) found.push_back(line);
  return found;
}

// A queue whose front stands at front and holds count elements of value.
SqQueue queueAt(std::int32_t front, std::int32_t count, datatype value) {
  SqQueue queue{};
  InitQueue(queue);
  for (std::int32_t k = 0; k < front; ++k) {
    enQueue(queue, 0);
    deQueue(queue);
  }
  for (std::int32_t k = 0; k < count; ++k) enQueue(queue, value);
  return queue;
}

TEST(RingCircle, EverySlotOnItsRowWithinTheScreenForEveryRingItTakes) {
  for (std::int32_t slots = MinRingSize; slots <= CircleSlotsMost; ++slots) {
    const RingSizeForTest ring(slots);
    for (std::int32_t front = 0; front < slots; ++front) {
      for (const std::int32_t count : {0, slots - 1}) {
        SCOPED_TRACE(testing::Message() << slots << " slots, front " << front << ", " << count);
        const SqQueue queue = queueAt(front, count, Lowest);
        const std::vector<std::string> lines = circleLines(queue, RingMove::Insert);
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(circleRows(slots) + 1));
        for (const std::string& line : lines) EXPECT_LE(columnsOf(line), LineColumns) << line;
        for (std::int32_t slot = 0; slot < slots; ++slot) {
          const bool held = count > 0 && slot != queue.rear;
          char cell[32];
          std::snprintf(cell, sizeof cell, "%02d %s", static_cast<int>(slot),
                        held ? "*-2147483648" : " 0");
          const std::string& row = lines[static_cast<std::size_t>(std::min(slot, slots - slot))];
          EXPECT_NE(row.find(cell), std::string::npos) << row;
        }
      }
    }
  }
}

TEST(RingCircle, ARingOfFiveAsALearnerDrawsIt) {
  const RingSizeForTest ring(5);
  // Four in, two out, two in: front 2, rear 1, across the wrap.
  SqQueue queue{};
  InitQueue(queue);
  for (const datatype v : {1, 2, 3, 4}) enQueue(queue, v);
  deQueue(queue);
  deQueue(queue);
  for (const datatype v : {5, 6}) enQueue(queue, v);
  const std::vector<std::string> expected = {
      "                                     00 *6",
      "                      04 *5         顺时针          01  0 <-rear",
      "                          03 *4                 02 *3 <-front",
      "[RING] front=2 rear=1 count=4  存入 0 号槽：rear = (0 + 1) % 5 = 1",
  };
  EXPECT_EQ(circleLines(queue, RingMove::Insert), expected);
  // Empty where it stands: both arrows at one slot, on the left half before it.
  const std::vector<std::string> empty = circleLines(queueAt(3, 0, 0), RingMove::EmptyCheck);
  EXPECT_EQ(empty[2], "             front,rear-> 03  0                 02  0");
}

TEST(RingCircle, ColoursOnlyFrontRearAndTheChangedSlot) {
  const RingSizeForTest ring(5);
  const SqQueue queue = queueAt(0, 2, 7);  // front 0, rear 2; slot 1 just filled
  const std::vector<std::string> lines = circleLines(queue, RingMove::Insert, true);
  EXPECT_EQ(lines[0], "                                     \x1b[1;32m00 *7 <-front\x1b[0m");
  EXPECT_EQ(lines[1], "                      04  0         顺时针          \x1b[7m01 *7\x1b[0m");
  EXPECT_EQ(lines[2],
            "                          03  0                 \x1b[1;36m02  0 <-rear\x1b[0m");
  EXPECT_EQ(lines[3].find('\x1b'), std::string::npos) << "the status line has no colour";
}

}  // namespace
