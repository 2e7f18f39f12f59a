// The slots' kept texts against the record: on random walks of inserts and removals
// across the wrap, every slot's text is its value, and the listing copied from the
// texts is byte for byte the one formatted from the record alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "element_digits.h"
#include "listing.h"
#include "queue_texts.h"
#include "queue_with_texts.h"
#include "reference_listing.h"
#include "ring_size_for_test.h"
#include "sq_queue.h"
#include "stream_io.h"
#include "write_ascii.h"

namespace {

std::string keptListing(const QueueTexts& texts) {
  char elements[ListedElementsSpace];
  const char* const end = copyListedElements(texts, elements);
  return std::string(static_cast<const char*>(elements), end) + "]\n";  // ListingClosing's ASCII
}

// A value of a random width, 1 to 10 digits, and a random sign; now and then a limit.
datatype randomValue(std::mt19937& random) {
  const int width = std::uniform_int_distribution<int>(-2, 10)(random);
  if (width < 1) return width == 0 ? INT32_MIN : INT32_MAX;
  std::int64_t bound = 1;
  for (int k = 0; k < width; ++k) bound *= 10;
  const std::int64_t value =
      std::uniform_int_distribution<std::int64_t>(-bound + 1, bound - 1)(random);
  return static_cast<datatype>(value < INT32_MIN   ? INT32_MIN
                               : value > INT32_MAX ? INT32_MAX
                                                   : value);
}

// Walks a ring of slots slots: runs of inserts and removals, so that it fills, empties
// and wraps many times; after every step compares the texts with the record.
void walk(std::int32_t slots, unsigned seed) {
  SCOPED_TRACE(slots);
  const RingSizeForTest ring(slots);
  std::mt19937 random(seed);
  QueueWithTexts kept = queueOf(0, 0, 0, {});
  auto& [queue, texts] = kept;
  int wrapped = 0, full = 0, empty = 0;
  for (int step = 0; step < 4000; ++step) {
    const bool inserting =
        (step / (3 * slots + 7)) % 2 == 0 ? random() % 4 != 0 : random() % 4 == 0;
    const SqQueue before = queue;
    const int flag = inserting ? enQueueWithText(queue, texts, randomValue(random))
                               : deQueueWithText(queue, texts);
    SqQueue plain = before;  // the same step on the record alone
    ASSERT_EQ(inserting ? enQueue(plain, queue.data[before.rear]) : deQueue(plain), flag);
    ASSERT_EQ(std::memcmp(&plain, &queue, sizeof queue), 0) << "the record as without texts";
    wrapped += queue.rear < queue.front;
    full += isFull(queue);
    empty += isEmpty(queue);
    for (std::int32_t i = 0; i < slots; ++i) {
      ASSERT_EQ(elementDigits(queue, texts, i), std::to_string(queue.data[i]))
          << "slot " << i << " at step " << step;
    }
    ASSERT_EQ(keptListing(texts), recordListing(queue)) << "step " << step;
  }
  EXPECT_GT(wrapped, 100);
  EXPECT_GT(full, 10);
  EXPECT_GT(empty, 10);
}

TEST(QueueTexts, MatchTheRecordOnRandomWalksAcrossTheWrap) {
  for (const std::int32_t slots : {2, 3, 5, 17, 100}) walk(slots, 20240 + slots);
}

// A full queue that turns over many times: its run of texts reaches the end of its
// room again and again and moves back, and the listing stays the record's, with the
// view's texts kept and without them.
TEST(QueueTexts, TheRunMovesBackAndTheListingStaysTheRecords) {
  for (const bool forView : {false, true}) {
    SCOPED_TRACE(forView);
    QueueWithTexts kept = queueOf(0, 0, 0, {}, forView);
    auto& [queue, texts] = kept;
    for (int k = 0; k < 99; ++k) ASSERT_EQ(enQueueWithText(queue, texts, INT32_MIN + k), 1);
    int moves = 0;
    for (int step = 0; step < 3000; ++step) {
      const std::size_t end = texts.end;
      ASSERT_EQ(deQueueWithText(queue, texts), 1);
      ASSERT_EQ(enQueueWithText(queue, texts, step % 7 == 0 ? step : -1000000000 - step), 1);
      moves += texts.end < end;
      ASSERT_EQ(keptListing(texts), recordListing(queue)) << "step " << step;
    }
    EXPECT_GE(moves, 4);
  }
}

// The program's listing written from the texts and from the record, each after a run
// of bytes that leaves less room in the output buffer than the elements may take.
void expectSameBytes(std::size_t before) {
  QueueWithTexts kept = queueOf(0, 0, 0, {});
  auto& [queue, texts] = kept;
  for (int k = 0; k < 120; ++k) enQueueWithText(queue, texts, INT32_MIN + k);
  for (int k = 0; k < 30; ++k) deQueueWithText(queue, texts);
  for (int k = 0; k < 30; ++k) enQueueWithText(queue, texts, -7 * k);  // wraps
  const std::string filler(before, 'x');

  testing::internal::CaptureStdout();
  writeAscii(filler.data(), filler.size());
  writeListingLine(queue);
  flushOutput();
  const std::string fromRecord = testing::internal::GetCapturedStdout();

  testing::internal::CaptureStdout();
  writeAscii(filler.data(), filler.size());
  writeText<ListingOpening>();
  writeListedElements(texts);
  writeText<ListingClosing>();
  flushOutput();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), fromRecord);
}

