// The ring view: narrow cells ten to a row while every value fits three characters;
// wide cells five to a row for a wider value while the ring has few slots; narrow
// cells with a value's order of magnitude when it has more; front, rear and the
// occupied slots marked across the wrap; every ring size on one 80x24 screen; and the
// arithmetic of every move with the ring's own size.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "columns.h"
#include "output_encoding.h"
#include "queue_with_texts.h"
#include "ring_size_for_test.h"
#include "ring_view.h"
#include "sq_queue.h"
#include "stream_io.h"
#include "texts.h"

// The view reads the record through a const reference, so it cannot change the queue.
static_assert(std::is_same_v<decltype(&showRing),
                             void (*)(const SqQueue&, const QueueTexts&, RingMove, datatype)>);

namespace {

constexpr datatype Lowest = std::numeric_limits<datatype>::min();
constexpr datatype Highest = std::numeric_limits<datatype>::max();

// The status line's end after move, as the program writes it in UTF-8, in the ring
// of ringSize() slots, each line end a "\n"; removed is what a removal took.
std::string arithmeticLine(const SqQueue& queue, RingMove move, datatype removed = 0) {
  setOutputEncoding(Encoding::Utf8);
  testing::internal::CaptureStdout();
  writeRingArithmetic(queue, move, removed);
  flushOutput();
  setOutputEncoding(Encoding::Gbk);
  std::string line = testing::internal::GetCapturedStdout();
  line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());  // of a CR LF
  return line;
}

// A queue with front at front and rear at rear, each element holding value: the
// empty queue walked to front, then filled up to rear.
QueueWithTexts queueAt(std::int32_t front, std::int32_t rear, datatype value = 0) {
  const std::int32_t count = (rear - front + ringSize()) % ringSize();
  return queueOf(front, 0, front, std::vector<datatype>(static_cast<std::size_t>(count), value));
}

// A queue whose one element, value, stands in slot 1.
QueueWithTexts queueWithSlotOne(datatype value) {
  return queueOf(1, 0, 1, {value});
}

// The lines of the program's view of the queue after move, its status line ending
// with the arithmetic.
std::vector<std::string> viewLines(const QueueWithTexts& kept, RingMove move = RingMove::Listing,
                                   datatype removed = 0) {
  char text[RingViewSpace];
  const std::size_t size = formatRing(kept.queue, kept.texts, text);
  std::istringstream view(std::string(text, size) + arithmeticLine(kept.queue, move, removed));
  std::vector<std::string> lines;
  for (std::string line; std::getline(view, line);) lines.push_back(line);
  return lines;
}

TEST(RingView, NarrowValuesShowAHundredSlotsInTenRows) {
  // 99 inserts, 97 removals, two inserts: front 97, rear 1, slots 97, 98, 99, 0 held.
  const std::vector<std::string> lines = viewLines(queueOf(99, 5, 97, {500, 600}));
  ASSERT_EQ(lines.size(), 11U);
  EXPECT_EQ(lines[0],
            "00 *600|01R   0|02    0|03    0|04    0|05    0|06    0|07    0|08    0|09    0");
  EXPECT_EQ(lines[9],
            "90    0|91    0|92    0|93    0|94    0|95    0|96    0|97F*  5|98 *  5|99 *500");
  EXPECT_EQ(lines[10],
            "[RING] front=97 rear=1 count=4  元素个数：count = (1 - 97 + 100) % 100 = 4");
  for (int row = 1; row < 9; ++row) {
    EXPECT_EQ(lines[row].find('*'), std::string::npos) << "row " << row << " is free";
  }
  // Empty where it stands: front and rear share slot 40; removed slots read 0.
  const std::vector<std::string> empty = viewLines(queueOf(40, -3, 40, {}));
  EXPECT_EQ(empty[4].substr(0, 8), "40=   0|");
  EXPECT_EQ(empty[10].substr(0, 32), "[RING] front=40 rear=40 count=0 ");
}

