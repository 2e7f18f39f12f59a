// The output layer's parts that need no stream: which character sets of a Unix locale
// take GBK, and the copies of a constant size that append the menu loop's texts.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "stream_io.h"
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

// What ASCII becomes in the output: its bytes, each "\n" CR LF where that is the line
// end, each character a little-endian unit for UTF-16.
std::string expectedAscii(const std::string& ascii, Encoding encoding) {
  std::string out;
  for (const char c : ascii) {
    if (LineEndIsCrLf && c == '\n')
      out += encoding == Encoding::Utf16 ? std::string("\r\0", 2) : "\r";
    out += c;
    if (encoding == Encoding::Utf16) out += '\0';
  }
  return out;
}

// ASCII put after bytes already waiting, in room asked for it and for more, converted in
// place: every line end at the start, the end, next to another, and far into the room;
// and ASCII without line ends, said to hold none, which takes less room.
TEST(StreamIo, AsciiGoesInConvertedToTheEncodingAndTheLineEnds) {
  const std::string lines[] = {"",
                               "7",
                               "\n",
                               "\n\n",
                               "a\nb",
                               "12, 34\n",
                               "\nx",
                               std::string(300, '\n') + "y",
                               "[RING]" + std::string(500, '-') + "\n",
                               "-2147483648, 0, 12 "};
  for (const Encoding encoding : {Encoding::Gbk, Encoding::Utf8, Encoding::Utf16}) {
    for (const std::string& line : lines) {
      for (const LineEnds lineEnds : {LineEnds::Convert, LineEnds::AsWritten}) {
        if (lineEnds == LineEnds::AsWritten && line.find('\n') != std::string::npos) continue;
        for (const std::size_t extra : {std::size_t{0}, std::size_t{1}, std::size_t{999}}) {
          SCOPED_TRACE(testing::Message()
                       << static_cast<int>(encoding) << " " << line.size() << " chars, " << extra
                       << " more asked for, " << static_cast<int>(lineEnds));
          setOutputEncoding(encoding);
          const std::size_t asked = line.size() + extra;
          const std::size_t room = asciiGrowth(lineEnds) * asked;
          // Waiting already: "abc", or as much as leaves just the room asked for.
          for (const std::size_t used : {std::size_t{3}, OutputBufferBytes - room}) {
            std::memset(outputBuffer.bytes, '.', used);
            std::memcpy(outputBuffer.bytes, "abc", 3);
            outputBuffer.used = used;
            char* const space = reserveAscii(asked, lineEnds);
            std::memcpy(space, line.data(), line.size());
            commitAscii(space + line.size());
            const std::string out(outputBuffer.bytes + used, outputBuffer.used - used);
            const bool waiting = std::string(outputBuffer.bytes, 3) == "abc";
            outputBuffer.used = 0;
            EXPECT_TRUE(waiting) << "nothing written out, as the room was there";
            EXPECT_TRUE(out == expectedAscii(line, encoding)) << out.size() << " bytes";
          }
          setOutputEncoding(Encoding::Gbk);
        }
      }
    }
  }
}

// ASCII taken as written goes out as it is, for bytes with any line ends it holds in
// the platform's form already (the view's rows where lines end with CR LF), and for
// UTF-16 widened; its room is that of its output, so that a buffer left with just
// that room is not written out first.
TEST(StreamIo, AsciiTakenAsWrittenGoesOutAsItIs) {
  const std::string lineEnd = LineEndIsCrLf ? "\r\n" : "\n";
  const std::string rows = "00    0|01    0" + lineEnd + "02=   0" + lineEnd + "[RING]";
  for (const Encoding encoding : {Encoding::Gbk, Encoding::Utf8, Encoding::Utf16}) {
    SCOPED_TRACE(static_cast<int>(encoding));
    setOutputEncoding(encoding);
    const bool wide = encoding == Encoding::Utf16;
    const std::string line = wide ? "-2147483648, 0" : rows;
    const std::size_t used = OutputBufferBytes - (wide ? 2 : 1) * line.size();
    std::memset(outputBuffer.bytes, '.', used);
    std::memcpy(outputBuffer.bytes, "abc", 3);
    outputBuffer.used = used;
    char* const space = reserveAscii(line.size(), LineEnds::AsWritten);
    std::memcpy(space, line.data(), line.size());
    commitAscii(space + line.size());
    const std::string out(outputBuffer.bytes + used, outputBuffer.used - used);
    const bool waiting = std::string(outputBuffer.bytes, 3) == "abc";
    outputBuffer.used = 0;
    EXPECT_TRUE(waiting) << "nothing written out, as the room was there";
    EXPECT_TRUE(out == (wide ? expectedAscii(line, encoding) : line)) << out;
  }
  setOutputEncoding(Encoding::Gbk);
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
#endif

}  // namespace
