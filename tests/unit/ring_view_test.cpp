// The ring view: its grid holds the widest values within 80 columns, and it marks
// front, rear and the occupied slots across the wrap.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "sq_queue.h"

namespace {

std::vector<std::string> viewLines(const SqQueue& queue) {
  char text[RingViewCapacity];
  std::istringstream view(std::string(text, formatRing(queue, text)));
  std::vector<std::string> lines;
  for (std::string line; std::getline(view, line);) lines.push_back(line);
  return lines;
}

// A queue built by the given inserts of value, then removals, then inserts of more.
SqQueue queueOf(int inserts, datatype value, int removals, const std::vector<datatype>& more) {
  SqQueue queue{};
  InitQueue(queue);
  for (int k = 0; k < inserts; ++k) enQueue(queue, value);
  for (int k = 0; k < removals; ++k) deQueue(queue);
  for (const datatype v : more) enQueue(queue, v);
  return queue;
}

TEST(RingView, WidestValuesKeepTheGridWithinEightyColumns) {
  const SqQueue full = queueOf(99, std::numeric_limits<datatype>::min(), 0, {});
  char text[RingViewCapacity];
  const std::size_t size = formatRing(full, text);
  const std::vector<std::string> lines = viewLines(full);
  ASSERT_EQ(lines.size(), 21U);
  EXPECT_EQ(lines[0], "[RING] front=0 rear=99 count=99");
  EXPECT_EQ(lines[1],
            "00F*-2147483648|01 *-2147483648|02 *-2147483648|03 *-2147483648|04 *-2147483648");
  EXPECT_EQ(lines[20],
            "95 *-2147483648|96 *-2147483648|97 *-2147483648|98 *-2147483648|99R           0");
  for (const std::string& line : lines) EXPECT_LE(line.size(), 79U) << line;
  // Two digits in each of front, rear and count fill the capacity to the byte.
  const SqQueue wide = queueOf(99, 1, 99, std::vector<datatype>(99, 1));  // front 99, rear 98
  char other[RingViewCapacity];
  EXPECT_EQ(formatRing(wide, other), RingViewCapacity);
  EXPECT_EQ(size, RingViewCapacity - 1);
}

TEST(RingView, MarksFrontRearAndElementsAcrossTheWrap) {
  // 99 inserts, 97 removals, two inserts: front 97, rear 1, slots 97, 98, 99, 0 held.
  const std::vector<std::string> wrapped = viewLines(queueOf(99, 5, 97, {500, 600}));
  EXPECT_EQ(wrapped[0], "[RING] front=97 rear=1 count=4");
  EXPECT_EQ(wrapped[1].substr(0, 32), "00 *        600|01R           0|");
  EXPECT_EQ(wrapped[20].substr(32), "97F*          5|98 *          5|99 *        500");
  for (int row = 2; row < 20; ++row) {
    EXPECT_EQ(wrapped[row].find('*'), std::string::npos) << "row " << row << " is free";
  }
  // Empty where it stands: front and rear share slot 40; removed slots read 0.
  const std::vector<std::string> empty = viewLines(queueOf(40, -3, 40, {}));
  EXPECT_EQ(empty[0], "[RING] front=40 rear=40 count=0");
  EXPECT_EQ(empty[9].substr(0, 16), "40=           0|");
}

}  // namespace