TEST(RingView, WideCellsWhileTheirRowsFitOrdersOfMagnitudeBeyond) {
  struct LayoutCase {
    std::int32_t slots;
    datatype value;     // slot 1's, the queue's one element; every other slot holds 0
    std::size_t rows;   // of slots, the status line not counted
    std::string cell1;  // slot 1's cell as shown, its bar included
  };
  const LayoutCase cases[] = {
      {100, -99, 10, "01F*-99|"},
      {100, 999, 10, "01F*999|"},
      {2, 1000, 1, "01F*       1000\n"},
      {WideSlotsMost, -100, 11, "01F*       -100|"},
      {WideSlotsMost, Lowest, 11, "01F*-2147483648|"},
      {WideSlotsMost + 1, -100, 6, "01F*-e2|"},
      {WideSlotsMost + 1, 999, 6, "01F*999|"},
      {100, 1000, 10, "01F*1e3|"},
      {100, Highest, 10, "01F*2e9|"},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.slots << " slots, value " << c.value);
    const RingSizeForTest ring(c.slots);
    const std::vector<std::string> lines = viewLines(queueWithSlotOne(c.value));
    EXPECT_EQ(lines.size(), c.rows + 1);
    const std::string view = lines[0] + "\n";
    const std::size_t start = view.find("01");
    ASSERT_NE(start, std::string::npos);
    EXPECT_EQ(view.substr(start, c.cell1.size()), c.cell1);
  }
}

TEST(RingView, ValuesTooWideForANarrowCellShowTheirOrderOfMagnitude) {
  const struct {
    datatype value;
    const char* shown;
  } cases[] = {
      {1000, "1e3"},   {1999, "1e3"},    {9999, "9e3"}, {10000, "1e4"}, {54321, "5e4"},
      {999999, "9e5"}, {Highest, "2e9"}, {-100, "-e2"}, {-999, "-e2"},  {-1000, "-e3"},
      {-99999, "-e4"}, {Lowest, "-e9"},  {-99, "-99"},  {999, "999"},   {0, "  0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(viewLines(queueOf(0, 0, 0, {c.value})).front().substr(0, 8),
              std::string("00F*") + c.shown + "|")
        << c.value;
  }
}

TEST(RingView, EveryRingSizeFitsOneScreenWithEveryValue) {
  // Rows besides the view: an insert's prompt, the result, the empty line, the menu,
  // its lines counted here from its text, its prompt on the last.
  constexpr auto utf8 = static_cast<std::size_t>(Encoding::Utf8);
  const std::string menu(MenuText.bytes[utf8], MenuText.size[utf8]);
  const std::size_t otherRows = 1 + 1 + 1 + std::count(menu.begin(), menu.end(), '\n') + 1;
  const datatype values[] = {0, 999, -100, 1000, Highest, Lowest};
  const RingMove moves[] = {RingMove::Insert, RingMove::Remove, RingMove::FullCheck,
                            RingMove::EmptyCheck, RingMove::Listing};
  for (std::int32_t slots = MinRingSize; slots <= MaxSize; ++slots) {
    const RingSizeForTest ring(slots);
    for (const datatype value : values) {
      // The indices at their widest: front and rear two digits apart, count too.
      const std::int32_t rear = slots > 10 ? slots - 1 : slots - 2;
      for (const RingMove move : moves) {
        // A removal names the value that left: the widest, whatever the slots hold.
        const std::vector<std::string> lines = viewLines(queueAt(0, rear, value), move, Lowest);
        SCOPED_TRACE(testing::Message() << slots << " slots, value " << value);
        EXPECT_LE(lines.size() + otherRows, static_cast<std::size_t>(ScreenRows));
        for (const std::string& line : lines) {
          EXPECT_LE(columnsOf(line), RingRowWidth) << line;
          EXPECT_LE(columnsOf(line), LineColumns) << line;
        }
      }
    }
  }
}

TEST(RingView, LongestViewFillsTheCapacity) {
  // The widest grid: WideSlotsMost wide cells; two digits in front, rear and count.
  const RingSizeForTest ring(WideSlotsMost);
  const QueueWithTexts kept = queueOf(20, Lowest, 10, {});
  char text[RingViewSpace];
  EXPECT_EQ(formatRing(kept.queue, kept.texts, text), RingViewCapacity);
}

