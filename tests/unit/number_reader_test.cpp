// Reading one number: what each input yields and what it leaves for the next read,
// across the buffer's refills as well.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/socket.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "fresh_reader.h"
#include "number_reader.h"
#include "temporary_file.h"

namespace {

// A reader over a temporary file that holds the given bytes.
struct FileInput {
  std::FILE* file;
  InputBuffer in;
};

void openInput(FileInput& input, const std::string& bytes) {
  input.file = temporaryFile();
  ASSERT_NE(input.file, nullptr);
  ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), input.file), bytes.size());
  ASSERT_EQ(std::fflush(input.file), 0);
  std::rewind(input.file);
#ifdef _WIN32
  resetReader(input.in, _fileno(input.file));
#else
  resetReader(input.in, fileno(input.file));
#endif
}

// Everything the reader has not taken yet: its buffer's rest and the file's.
std::string restOf(FileInput& input) {
  InputBuffer& in = input.in;
  std::string rest(in.bytes + in.next, in.bytes + in.end);
  in.next = in.end;
  char chunk[4096];
  for (std::size_t n = 0; (n = std::fread(chunk, 1, sizeof chunk, input.file)) > 0;) {
    rest.append(chunk, n);
  }
  return rest;
}

struct ReadCase {
  std::string input;
  ReadResult result;
  std::int32_t value;  // the value read, or the untouched one
  std::string rest;
};

constexpr std::int32_t Untouched = -424242;

TEST(NumberReader, ReadsOneNumberAndLeavesTheRest) {
  using R = ReadResult;
  const std::string nul(1, '\0');
  const ReadCase cases[] = {
      {"42", R::Number, 42, ""},
      {" \t\n\v\f\r42 rest", R::Number, 42, "rest"},  // its blank taken
      {"\n\n\n-7\n", R::Number, -7, ""},
      {"+3\n", R::Number, 3, ""},
      {"05", R::Number, 5, ""},
      {"10", R::Number, 10, ""},
      {"100\n", R::Number, 100, ""},
      {"-100", R::Number, -100, ""},
      {"-0010020", R::Number, -10020, ""},
      {"-0", R::Number, 0, ""},
      {"0x10", R::Number, 0, "x10"},
      {"12,34", R::Number, 12, ",34"},
      {"1 42\n", R::Number, 1, "42\n"},
      {"7\r\n8", R::Number, 7, "\n8"},    // one blank only
      {"\n8\r\n9", R::Number, 8, "\n9"},  // what the LF of a CR LF leaves
      {"\n8x", R::Number, 8, "x"},
      {"-2147483648", R::Number, -2147483647 - 1, ""},
      {"2147483647", R::Number, 2147483647, ""},
      {"-0000000000000002147483648 ", R::Number, -2147483647 - 1, ""},
      {std::string(1000000, '0') + "7", R::Number, 7, ""},
      {std::string(70000, ' ') + "12345x", R::Number, 12345, "x"},  // across a refill
      {std::string(70000, ' ') + "12345\tx", R::Number, 12345, "x"},
      {"2147483648", R::OutOfRange, Untouched, ""},
      {"-2147483649", R::OutOfRange, Untouched, ""},
      {"99999999999 5", R::OutOfRange, Untouched, " 5"},
      {std::string(100000, '9') + "\n", R::OutOfRange, Untouched, "\n"},
      {"", R::EndOfInput, Untouched, ""},
      {" \r\n\t\n", R::EndOfInput, Untouched, ""},
      {"abc\n", R::NotNumber, Untouched, "abc\n"},
      {"-", R::NotNumber, Untouched, ""},
      {"--5", R::NotNumber, Untouched, "-5"},
      {"+ 5", R::NotNumber, Untouched, " 5"},
      {nul + "5", R::NotNumber, Untouched, nul + "5"},
      {"\xA3\xB1\xA3\xB2", R::NotNumber, Untouched, "\xA3\xB1\xA3\xB2"},  // full-width 12
      {"\xB6\xD3", R::NotNumber, Untouched, "\xB6\xD3"},                  // a GBK character
      {"\xEF\xBB\xBF"
       "1 42",
       R::Number, 1, "42"},  // a byte-order mark at the start
      {"\xEF\xBB\xBF", R::EndOfInput, Untouched, ""},
      {"\xEF\xBB\xBF\xEF\xBB\xBF"
       "7",
       R::NotNumber, Untouched,
       "\xEF\xBB\xBF"
       "7"},
      {" \xEF\xBB\xBF"
       "7",
       R::NotNumber, Untouched,
       "\xEF\xBB\xBF"
       "7"},
      {"\xEF\xBB"
       "7",
       R::NotNumber, Untouched,
       "\xEF\xBB"
       "7"},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.input.substr(0, 40));  // a long input by its first bytes
    FileInput input;
    openInput(input, c.input);
    std::int32_t value = Untouched;
    skipByteOrderMark(input.in);  // as at the start of a session
    EXPECT_EQ(readNumber(input.in, value), c.result);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(restOf(input), c.rest);
    std::fclose(input.file);
  }
}

// The word step: every count of leading digits, ended by every byte that is no digit,
// with digits and bytes of every kind after it, which must not count.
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

