// What reaches standard error and standard output, caught in a temporary file put in
// their place: error lines with control characters at the edges of their range and
// parts at the edge of their length; output that ends exactly where the buffer ends,
// and one byte or unit past it. Unix only: the streams are swapped with dup2.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "stream_io.h"
#include "write_ascii.h"

namespace {

#ifndef _WIN32
// A standard stream caught in a temporary file.
struct Capture {
  int target;       // the descriptor caught
  int saved;        // what it was before
  std::FILE* file;  // where its bytes go meanwhile
};

void startCapture(Capture& capture, int target) {
  std::fflush(nullptr);
  capture.target = target;
  capture.saved = dup(target);
  capture.file = std::tmpfile();
  ASSERT_NE(capture.file, nullptr);
  ASSERT_GE(dup2(fileno(capture.file), target), 0);
}

std::size_t capturedSize(const Capture& capture) {
  struct stat status {};
  return fstat(fileno(capture.file), &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0;
}

// Puts the stream back; returns what was written to it meanwhile.
std::string stopCapture(Capture& capture) {
  dup2(capture.saved, capture.target);
  close(capture.saved);
  std::string bytes(capturedSize(capture), '\0');
  const ssize_t count = pread(fileno(capture.file), &bytes[0], bytes.size(), 0);
  bytes.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
  std::fclose(capture.file);
  return bytes;
}

TEST(ErrorLine, ControlCharactersAreShownAsQuestionMarks) {
  const std::string longest(160, 'x');
  const struct {
    std::string first, second, third;
    std::string line;
  } cases[] = {
      {"a\x1f"
       "b",
       "\x20",
       "\x7f"
       "c",
       "sqqueue: a?b ?c\n"},
      {"\x01\t\n\r\x1b", "~", "", "sqqueue: ?????~\n"},
      {"\xe9\x98\x9f\xe5\x88\x97", "\xc2\xa0\xf0\x9f\x98\x80", "",
       "sqqueue: \xe9\x98\x9f\xe5\x88\x97\xc2\xa0\xf0\x9f\x98\x80\n"},  // printable
      {"\xc2\x80\xc2\x9b"
       "31m",
       "\xc2\x9f", "", "sqqueue: ??31m?\n"},  // C1, the 8-bit CSI among them
      // Bytes that begin no well-formed character: one '?' each.
      {"\x80\xff\xfe", "\xc0\xaf\xc1\xbf", "\xe0\x9f\xbf", "sqqueue: ??????????\n"},
      {"\xed\xa0\x80", "\xf4\x90\x80\x80", "\xf8\x88\x80\x80\x80", "sqqueue: ????????????\n"},
      {"a\xe9\x98", "\xf0\x9f\x98", "\xe9z", "sqqueue: a??????z\n"},  // cut short
      // Broken after the second byte, by a byte that cannot continue it.
      {"\xe4\xb8"
       "A",
       "\xf1\x80"
       "B",
       "", "sqqueue: ??A??B\n"},
      // A 4-byte character's second byte: 80 follows F1, not F0 (an overlong form).
      {"\xf1\x80\x80\x80", "\xf0\x80\x80\x80", "", "sqqueue: \xf1\x80\x80\x80????\n"},
      // Marks and embeddings of direction, and the line and paragraph separators.
      {"--\xe2\x80\xae"
       "abc",
       "a\xe2\x80\xa8"
       "b\xe2\x80\xa9",
       "", "sqqueue: --?abca?b?\n"},
      {"\xd8\x9c\xe2\x80\x8e\xe2\x80\x8f", "\xe2\x80\xaa\xe2\x80\xab\xe2\x80\xac\xe2\x80\xad",
       "\xe2\x81\xa6\xe2\x81\xa7\xe2\x81\xa8\xe2\x81\xa9", "sqqueue: ???????????\n"},
      // Their neighbours are shown: U+061B, U+200A, U+2027, U+202F, U+2065, U+2070.
      {"\xd8\x9b\xe2\x80\x8a", "\xe2\x80\xa7\xe2\x80\xaf", "\xe2\x81\xa5\xe2\x81\xb0",
       "sqqueue: \xd8\x9b\xe2\x80\x8a\xe2\x80\xa7\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xb0\n"},
      // The invisible format characters: U+00AD, U+200B, U+200D, U+2060, U+2064, U+206F,
      // U+FEFF, U+FFFB, and the tags U+E0001, U+E0020, U+E007F.
      {"\xc2\xad\xe2\x80\x8b\xe2\x80\x8d", "\xe2\x81\xa0\xe2\x81\xa4\xe2\x81\xaf\xef\xbb\xbf",
       "\xef\xbf\xbb\xf3\xa0\x80\x81\xf3\xa0\x80\xa0\xf3\xa0\x81\xbf", "sqqueue: ???????????\n"},
      // Their neighbours are shown: U+00AC, U+00AE, U+FEFE, U+FFFC, U+E0000, U+E0080.
      {"\xc2\xac\xc2\xae", "\xef\xbb\xbe\xef\xbf\xbc", "\xf3\xa0\x80\x80\xf3\xa0\x82\x80",
       "sqqueue: \xc2\xac\xc2\xae\xef\xbb\xbe\xef\xbf\xbc\xf3\xa0\x80\x80\xf3\xa0\x82\x80\n"},
      {longest, "", "", "sqqueue: " + longest + "\n"},  // the longest part is not cut
      {longest + "y", "", "", "sqqueue: " + std::string(157, 'x') + "...\n"},
      // The cut falls inside 队: the whole character goes.
      {std::string(156, 'x') + "\xe9\x98\x9f"
                               "zz",
       "", "", "sqqueue: " + std::string(156, 'x') + "...\n"},
      {longest, longest, longest, "sqqueue: " + longest + longest + longest + "\n"},
  };
  setErrorEncoding(Encoding::Utf8);
  for (const auto& c : cases) {
    Capture capture{};
    startCapture(capture, STDERR_FILENO);
    writeErrorLine(c.first.c_str(), c.second.c_str(), c.third.c_str());
    EXPECT_EQ(stopCapture(capture), c.line);
  }
}

// In GBK, as on a GBK terminal, each character goes out as its GBK code, and one that
// GBK lacks as one '?'.
TEST(ErrorLine, InGbkACharacterThatGbkLacksIsShownAsAQuestionMark) {
  setErrorEncoding(Encoding::Gbk);
  Capture capture{};
  startCapture(capture, STDERR_FILENO);
  writeErrorLine("\xe9\x98\x9f\xe5\x88\x97 \xc3\xa9",                  // 队列 é
                 "\xf0\x9f\x98\x80\xc2\xa0x\xe2\x9c\x93\xe0\xa4\x95",  // U+1F600, U+00A0, ✓ क
                 "\xe2\x80\x93\xe2\x80\xae\xef\xbc\x9f");              // – U+202E ？
  EXPECT_EQ(stopCapture(capture), "sqqueue: \xb6\xd3\xc1\xd0 \xa8\xa6??x??\xa8\x43?\xa3\xbf\n");
  setErrorEncoding(Encoding::Utf8);
}

// A part longer than 160 bytes keeps the whole characters that end within 157 bytes,
// wherever a character of each width lies across that edge.
TEST(ErrorLine, ALongPartIsCutBeforeTheCharacterThatDoesNotFit) {
  setErrorEncoding(Encoding::Utf8);
  for (const std::string character : {"y", "\xc3\xa9", "\xe9\x98\x9f", "\xf0\x9f\x98\x80"}) {
    for (std::size_t lead = 150; lead <= 157; ++lead) {
      std::string part(lead, 'x');
      while (part.size() <= 160) part += character;
      const std::size_t kept = lead + (157 - lead) / character.size() * character.size();
      SCOPED_TRACE(testing::Message() << character.size() << "-byte characters after " << lead);
      Capture capture{};
      startCapture(capture, STDERR_FILENO);
      writeErrorLine(part.c_str());
      EXPECT_EQ(stopCapture(capture), "sqqueue: " + part.substr(0, kept) + "...\n");
    }
  }
  Capture capture{};
  startCapture(capture, STDERR_FILENO);
  writeErrorLine(("\xe4" + std::string(200, '\x80')).c_str());
  EXPECT_EQ(stopCapture(capture), "sqqueue: \xe4\x80\x80" + std::string(154, '?') + "...\n")
      << "U+4000, then a '?' for each byte that begins nothing";
}

// The bytes of count characters of the pattern, from the first'th on, in the encoding.
std::string patternOf(std::size_t first, std::size_t count, Encoding encoding) {
  std::string bytes;
  for (std::size_t i = first; i < first + count; ++i) {
    bytes += static_cast<char>('0' + i % 43);
    if (encoding == Encoding::Utf16) bytes += '\0';
  }
  return bytes;
}

TEST(OutputBuffer, FlushesWhenTheNextUnitNoLongerFits) {
  constexpr std::size_t B = OutputBufferBytes;
  const struct {
    Encoding encoding;
    std::vector<std::size_t> counts;  // characters written at once, one step each
    std::vector<std::size_t> sizes;   // the bytes out after each step
  } cases[] = {
      {Encoding::Gbk, {B - 1, 1, 1}, {0, 0, B}},  // exactly full, then one byte past
      {Encoding::Gbk, {B}, {0}},
      {Encoding::Gbk, {B, B}, {0, B}},
      {Encoding::Gbk, {B - 1, 2}, {0, B - 1}},  // what does not fit waits for the next
      {Encoding::Utf8, {1, B - 1, 1}, {0, 0, B}},
      {Encoding::Utf16, {B / 2 - 1, 1, 1}, {0, 0, B}},  // units of two bytes
      {Encoding::Utf16, {B / 2, 1}, {0, B}},
      {Encoding::Utf16, {B / 2 + 1}, {B}},
  };
  static char pattern[2 * OutputBufferBytes];
  for (std::size_t i = 0; i < sizeof pattern; ++i) pattern[i] = static_cast<char>('0' + i % 43);
  for (const auto& c : cases) {
    Capture capture{};
    startCapture(capture, STDOUT_FILENO);
    setOutputEncoding(c.encoding);
    std::vector<std::size_t> sizes;
    std::size_t written = 0;
    for (const std::size_t count : c.counts) {
      for (std::size_t done = 0; done < count;) {  // writeAscii takes a part at a time
        const std::size_t part = count - done < AsciiSpaceMost ? count - done : AsciiSpaceMost;
        writeAscii(pattern + (written + done) % 43, part);
        done += part;
      }
      written += count;
      sizes.push_back(capturedSize(capture));
    }
    flushOutput();
    setOutputEncoding(Encoding::Gbk);
    const std::string bytes = stopCapture(capture);
    EXPECT_EQ(sizes, c.sizes) << "encoding " << static_cast<int>(c.encoding);
    EXPECT_TRUE(bytes == patternOf(0, written, c.encoding)) << "the bytes, in their order";
  }
}
#endif

}  // namespace
