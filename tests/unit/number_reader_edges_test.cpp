// The reader at its edges: every token of a table placed so that it stands whole in
// the buffer, ends exactly at the buffer's end, or is split across a refill at each of
// its bytes, with the same result and the same rest wherever it lies.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "fresh_reader.h"
#include "number_reader.h"
#include "temporary_file.h"

namespace {

// What follows every token: the byte that stops it, left for the next read; or a
// blank, which a number takes with it.
constexpr const char* After = ",7\n";
constexpr const char* BlankAfter = " 7\n";

struct EdgeCase {
  std::string token;
  ReadResult result;
  std::int32_t value;  // the value read, or 0, the untouched one
};

// Reads the token from a file whose first read brings "1", blanks through byte lead
// and the token's first bytes, the rest of it coming with the next read; checks the
// result, the value and what is left. The "1" is read first, so that the token is read
// from a buffer that holds bytes already, as every number after a session's first is.
void expectRead(const EdgeCase& c, std::size_t lead, const std::string& after) {
  std::FILE* const file = temporaryFile();
  ASSERT_NE(file, nullptr);
  std::string bytes(lead, ' ');
  bytes[0] = '1';
  bytes += c.token;
  bytes += after;
  ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
  ASSERT_EQ(std::fflush(file), 0);
  std::rewind(file);
  static InputBuffer in;  // 64 KiB: too large for the stack of every platform's tests
#ifdef _WIN32
  resetReader(in, _fileno(file));
#else
  resetReader(in, fileno(file));
#endif

  std::int32_t value = 0;
  ASSERT_EQ(readNumber(in, value), ReadResult::Number);
  value = 0;
  EXPECT_EQ(readNumber(in, value), c.result);
  EXPECT_EQ(value, c.value);
  std::string rest(in.bytes + in.next, in.bytes + in.end);
  char chunk[4096];
  for (std::size_t n = 0; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
    rest.append(chunk, n);
  const bool blankTaken = c.result == ReadResult::Number && !after.empty() && after[0] == ' ';
  EXPECT_EQ(rest, blankTaken ? after.substr(1) : after)
      << "the byte that stopped the read stays, unless a number's blank, and no digit";
  std::fclose(file);
}

const EdgeCase Cases[] = {
    {"0", ReadResult::Number, 0},
    {"-0", ReadResult::Number, 0},
    {"+5", ReadResult::Number, 5},
    {"+0005", ReadResult::Number, 5},
    {"2147483647", ReadResult::Number, 2147483647},
    {"-2147483648", ReadResult::Number, -2147483647 - 1},
    {"0000000000002147483647", ReadResult::Number, 2147483647},  // 22 digits, 10 count
    {"-00000000000000000000000002147483648", ReadResult::Number, -2147483647 - 1},
    {std::string(300, '0') + "5", ReadResult::Number, 5},
    {"-" + std::string(70000, '0') + "9", ReadResult::Number, -9},  // longer than the buffer
    {"2147483648", ReadResult::OutOfRange, 0},
    {"-2147483649", ReadResult::OutOfRange, 0},
    {"4294967296", ReadResult::OutOfRange, 0},
    {"99999999999", ReadResult::OutOfRange, 0},
    {"-10000000000", ReadResult::OutOfRange, 0},
    {"18446744073709551621", ReadResult::OutOfRange, 0},  // 5 once wrapped in 64 bits
    {"00000" + std::string(40, '9'), ReadResult::OutOfRange, 0},
    {"-", ReadResult::NotNumber, 0},
    {"+", ReadResult::NotNumber, 0},
};

TEST(NumberReaderEdges, TokensWholeInTheBufferAndEndingAtItsEnd) {
  for (const EdgeCase& c : Cases) {
    SCOPED_TRACE(c.token.substr(0, 40));
    expectRead(c, 3, After);  // whole, with the byte after it
    expectRead(c, 3, BlankAfter);
    // Ending exactly at the end of the first read, the stopping byte in the next one,
    // or nothing after it at all.
    if (c.token.size() < InputBufferBytes) {
      expectRead(c, InputBufferBytes - c.token.size(), After);
      expectRead(c, InputBufferBytes - c.token.size(), BlankAfter);
      expectRead(c, InputBufferBytes - c.token.size(), "");
    }
  }
}

TEST(NumberReaderEdges, TokensSplitAcrossARefillAtEachByte) {
  for (const EdgeCase& c : Cases) {
    SCOPED_TRACE(c.token.substr(0, 40));
    const std::size_t size = c.token.size() < 40 ? c.token.size() : 40;
    for (std::size_t split = 0; split < size; ++split) {
      SCOPED_TRACE(split);
      expectRead(c, InputBufferBytes - split, After);  // split bytes in the first read
      expectRead(c, InputBufferBytes - split, BlankAfter);
    }
  }
}

}  // namespace
