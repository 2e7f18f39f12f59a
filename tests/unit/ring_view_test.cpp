// The ring view: narrow cells ten to a row while every value fits three characters,
// wide cells five to a row otherwise; front, rear and the occupied slots marked across
// the wrap; a smaller ring shows its own slots only; no row wider than 79 columns.
#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "ring_size_for_test.h"
#include "ring_view.h"
#include "sq_queue.h"

// The view takes a copy of the record, so it cannot reach the caller's queue.
static_assert(std::is_same_v<decltype(&showRing), void (*)(SqQueue)>);

namespace {

std::vector<std::string> viewLines(const SqQueue& queue, std::int32_t slots = MaxSize) {
  char text[RingViewCapacity];
  std::istringstream view(std::string(text, formatRing(queue, slots, text)));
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

TEST(RingView, NarrowValuesShowAHundredSlotsInTenRows) {
  // 99 inserts, 97 removals, two inserts: front 97, rear 1, slots 97, 98, 99, 0 held.
  const std::vector<std::string> lines = viewLines(queueOf(99, 5, 97, {500, 600}));
  ASSERT_EQ(lines.size(), 11U);
  EXPECT_EQ(lines[0],
            "00 *600|01R   0|02    0|03    0|04    0|05    0|06    0|07    0|08    0|09    0");
  EXPECT_EQ(lines[9],
            "90    0|91    0|92    0|93    0|94    0|95    0|96    0|97F*  5|98 *  5|99 *500");
  EXPECT_EQ(lines[10], "[RING] front=97 rear=1 count=4");
  for (int row = 1; row < 9; ++row) {
    EXPECT_EQ(lines[row].find('*'), std::string::npos) << "row " << row << " is free";
  }
  // Empty where it stands: front and rear share slot 40; removed slots read 0.
  const std::vector<std::string> empty = viewLines(queueOf(40, -3, 40, {}));
  EXPECT_EQ(empty[4].substr(0, 8), "40=   0|");
  EXPECT_EQ(empty[10], "[RING] front=40 rear=40 count=0");
}

TEST(RingView, AnyValueWiderThanThreeCharactersWidensEveryCell) {
  struct WidthCase {
    std::vector<datatype> values;
    std::size_t rows;  // of slots, the status line not counted
  };
  const WidthCase cases[] = {
      {{-99, 999}, 10}, {{-100}, 20}, {{1000}, 20}, {{std::numeric_limits<datatype>::max()}, 20}};
  for (const WidthCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "first value " << c.values[0]);
    EXPECT_EQ(viewLines(queueOf(0, 0, 0, c.values)).size(), c.rows + 1);
  }
  // A removed element is gone, but a wide value in a free slot still shows.
  SqQueue stale = queueOf(0, 0, 0, {1, 2});
  stale.data[50] = 123456;
  const std::vector<std::string> lines = viewLines(stale);
  ASSERT_EQ(lines.size(), 21U);
  EXPECT_EQ(lines[10].substr(0, 16), "50       123456|");
}

TEST(RingView, WidestValuesKeepEveryRowWithinSeventyNineColumns) {
  const SqQueue full = queueOf(99, std::numeric_limits<datatype>::min(), 0, {});
  const std::vector<std::string> lines = viewLines(full);
  ASSERT_EQ(lines.size(), 21U);
  EXPECT_EQ(lines[0],
            "00F*-2147483648|01 *-2147483648|02 *-2147483648|03 *-2147483648|04 *-2147483648");
  EXPECT_EQ(lines[19],
            "95 *-2147483648|96 *-2147483648|97 *-2147483648|98 *-2147483648|99R           0");
  EXPECT_EQ(lines[20], "[RING] front=0 rear=99 count=99");
  for (const std::string& line : lines) EXPECT_LE(line.size(), RingRowWidth) << line;
  // Two digits in each of front, rear and count fill the capacity to the byte.
  const SqQueue widest = queueOf(99, std::numeric_limits<datatype>::min(), 99,
                                 std::vector<datatype>(99, std::numeric_limits<datatype>::min()));
  char text[RingViewCapacity];
  EXPECT_EQ(formatRing(widest, MaxSize, text), RingViewCapacity);
}

TEST(RingView, SmallerRingShowsItsOwnSlotsOnly) {
  {
    const RingSizeForTest ring(5);
    // Four in, three out, three in: front 3, rear 2, the run 3, 4, 0, 1 across the wrap.
    const std::vector<std::string> lines = viewLines(queueOf(4, 1, 3, {7, 8, 9}), 5);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0], "00 *  8|01 *  9|02R   0|03F*  1|04 *  7");
    EXPECT_EQ(lines[1], "[RING] front=3 rear=2 count=4");
  }
  {
    const RingSizeForTest ring(12);
    const std::vector<std::string> lines = viewLines(queueOf(0, 0, 0, {}), 12);
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[1], "10    0|11    0");
  }
  {
    const RingSizeForTest ring(7);
    const std::vector<std::string> lines = viewLines(queueOf(0, 0, 0, {-1000}), 7);
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[1], "05            0|06            0");
  }
}

}  // namespace
