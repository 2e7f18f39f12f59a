// The digits the reader gives with a number read whole, and the element texts copied
// from them: the canonical text whatever the sign and the leading zeros, the same as a
// formatted one, narrow cell and all. And the NUL after the bytes read, which stops the
// reader's loops before the stale bytes beyond them, after every kind of read.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "kept_digits.h"
#include "number_reader.h"
#include "piece_input.h"
#include "slot_texts.h"
#include "sq_queue.h"

namespace {

#ifndef _WIN32
TEST(ReadDigits, AreTheCanonicalTextAndKeepTheSameSlotAsFormatting) {
  const struct {
    const char* token;
    const char* digits;
    datatype value;
  } cases[] = {
      {"5", "5", 5},
      {"0", "0", 0},
      {"+5", "5", 5},
      {"007", "7", 7},
      {"-0", "0", 0},
      {"-000", "0", 0},
      {"+0", "0", 0},
      {"-7", "7", -7},
      {"999", "999", 999},
      {"-100", "100", -100},
      {"00000000000000000042", "42", 42},
      {"2147483647", "2147483647", INT32_MAX},
      {"-2147483648", "2147483648", INT32_MIN},
      {"-0002147483648", "2147483648", INT32_MIN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.token);
    static InputBuffer in;  // 64 KiB: not on the stack
    feedPieces(in, {std::string(c.token) + "\n"}, '9');
    skipByteOrderMark(in);  // the first read, as at the start of a session
    datatype value = 1;
    NumberText text{};
    ASSERT_EQ(readNumberText(in, value, text), ReadResult::Number);
    EXPECT_EQ(value, c.value);
    ASSERT_NE(text.digits, nullptr);
    EXPECT_EQ(std::string(text.digits, text.count), c.digits);
    close(in.fd);

    SqQueue copied{};
    SqQueue formatted{};
    InitQueue(copied);
    InitQueue(formatted);
    SlotTexts fromDigits;
    SlotTexts fromValue;
    initSlotTexts(fromDigits);
    initSlotTexts(fromValue);
    ASSERT_EQ(enQueueDigits(copied, fromDigits, value, text.digits, text.count), 1);
    ASSERT_EQ(enQueueKept(formatted, fromValue, value), 1);
    EXPECT_EQ(keptDigits(copied, fromDigits, 0), std::to_string(c.value));
    EXPECT_EQ(fromDigits.length[0], fromValue.length[0]);
    EXPECT_EQ(std::string(fromDigits.run + fromDigits.first, fromDigits.length[0]),
              std::string(fromValue.run + fromValue.first, fromValue.length[0]));
    EXPECT_EQ(std::memcmp(&fromDigits.narrowCell[0], &fromValue.narrowCell[0], sizeof(NarrowCell)),
              0);
    EXPECT_EQ(fromDigits.wideValues, fromValue.wideValues);
    EXPECT_EQ(std::memcmp(&copied, &formatted, sizeof copied), 0);
  }
}

// A number across reads has no digits in the buffer to copy: it is formatted instead.
TEST(ReadDigits, AreNoneForANumberReadAcrossReads) {
  static InputBuffer in;
  feedPieces(in, {"12", "34\n"}, ' ');
  skipByteOrderMark(in);
  datatype value = 0;
  NumberText text{};
  ASSERT_EQ(readNumberText(in, value, text), ReadResult::Number);
  EXPECT_EQ(value, 1234);
  EXPECT_EQ(text.digits, nullptr);
  close(in.fd);
}

// After each read, whatever it held and however it was decoded, the byte after the
// last one read is a NUL, and a number or white space that ends the read stops there,
// not in the stale digits and blanks beyond it.
TEST(ReadDigits, TheBytesReadEndWithANulAfterEveryKindOfRead) {
  const std::string full(InputBufferBytes - 1, ' ');
  const struct {
    std::vector<std::string> pieces;
    std::string trace;
  } cases[] = {
      {{"5"}, "5 end"},
      {{"1 2", "3 4"}, "1 23 4 end"},
      {{"4 ", "-", "0"}, "4 0 end"},
      {{full + "6", "1"}, "61 end"},  // a read that fills the whole buffer
      {{std::string("\xFF\xFE"
                    "8\0 \0",
                    6),
        std::string("9\0", 2)},
       "8 9 end"},  // UTF-16
      {{std::string("\xFF\xFE"
                    "7\0"
                    "1",
                    5),
        std::string("\0", 1)},
       "71 end"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.trace);
    static InputBuffer in;
    feedPieces(in, c.pieces, '7');
    skipByteOrderMark(in);
    std::string trace;
    for (int i = 0; i < 10; ++i) {
      datatype value = 0;
      const ReadResult result = readNumber(in, value);
      EXPECT_EQ(in.bytes[in.end], '\0') << "after read " << i;
      if (!trace.empty()) trace += ' ';
      if (result != ReadResult::Number) {
        trace += result == ReadResult::EndOfInput ? "end" : "other";
        break;
      }
      trace += std::to_string(value);
    }
    EXPECT_EQ(trace, c.trace);
    close(in.fd);
  }
}
#endif  // _WIN32

}  // namespace
