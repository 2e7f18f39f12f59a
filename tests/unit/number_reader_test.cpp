// Reading numbers: what each input yields, its digits, and what it leaves for the next
// read, however the reads split it, wherever a read ends in the buffer, and whatever
// stale bytes lie past it; dropping a line; the end of input and a failed read.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fed_input.h"
#include "input_stream.h"
#include "number_reader.h"

namespace {

using NumberReader = Fed;

// ---- one read -----------------------------------------------------------------------

constexpr std::int32_t Untouched = -424242;

struct ReadCase {
  std::string input;
  ReadResult result;
  std::int32_t value;  // the value read, or the untouched one
  std::string rest;
  std::string digits;  // a number's text when read whole; "" if its digits end the input
};

using R = ReadResult;
const std::string Nul(1, '\0');

const ReadCase ReadCases[] = {
    {"42", R::Number, 42, "", ""},
    {"42\n", R::Number, 42, "", "42"},
    {" \t\n\v\f\r42 rest", R::Number, 42, "rest", "42"},  // its blank taken
    {"\n\n\n-7\n", R::Number, -7, "", "7"},
    {"+3\n", R::Number, 3, "", "3"},
    {"05 ", R::Number, 5, "", "5"},
    {"10", R::Number, 10, "", ""},
    {"100\n", R::Number, 100, "", "100"},
    {"-100", R::Number, -100, "", ""},
    {"-0010020,", R::Number, -10020, ",", "10020"},
    {"-0", R::Number, 0, "", ""},
    {"0\n", R::Number, 0, "", "0"},
    {"-000,", R::Number, 0, ",", "0"},
    {"+0 ", R::Number, 0, "", "0"},
    {"+0005,7", R::Number, 5, ",7", "5"},
    {"0x10", R::Number, 0, "x10", "0"},
    {"12,34", R::Number, 12, ",34", "12"},
    {"1 42\n", R::Number, 1, "42\n", "1"},
    {"7\r\n8", R::Number, 7, "\n8", "7"},    // one blank only
    {"\n8\r\n9", R::Number, 8, "\n9", "8"},  // what the LF of a CR LF leaves
    {"\n8x", R::Number, 8, "x", "8"},
    {"123456789 ", R::Number, 123456789, "", "123456789"},
    {"-2147483648\n", R::Number, -2147483647 - 1, "", "2147483648"},
    {"2147483647 7", R::Number, 2147483647, "7", "2147483647"},
    {"-0000000000000002147483648 ", R::Number, -2147483647 - 1, "", "2147483648"},
    {"0000000000002147483647,", R::Number, 2147483647, ",", "2147483647"},
    {"00000000000000000042\t", R::Number, 42, "", "42"},
    {std::string(300, '0') + "5,", R::Number, 5, ",", "5"},
    {std::string(1000000, '0') + "7", R::Number, 7, "", ""},  // longer than the buffer
    {"-" + std::string(70000, '0') + "9 ", R::Number, -9, "", ""},
    {std::string(70000, ' ') + "12345x", R::Number, 12345, "x", "12345"},
    {std::string(70000, ' ') + "12345\tx", R::Number, 12345, "x", "12345"},
    {"2147483648", R::OutOfRange, Untouched, "", ""},
    {"2147483648\n", R::OutOfRange, Untouched, "\n", ""},
    {"-2147483649 7", R::OutOfRange, Untouched, " 7", ""},
    {"-2147483649,", R::OutOfRange, Untouched, ",", ""},
    {"4294967296 ", R::OutOfRange, Untouched, " ", ""},
    {"99999999999 5", R::OutOfRange, Untouched, " 5", ""},
    {"-10000000000", R::OutOfRange, Untouched, "", ""},
    {"18446744073709551621 ", R::OutOfRange, Untouched, " ", ""},  // 5 once wrapped in 64 bits
    {"00000" + std::string(40, '9') + ",", R::OutOfRange, Untouched, ",", ""},
    {std::string(100000, '9') + "\n", R::OutOfRange, Untouched, "\n", ""},
    {"", R::EndOfInput, Untouched, "", ""},
    {" \r\n\t\n", R::EndOfInput, Untouched, "", ""},
    {"abc\n", R::NotNumber, Untouched, "abc\n", ""},
    {"-", R::NotNumber, Untouched, "", ""},
    {"+,7", R::NotNumber, Untouched, ",7", ""},  // a lone sign stays taken
    {"--5", R::NotNumber, Untouched, "-5", ""},
    {"+ 5", R::NotNumber, Untouched, " 5", ""},
    {Nul + "5", R::NotNumber, Untouched, Nul + "5", ""},
    {"1" + Nul, R::Number, 1, Nul, "1"},
    {"\xA3\xB1\xA3\xB2", R::NotNumber, Untouched, "\xA3\xB1\xA3\xB2", ""},  // full-width 12
    {"\xB6\xD3", R::NotNumber, Untouched, "\xB6\xD3", ""},                  // a GBK character
    {"\xEF\xBB\xBF"
     "1 42",
     R::Number, 1, "42", "1"},  // a byte-order mark at the start
    {"\xEF\xBB\xBF", R::EndOfInput, Untouched, "", ""},
};

// Reads once from the pieces, the stale bytes filler, and checks the result, the
// value, the digits and the rest; whole says the input came in one read, where the
// digits stand whole in the buffer unless they end it.
void expectRead(const ReadCase& c, const std::vector<std::string>& pieces, char filler,
                bool whole) {
  InputStream& in = fedStream(pieces, filler);
  std::int32_t value = Untouched;
  NumberDigits text{nullptr, 0};
  ASSERT_EQ(readNumberDigits(in, value, text), c.result);
  EXPECT_EQ(value, c.value);
  if (c.result == R::Number && whole && !c.digits.empty()) {
    ASSERT_NE(text.digits, nullptr);
  }
  if (c.result == R::Number && text.digits != nullptr) {
    EXPECT_EQ(std::string(text.digits, text.count), c.digits);
  }
  EXPECT_EQ(restOf(in), c.rest);
}

TEST_F(NumberReader, AReadYieldsTheSameHoweverTheReadsSplitTheInput) {
  for (const ReadCase& c : ReadCases) {
    SCOPED_TRACE(c.input.substr(0, 40));  // a long input by its first bytes
    for (const auto& pieces : splitsOf(c.input)) {
      SCOPED_TRACE(nameOf(pieces));
      for (const char filler : {'7', ' ', '\0'}) {
        expectRead(c, pieces, filler, pieces.size() == 1);
        if (c.input.size() > 1000) break;  // one filler for the longest, to keep the time
      }
    }
  }
}

// A number read after another, with its first bytes at the end of a full read: "1",
// blanks up to the buffer's end less cut bytes, then the input.
TEST_F(NumberReader, AReadYieldsTheSameWhereverAFullReadEnds) {
  for (const ReadCase& c : ReadCases) {
    SCOPED_TRACE(c.input.substr(0, 40));
    if (c.input.size() > 1000 || c.input.rfind("\xEF\xBB\xBF", 0) == 0) continue;  // no mark here
    for (std::size_t cut = 0; cut <= c.input.size(); ++cut) {
      SCOPED_TRACE(cut);
      std::string first(InputBufferBytes - cut, ' ');
      first[0] = '1';
      InputStream& in = fedStream({first + c.input.substr(0, cut), c.input.substr(cut)}, '7');
      std::int32_t value = Untouched;
      ASSERT_EQ(readNumber(in, value), R::Number);
      value = Untouched;
      EXPECT_EQ(readNumber(in, value), c.result);
      EXPECT_EQ(value, c.value);
      EXPECT_EQ(restOf(in), c.rest);
    }
  }
}

// Digits that a refill parts are not in the buffer whole: none are given.
TEST_F(NumberReader, NoDigitsAreGivenForANumberPartedByARefill) {
  const std::vector<std::string> cases[] = {{"12", "34\n"}, {"-", "0", "07\n"}, {"9", "\n"}};
  for (const auto& pieces : cases) {
    SCOPED_TRACE(nameOf(pieces));
    InputStream& in = fedStream(pieces);
    std::int32_t value = 0;
    NumberDigits text{in.bytes, 1};
    ASSERT_EQ(readNumberDigits(in, value, text), R::Number);
    EXPECT_EQ(text.digits, nullptr);
  }
}

// ---- the word step ------------------------------------------------------------------

// Every count of leading digits, ended by every byte that is no digit, with digits and
// bytes of every kind after it, which must not count.
TEST(DigitWord, CountsAndValuesTheDigitsBeforeTheFirstOtherByte) {
  using number_reader_detail::leadingDigits;
  using number_reader_detail::valueOfDigits;
  const char tails[] = {'9', '\0', '\xFF', '\x8A', '/', ':'};
  std::uint32_t seed = 1;
  for (unsigned count = 0; count <= 8; ++count) {
    for (int stop = 0; stop < 256; ++stop) {
      if (stop >= '0' && stop <= '9') continue;
      for (const char tail : tails) {
        char bytes[8];
        std::uint64_t expected = 0;
        for (unsigned i = 0; i < 8; ++i) {
          seed = seed * 1103515245 + 12345;
          bytes[i] = i < count ? static_cast<char>('0' + (seed >> 16) % 10) : tail;
          if (i < count) expected = expected * 10 + static_cast<std::uint64_t>(bytes[i] - '0');
        }
        if (count < 8) bytes[count] = static_cast<char>(stop);
        std::uint64_t word = 0;
        std::memcpy(&word, bytes, sizeof word);
        ASSERT_EQ(leadingDigits(word), count) << "stop " << stop << ", tail " << int{tail};
        if (count > 0) {
          ASSERT_EQ(valueOfDigits(word, count), expected) << std::string(bytes, 8);
        }
      }
    }
  }
}

// ---- sessions -----------------------------------------------------------------------

// What the menu's reads make of the input, as words: each number read, "invalid" for
// input that is not a number and "range" for one beyond 32 bits (the rest of their
// line dropped, as the menu drops it), "end", and "wait" where the stream called its
// hook before a read. After every read the byte after the bytes read is a NUL. At
// most 40 reads, so that a reader that never ends cannot hang the test.
std::string traceOf(InputStream& in) {
  std::string trace;
  std::size_t events = 0;  // the feed's events already in the trace
  const auto add = [&trace](const std::string& word) {
    trace += trace.empty() ? word : ' ' + word;
  };
  for (int i = 0; i < 40; ++i) {
    std::int32_t value = 0;
    const ReadResult result = readNumber(in, value);
    for (; events < feed.trace.size(); ++events) {
      if (feed.trace[events] == 'w') add("wait");
    }
    EXPECT_EQ(in.bytes[in.end], '\0') << "after read " << i;
    if (result == R::EndOfInput) {
      add("end");
      return trace;
    }
    if (result == R::Number) {
      add(std::to_string(value));
      continue;
    }
    add(result == R::NotNumber ? "invalid" : "range");
    discardLine(in);
  }
  return trace + "...";
}

// The trace without its waits.
std::string withoutWaits(std::string trace) {
  for (std::size_t at; (at = trace.find("wait ")) != std::string::npos;) trace.erase(at, 5);
  return trace;
}

TEST_F(NumberReader, ASessionReadsTheSameHoweverTheReadsSplitIt) {
  const std::string full(InputBufferBytes - 2, ' ');  // with two more bytes, a full read
  const struct {
    std::vector<std::string> pieces;  // read as given, and split every way
    std::string trace;
  } cases[] = {
      {{"1 42\n\n  -3\t+0"}, "1 42 -3 0 end"},
      {{"5          ", "3"}, "5 3 end"},    // white space up to the read's end
      {{"5          3", "5"}, "5 35 end"},  // a number at the read's end goes on
      {{"5          3", " 5"}, "5 3 5 end"},
      {{"5 ", "\n", "\t", "3\n"}, "5 3 end"},
      {{"12", "34", "56\n"}, "123456 end"},  // a number split across reads
      {{"1234"}, "1234 end"},                // a number that ends the read and the input
      {{"1\n", "-", "7\n"}, "1 -7 end"},     // a sign at the end of a read
      {{"-", "2147483648"}, "-2147483648 end"},
      {{"2147483", "647"}, "2147483647 end"},
      {{"2147483", "648 7"}, "range end"},  // out of range only with the second read
      {{"99999", "99999", "99999\n", "8"}, "range 8 end"},
      {{"+", " 5\n", "6"}, "invalid 6 end"},
      {{"ab", "c\n", "7"}, "invalid 7 end"},  // a line dropped across reads
      {{"x\r", "\n7"}, "invalid 7 end"},
      {{"5 xyz", "abc\n7\n"}, "5 invalid 7 end"},             // a drop from the middle of a read
      {{"a\nb\rc\r\n4"}, "invalid invalid invalid 4 end"},    // LF, CR, and a CR LF's LF
      {{std::string(200000, 'x') + "\n7"}, "invalid 7 end"},  // a line longer than the buffer
      {{full + "12", "34\n"}, "1234 end"},  // a number that ends a full buffer, continued
      {{full + "\n\n", "9"}, "9 end"},      // white space that fills the whole buffer
      {{full + "x\n", "9"}, "invalid 9 end"},
      {{std::string(InputBufferBytes - 1, ' ') + "6", "1"}, "61 end"},
      {{std::string("\xFF\xFE"
                    "8\0 \0",
                    6),
        std::string("9\0", 2)},
       "8 9 end"},  // UTF-16, decoded in place
      {{std::string("\xFF\xFE"
                    "7\0"
                    "1",
                    5),
        std::string("\0", 1)},
       "71 end"},
  };
  for (const auto& c : cases) {
    std::string whole;
    for (const std::string& piece : c.pieces) whole += piece;
    std::vector<std::vector<std::string>> splits = splitsOf(whole);
    splits.push_back(c.pieces);
    for (const char filler : {' ', '7', '\n', 'x', '\0'}) {
      for (const auto& pieces : splits) {
        SCOPED_TRACE(testing::Message() << "filler " << static_cast<int>(filler) << ", "
                                        << nameOf(pieces) << ": " << whole.substr(0, 12));
        EXPECT_EQ(withoutWaits(traceOf(fedStream(pieces, filler))), c.trace);
      }
    }
  }
}

// The hook comes before each read, and only then: never while input is at hand. Once
// the input has ended nothing is read again, though more would come.
TEST_F(NumberReader, EachReadWaitsAfterTheHookAndNoneFollowsTheEnd) {
  const struct {
    std::vector<std::string> pieces;
    std::string trace;
    std::string unread;  // what the reads after the end would have given
  } cases[] = {
      {{"1 2\n", "3\n"}, "1 2 wait 3 wait end", ""},
      {{"4\n", "", "5\n"}, "4 wait end", "5\n"},
      {{"4", "2\n"}, "wait 42 wait end", ""},
      {{"x\ny\n", "7\n"}, "invalid invalid wait 7 wait end", ""},
      {{"", "6\n"}, "end", "6\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(nameOf(c.pieces));
    InputStream& in = fedStream(c.pieces);
    EXPECT_EQ(feed.trace, "wr") << "the start's read";
    feed.trace.clear();
    EXPECT_EQ(traceOf(in), c.trace);
    std::int32_t value = 0;
    feed.trace.clear();
    EXPECT_EQ(readNumber(in, value), R::EndOfInput) << "the end stays the end";
    discardLine(in);
    EXPECT_EQ(feed.trace, "");
    EXPECT_EQ(in.error, 0);
    EXPECT_EQ(restOf(in), c.unread);
  }
}

TEST_F(NumberReader, AFailedReadEndsTheInputWithItsError) {
  for (const std::vector<std::string>& pieces :
       {std::vector<std::string>{}, std::vector<std::string>{"5"}}) {
    SCOPED_TRACE(nameOf(pieces));
    InputStream& in = fedStream(pieces, ' ', false, EBADF);
    feed.trace.clear();
    std::int32_t value = 0;
    EXPECT_EQ(traceOf(in), pieces.empty() ? "end" : "wait 5 end");
    EXPECT_EQ(in.error, EBADF);
    feed.trace.clear();
    EXPECT_EQ(readNumber(in, value), R::EndOfInput);
    EXPECT_EQ(feed.trace, "") << "a failed input is not read again";
  }
}

TEST_F(NumberReader, DiscardLineTakesThroughTheNextLineEnd) {
  const struct {
    std::string input;
    std::string rest;
  } cases[] = {
      {"abc\ndef\n", "def\n"},
      {"abc\rdef\r", "def\r"},
      {"abc\r\ndef", "\ndef"},  // the LF of a CR LF is white space to the next read
      {"a\nb\rc", "b\rc"},
      {"\n5", "5"},
      {"no line end", ""},
      {"", ""},
      {std::string(200000, 'x') + "\n7", "7"},  // a line longer than the buffer
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input.substr(0, 20));
    for (const auto& pieces : splitsOf(c.input)) {
      SCOPED_TRACE(nameOf(pieces));
      for (const char filler : {'\n', '\r'}) {  // stale line ends past each read
        InputStream& in = fedStream(pieces, filler);
        discardLine(in);
        EXPECT_EQ(restOf(in), c.rest);
      }
    }
  }
}

}  // namespace