TEST(QueueTexts, TheProgramsListingIsTheRecordsByteForByte) {
  for (const std::size_t before : {std::size_t{0}, OutputBufferBytes - ListedElementsSpace,
                                   OutputBufferBytes - 100, OutputBufferBytes}) {
    SCOPED_TRACE(before);
    expectSameBytes(before);
#ifndef _WIN32  // UTF-16 goes to consoles only there
    setOutputEncoding(Encoding::Utf16);
    expectSameBytes(before / 2);
    setOutputEncoding(Encoding::Gbk);
#endif
  }
}

// An element's digits as plain bytes, held in storage of exactly their size, so that a
// read past them is caught where a checker runs: the same text, cells and record as
// formatting the value gives, whatever the sign.
TEST(QueueTexts, DigitsGiveTheTextThatFormattingGives) {
  const RingSizeForTest ring(5);  // a ring that keeps the wide cells too
  const struct {
    const char* digits;
    datatype value;
  } cases[] = {
      {"5", 5},
      {"0", 0},
      {"7", -7},
      {"999", 999},
      {"100", -100},
      {"42", 42},
      {"1000", 1000},
      {"12345678", -12345678},
      {"2147483647", INT32_MAX},
      {"2147483648", INT32_MIN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    const std::size_t count = std::strlen(c.digits);
    const std::vector<char> exact(c.digits, c.digits + count);
    QueueWithTexts keptDigits = queueOf(0, 0, 0, {});
    QueueWithTexts keptValue = queueOf(0, 0, 0, {});
    auto& [copied, fromDigits] = keptDigits;
    auto& [formatted, fromValue] = keptValue;
    ASSERT_EQ(enQueueDigits(copied, fromDigits, c.value, exact.data(), count), 1);
    ASSERT_EQ(enQueueWithText(formatted, fromValue, c.value), 1);
    EXPECT_EQ(elementDigits(copied, fromDigits, 0), std::to_string(c.value));
    EXPECT_EQ(keptListing(fromDigits), keptListing(fromValue));
    EXPECT_EQ(std::memcmp(&fromDigits.narrowCell[0], &fromValue.narrowCell[0], sizeof(NarrowCell)),
              0);
    EXPECT_EQ(std::memcmp(&fromDigits.wideCell[0], &fromValue.wideCell[0], sizeof(WideCell)), 0);
    EXPECT_EQ(fromDigits.wideValues, fromValue.wideValues);
    EXPECT_EQ(std::memcmp(&copied, &formatted, sizeof copied), 0);
  }
}

}  // namespace
