// The output layer's parts below the platform's calls: which character sets of a Unix
// locale take GBK, the copies of a constant size that append the menu loop's texts, and
// the ASCII put straight into the buffer, as it goes out.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "stream_io.h"
#include "system_calls.h"
#include "user_locale.h"

namespace {

// Copies N bytes into the middle of a guarded line and expects them there, and the
// guard bytes on both sides as they were.
template <std::size_t N>
void expectExactCopy() {
  char from[N];
  for (std::size_t i = 0; i < N; ++i) from[i] = static_cast<char>('a' + i % 26);
  constexpr std::size_t guard = 16;
  char line[guard + N + guard];
  std::memset(line, '#', sizeof line);
  copyConstant<N>(line + guard, from);
  SCOPED_TRACE(testing::Message() << N << " bytes");
  EXPECT_EQ(std::string(line, guard), std::string(guard, '#'));
  EXPECT_EQ(std::string(line + guard, N), std::string(from, N));
  EXPECT_EQ(std::string(line + guard + N, guard), std::string(guard, '#'));
}

// Below one move, one move, and around each whole number of moves.
TEST(StreamIo, AConstantCopyWritesItsBytesAndNoOthers) {
  expectExactCopy<1>();
  expectExactCopy<15>();
  expectExactCopy<16>();
  expectExactCopy<17>();
  expectExactCopy<31>();
  expectExactCopy<32>();
  expectExactCopy<33>();
  expectExactCopy<109>();
}

// What standard output is given while a StreamIoWrites test runs: every byte that the
// layer writes out, in order, through calls of the test's own in the table of
// system_calls.h. So the test puts bytes in and reads them out through the layer's
// own functions, and sees when it writes out.
std::string writtenOut;

#ifdef _WIN32
BOOL WINAPI takeBytes(HANDLE /*handle*/, LPCVOID bytes, DWORD size, LPDWORD written,
                      LPOVERLAPPED /*overlapped*/) {
  writtenOut.append(static_cast<const char*>(bytes), size);
  *written = size;
  return TRUE;
}

BOOL WINAPI takeUnits(HANDLE /*handle*/, const VOID* units, DWORD count, LPDWORD written,
                      LPVOID /*reserved*/) {
  writtenOut.append(static_cast<const char*>(units), 2 * static_cast<std::size_t>(count));
  *written = count;
  return TRUE;
}
#else
ssize_t takeBytes(int /*fd*/, const void* bytes, std::size_t size) {
  writtenOut.append(static_cast<const char*>(bytes), size);
  return static_cast<ssize_t>(size);
}
#endif

struct StreamIoWrites : testing::Test {
  void SetUp() override {
    flushOutput();  // nothing of another test's waits
    saved = systemCalls;
#ifdef _WIN32
    systemCalls.writeFile = takeBytes;
    systemCalls.writeConsole = takeUnits;
#else
    systemCalls.write = takeBytes;
#endif
    writtenOut.clear();
  }
  void TearDown() override {
    flushOutput();
    setOutputEncoding(Encoding::Gbk);
    systemCalls = saved;
  }
  SystemCalls saved{};
};

// What ASCII becomes in the output: its bytes, each "\n" CR LF where that is the line
// end and the line ends are converted, each character a little-endian unit for UTF-16.
std::string outputOf(const std::string& ascii, LineEnds lineEnds, Encoding encoding) {
  std::string out;
  for (const char c : ascii) {
    if (LineEndIsCrLf && lineEnds == LineEnds::Convert && c == '\n')
      out += encoding == Encoding::Utf16 ? std::string("\r\0", 2) : "\r";
    out += c;
    if (encoding == Encoding::Utf16) out += '\0';
  }
  return out;
}

// The output's room for count characters, their growth included: twice for UTF-16,
// twice again where "\n" becomes CR LF and the line ends are converted.
std::size_t roomFor(std::size_t count, LineEnds lineEnds, Encoding encoding) {
  const std::size_t lineEnd = LineEndIsCrLf && lineEnds == LineEnds::Convert ? 2 : 1;
  return (encoding == Encoding::Utf16 ? 2 : 1) * lineEnd * count;
}

// ASCII put after bytes already waiting, in room asked for it and for more, converted in
// place: every line end at the start, the end, next to another, and far into the room.
// ASCII taken as written goes out as it is: without line ends, said to hold none, which
// takes less room; and for bytes, with the line ends it holds in the platform's form
// already (the view's rows where lines end with CR LF), which UTF-16 never takes. Its
// room is that of its output, so that a buffer left with just that room, or with much
// more, is not written out first.
TEST_F(StreamIoWrites, AsciiGoesInConvertedToTheEncodingAndTheLineEnds) {
  const std::string lineEnd = LineEndIsCrLf ? "\r\n" : "\n";
  const std::string rows = "00    0|01    0" + lineEnd + "02=   0" + lineEnd + "[RING]";
  const struct {
    std::string ascii;
    LineEnds lineEnds;
    bool bytesOnly;  // its line ends already the platform's: not for UTF-16
  } cases[] = {
      {"", LineEnds::Convert, false},
      {"7", LineEnds::Convert, false},
      {"\n", LineEnds::Convert, false},
      {"\n\n", LineEnds::Convert, false},
      {"a\nb", LineEnds::Convert, false},
      {"12, 34\n", LineEnds::Convert, false},
      {"\nx", LineEnds::Convert, false},
      {std::string(300, '\n') + "y", LineEnds::Convert, false},
      {"[RING]" + std::string(500, '-') + "\n", LineEnds::Convert, false},
      {"-2147483648, 0, 12 ", LineEnds::Convert, false},
      {"", LineEnds::AsWritten, false},
      {"7", LineEnds::AsWritten, false},
      {"-2147483648, 0", LineEnds::AsWritten, false},
      {"-2147483648, 0, 12 ", LineEnds::AsWritten, false},
      {rows, LineEnds::AsWritten, true},
  };
  for (const Encoding encoding : {Encoding::Gbk, Encoding::Utf8, Encoding::Utf16}) {
    setOutputEncoding(encoding);
    for (const auto& c : cases) {
      if (c.bytesOnly && encoding == Encoding::Utf16) continue;
      for (const std::size_t extra : {std::size_t{0}, std::size_t{1}, std::size_t{999}}) {
        const std::size_t asked = c.ascii.size() + extra;
        // Waiting already: "abc" ("abc." in UTF-16, which goes out in whole units), or as
        // much as leaves just the room asked for.
        const std::size_t few = encoding == Encoding::Utf16 ? 4 : 3;
        for (const std::size_t used :
             {few, OutputBufferBytes - roomFor(asked, c.lineEnds, encoding)}) {
          SCOPED_TRACE(testing::Message()
                       << static_cast<int>(encoding) << " " << c.ascii.size() << " chars, " << extra
                       << " more asked for, " << static_cast<int>(c.lineEnds) << ", " << used
                       << " waiting");
          const std::string waiting = "abc" + std::string(used - 3, '.');
          stream_io_detail::appendBytes(waiting.data(), waiting.size());
          char* const space = reserveAscii(asked, c.lineEnds);
          std::memcpy(space, c.ascii.data(), c.ascii.size());
          commitAscii(space + c.ascii.size());
          EXPECT_EQ(writtenOut.size(), 0U) << "nothing written out, as the room was there";
          flushOutput();
          const std::string expected = waiting + outputOf(c.ascii, c.lineEnds, encoding);
          EXPECT_TRUE(writtenOut == expected)
              << writtenOut.size() << " bytes written, " << expected.size() << " expected";
          writtenOut.clear();
        }
      }
    }
  }
}

#ifndef _WIN32
TEST(StreamIo, TheGbFamilyOfCharacterSetsTakesGbk) {
  const struct {
    const char* codeset;
    bool gb;
  } cases[] = {
      {"GBK", true},     {"gbk", true},    {"GB2312", true},
      {"GB18030", true}, {"EUC-CN", true}, {"euc-cn", true},
      {"CP936", true},   {"UTF-8", false}, {"ANSI_X3.4-1968", false},
      {"GB", false},     {"GBKX", false},  {"BIG5", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isGbFamily(c.codeset), c.gb) << c.codeset;
}

// A locale whose name says UTF-8, or the C locale, is known without setting it; any
// other, with a set of another name or of none, is the system's to tell.
TEST(StreamIo, ALocaleNameThatSaysUtf8IsTakenAtItsWord) {
  const struct {
    const char* name;
    bool utf8;
  } cases[] = {
      {"C.UTF-8", true},
      {"C.utf8", true},
      {"en_US.UTF-8", true},
      {"zh_CN.utf-8@x", true},
      {"C", true},
      {"POSIX", true},
      {"", true},
      {"zh_CN.GBK", false},
      {"zh_CN.GB18030", false},
      {"zh_CN", false},
      {"en_US", false},
      {"C.UTF-16", false},
      {"en_US.UTF-8x", false},
      {"zh_CN@utf8", false},
      {"UTF-8", false},
  };
  for (const auto& c : cases) EXPECT_EQ(localeNameSaysUtf8(c.name), c.utf8) << c.name;
}
#endif

}  // namespace