TEST(RingView, SmallerRingShowsItsOwnSlotsOnly) {
  struct Built {  // in a ring of slots slots: inserts of 1, removals, then inserts of more
    std::int32_t slots;
    int inserts, removals;
    std::vector<datatype> more;
  };
  const struct {
    Built built;
    std::vector<std::string> lines;  // the whole view, the status line last
  } cases[] = {
      // Four in, three out, three in: front 3, rear 2, the run 3, 4, 0, 1 across the wrap.
      {{5, 4, 3, {7, 8, 9}},
       {"00 *  8|01 *  9|02R   0|03F*  1|04 *  7",
        "[RING] front=3 rear=2 count=4  元素个数：count = (2 - 3 + 5) % 5 = 4"}},
      {{12, 0, 0, {}},
       {"00=   0|01    0|02    0|03    0|04    0|05    0|06    0|07    0|08    0|09    0",
        "10    0|11    0",
        "[RING] front=0 rear=0 count=0  元素个数：count = (0 - 0 + 12) % 12 = 0"}},
      {{7, 0, 0, {-1000}},
       {"00F*      -1000|01R           0|02            0|03            0|04            0",
        "05            0|06            0",
        "[RING] front=0 rear=1 count=1  元素个数：count = (1 - 0 + 7) % 7 = 1"}},
  };
  for (const auto& c : cases) {
    const Built& b = c.built;
    SCOPED_TRACE(testing::Message() << b.slots << " slots");
    const RingSizeForTest ring(b.slots);
    EXPECT_EQ(viewLines(queueOf(b.inserts, 1, b.removals, b.more)), c.lines);
  }
}

TEST(RingView, StatusLineEndsWithTheArithmeticOfTheMove) {
  using M = RingMove;
  const struct {
    std::int32_t slots, front, rear;
    RingMove move;
    datatype removed;  // what a removal took
    std::string line;  // after "[RING] front=F rear=R count=C"
  } cases[] = {
      {100, 0, 42, M::Insert, 0, "  存入 41 号槽：rear = (41 + 1) % 100 = 42"},
      {100, 5, 0, M::Insert, 0, "  存入 99 号槽：rear = (99 + 1) % 100 = 0"},
      {5, 0, 1, M::Insert, 0, "  存入 0 号槽：rear = (0 + 1) % 5 = 1"},
      {100, 42, 50, M::Remove, 17, "  取出 17：front = (41 + 1) % 100 = 42"},
      {3, 0, 1, M::Remove, -5, "  取出 -5：front = (2 + 1) % 3 = 0"},
      {5, 1, 1, M::Remove, 0, "  取出 0：front = (0 + 1) % 5 = 1"},
      {100, 99, 98, M::Remove, Lowest, "  取出 -2147483648：front = (98 + 1) % 100 = 99"},
      {5, 0, 4, M::FullCheck, 0, "  队满：(rear + 1) % 5 = 0，等于 front"},
      {5, 3, 2, M::FullCheck, 0, "  队满：(rear + 1) % 5 = 3，等于 front"},
      {5, 0, 3, M::FullCheck, 0, "  未满：(rear + 1) % 5 = 4，而 front 是 0"},
      {100, 7, 7, M::FullCheck, 0, "  未满：(rear + 1) % 100 = 8，而 front 是 7"},
      {100, 7, 7, M::EmptyCheck, 0, "  队空：rear 与 front 都等于 7"},
      {5, 1, 0, M::EmptyCheck, 0, "  未空：rear 是 0，而 front 是 1"},
      {100, 97, 98, M::FullCheck, 0, "  未满：(rear + 1) % 100 = 99，而 front 是 97"},
      {100, 42, 13, M::EmptyCheck, 0, "  未空：rear 是 13，而 front 是 42"},
      {100, 97, 1, M::Listing, 0, "  元素个数：count = (1 - 97 + 100) % 100 = 4"},
      {100, 99, 98, M::Listing, 0, "  元素个数：count = (98 - 99 + 100) % 100 = 99"},
      {2, 0, 1, M::Listing, 0, "  元素个数：count = (1 - 0 + 2) % 2 = 1"},
      {2, 1, 1, M::Listing, 0, "  元素个数：count = (1 - 1 + 2) % 2 = 0"},
  };
  for (const auto& c : cases) {
    const RingSizeForTest ring(c.slots);
    const QueueWithTexts kept = queueAt(c.front, c.rear);
    const std::string start = "[RING] front=" + std::to_string(c.front) +
                              " rear=" + std::to_string(c.rear) +
                              " count=" + std::to_string(countOf(kept.queue));
    EXPECT_EQ(viewLines(kept, c.move, c.removed).back(), start + c.line);
  }
}

}  // namespace