TEST(NumberReader, ReadsNumbersOneAfterAnother) {
  FileInput input;
  openInput(input, "1 42\n\n  -3\t+0");
  std::int32_t value = 0;
  for (const std::int32_t expected : {1, 42, -3, 0}) {
    ASSERT_EQ(readNumber(input.in, value), ReadResult::Number);
    EXPECT_EQ(value, expected);
  }
  EXPECT_EQ(readNumber(input.in, value), ReadResult::EndOfInput);
  EXPECT_EQ(readNumber(input.in, value), ReadResult::EndOfInput) << "the end stays the end";
  std::fclose(input.file);
}

TEST(NumberReader, DiscardLineTakesThroughTheNextLineEnd) {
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
    FileInput input;
    openInput(input, c.input);
    discardLine(input.in);
    EXPECT_EQ(restOf(input), c.rest);
    std::fclose(input.file);
  }
}

#ifndef _WIN32
// A reader over a socket that delivers each piece in a read of its own, as a terminal
// delivers each typed line; an empty piece reads as the end of input, like Ctrl+D.
struct PieceInput {
  int writer;  // the socket's other end, which still holds what was not read
  InputBuffer in;
};

void openPieces(PieceInput& input, std::initializer_list<std::string> pieces) {
  int ends[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends), 0);
  for (const std::string& piece : pieces) {
    ASSERT_EQ(send(ends[0], piece.data(), piece.size(), 0), static_cast<ssize_t>(piece.size()));
  }
  input.writer = ends[0];
  resetReader(input.in, ends[1]);
}

void closePieces(PieceInput& input) {
  close(input.writer);
  close(input.in.fd);
}

TEST(NumberReader, SignAtTheEndOfOneReadTakesItsDigitsFromTheNext) {
  PieceInput input;
  openPieces(input, {"1\n", "-", "7\n"});
  std::int32_t value = 0;
  for (const std::int32_t expected : {1, -7}) {
    ASSERT_EQ(readNumber(input.in, value), ReadResult::Number);
    EXPECT_EQ(value, expected);
  }
  closePieces(input);
}

TEST(NumberReader, DiscardLooksOnlyAtTheBytesRead) {
  PieceInput input;
  openPieces(input, {"5 xyz", "abc\n7\n"});
  // Stale line ends past the read; the fresh reader's NUL at 0 kept.
  std::memset(input.in.bytes + 1, '\n', sizeof input.in.bytes - 1);
  std::int32_t value = 0;
  ASSERT_EQ(readNumber(input.in, value), ReadResult::Number);
  discardLine(input.in);  // from the middle of the first read, through the second's LF
  ASSERT_EQ(readNumber(input.in, value), ReadResult::Number);
  EXPECT_EQ(value, 7);
  closePieces(input);
}

// Where a Ctrl+Z ends the input (Windows files and pipes), one in a later read ends it
// there, in the middle of a number too, and nothing after it is read.
TEST(NumberReader, ACtrlZInALaterReadEndsTheInput) {
  const struct {
    std::initializer_list<std::string> pieces;
    std::vector<std::int32_t> numbers;
  } cases[] = {
      {{"1 4",
        "2\x1a"
        "5\r\n"},
       {1, 42}},
      {{"1 4\r\n",
        "\x1a"
        "3\r\n"},
       {1, 4}},
      {{"7\n", "8\n", "9\x1a\x1a"}, {7, 8, 9}},
  };
  for (const auto& c : cases) {
    PieceInput input;
    openPieces(input, c.pieces);
    skipByteOrderMark(input.in);
    input.in.endsAtCtrlZ = true;  // as on Windows, for a file or a pipe
    std::vector<std::int32_t> numbers;
    std::int32_t value = 0;
    while (numbers.size() < 10 && readNumber(input.in, value) == ReadResult::Number) {
      numbers.push_back(value);
    }
    EXPECT_EQ(numbers, c.numbers);
    EXPECT_TRUE(input.in.ended);
    closePieces(input);
  }
}

TEST(NumberReader, ReadsNothingOnceTheInputHasEnded) {
  PieceInput input;
  openPieces(input, {"4\n", "", "5\n"});
  std::int32_t value = 0;
  ASSERT_EQ(readNumber(input.in, value), ReadResult::Number);
  EXPECT_EQ(readNumber(input.in, value), ReadResult::EndOfInput);
  EXPECT_EQ(readNumber(input.in, value), ReadResult::EndOfInput);
  discardLine(input.in);
  EXPECT_EQ(input.in.error, 0);
  char rest[8];
  EXPECT_EQ(recv(input.in.fd, rest, sizeof rest, MSG_DONTWAIT), 2) << "what followed the end";
  closePieces(input);
}

TEST(NumberReader, AFailedReadEndsTheInputWithItsError) {
  PieceInput input;
  openPieces(input, {});
  close(input.in.fd);
  input.in.fd = -1;
  std::int32_t value = 0;
  EXPECT_EQ(readNumber(input.in, value), ReadResult::EndOfInput);
  EXPECT_EQ(input.in.error, EBADF);
  close(input.writer);
}
#endif

}  // namespace
