// The shared part of the input and output layer: standard output's buffer and its
// line ends, and the lines of standard error. The platform's calls are in
// stream_io_posix.cpp or stream_io_win.cpp.
#include "stream_io.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string_view>

#include "ascii.h"
#include "stream_io_platform.h"
#include "texts.h"
#include "user_locale.h"

// ---- the buffer of standard output -------------------------------------------------

OutputBuffer outputBuffer{Encoding::Gbk, 0, 0, {}};

void setOutputEncoding(Encoding encoding) {
  outputBuffer.encoding = encoding;
}

// The encoding of standard error's lines to pipes, files and Unix terminals, once set.
static Encoding errorEncoding = Encoding::Gbk;
static bool errorEncodingSet = false;

void setErrorEncoding(Encoding encoding) {
  errorEncoding = encoding;
  errorEncodingSet = true;
}

void flushOutput() {
  const char* const reason =
      writeStandardOutput(outputBuffer.bytes, outputBuffer.used, outputBuffer.encoding);
  if (reason != nullptr) failWith(Failure::WriteOutput, reason);
  outputBuffer.used = 0;
}

// No text or run of ASCII is larger than the whole buffer.
void stream_io_detail::appendBytes(const char* bytes, std::size_t size) {
  if (size > sizeof outputBuffer.bytes - outputBuffer.used) flushOutput();
  std::memcpy(outputBuffer.bytes + outputBuffer.used, bytes, size);
  outputBuffer.used += size;
}

// Converts the ASCII from asciiAt to end down to used, a character at a time for
// UTF-16 (a unit each, a line end CR LF where that is the line end), and for bytes in
// runs moved down between the line ends that become CR LF.
void stream_io_detail::convertAsciiTo(const char* end) {
  const char* from = outputBuffer.bytes + outputBuffer.asciiAt;
  char* to = outputBuffer.bytes + outputBuffer.used;
  if (outputBuffer.encoding == Encoding::Utf16) {
    for (; from < end; ++from) {
      if (LineEndIsCrLf && *from == '\n') {
        *to++ = '\r';
        *to++ = '\0';
      }
      *to++ = *from;
      *to++ = '\0';
    }
  } else {
    while (from < end) {
      const auto* lineEnd =
          static_cast<const char*>(std::memchr(from, '\n', static_cast<std::size_t>(end - from)));
      const char* const runEnd = lineEnd != nullptr ? lineEnd : end;
      std::memmove(to, from, static_cast<std::size_t>(runEnd - from));
      to += runEnd - from;
      from = runEnd;
      if (from < end) {
        *to++ = '\r';
        *to++ = '\n';
        ++from;
      }
    }
  }
  outputBuffer.used = static_cast<std::size_t>(to - outputBuffer.bytes);
}

// ---- standard error -----------------------------------------------------------------

// The bytes of the well-formed UTF-8 character that begins at p, before end: 1 to 4;
// 0 where no character begins, as at a byte that cannot lead, an overlong form, a
// surrogate or a sequence cut short. The ranges of each second byte are Unicode's.
static std::size_t utf8Length(const unsigned char* p, const unsigned char* end) {
  const unsigned lead = p[0];
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned low = 0x80;  // the range of the second byte
  unsigned high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    low = lead == 0xE0 ? 0xA0 : 0x80;
    high = lead == 0xED ? 0x9F : 0xBF;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    low = lead == 0xF0 ? 0x90 : 0x80;
    high = lead == 0xF4 ? 0x8F : 0xBF;
  }
  if (length == 0 || static_cast<std::size_t>(end - p) < length) return 0;
  if (p[1] < low || p[1] > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if (p[k] < 0x80 || p[k] > 0xBF) return 0;
  }
  return length;
}

// The code point of the well-formed character of length bytes at p.
static char32_t codePointOf(const unsigned char* p, std::size_t length) {
  constexpr unsigned leadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t c = p[0] & leadBits[length];
  for (std::size_t k = 1; k < length; ++k) c = (c << 6U) | (p[k] & 0x3FU);
  return c;
}

// Whether a terminal may obey the character rather than show it, or show the line
// around it otherwise than it stands: the controls (C0, DEL, C1), the marks and
// embeddings that reorder text by direction, and the line and paragraph separators,
// at which a log viewer starts a new line.
static bool changesTheLine(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
         (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// Appends part to line at length as printable UTF-8, so that it stays one line and no
// byte of it reaches a terminal raw: a character that changes the line is shown as
// one '?', and so is each byte that begins no well-formed character. A part that
// would take more than ErrorPartLimit bytes is cut after the last character that
// leaves room for "...", which marks it. Returns the new length.
static std::size_t appendPart(char* line, std::size_t length, const char* part) {
  const auto* p = reinterpret_cast<const unsigned char*>(part);
  const unsigned char* const end = p + std::strlen(part);
  const std::size_t start = length;
  std::size_t cut = length;  // where a cut falls: after the last character that leaves room
  while (p < end) {
    const std::size_t size = utf8Length(p, end);
    const bool shown = size > 0 && !changesTheLine(codePointOf(p, size));
    const std::size_t out = shown ? size : 1;
    if (length + out - start > ErrorPartLimit) {
      length = cut;
      for (int k = 0; k < 3; ++k) line[length++] = '.';
      return length;
    }
    if (shown) {
      std::memcpy(line + length, p, size);
    } else {
      line[length] = '?';
    }
    length += out;
    if (length - start <= ErrorPartLimit - 3) cut = length;
    p += size > 0 ? size : 1;
  }
  return length;
}

void writeErrorLine(const char* first, const char* second, const char* third) {
  char line[ErrorLineBytes];
  std::size_t length = appendPart(line, 0, "sqqueue: ");
  length = appendPart(line, length, first);
  length = appendPart(line, length, second);
  length = appendPart(line, length, third);
  if constexpr (LineEndIsCrLf) line[length++] = '\r';
  line[length++] = '\n';
  if (!errorEncodingSet) setErrorEncoding(defaultErrorEncoding());
  writeStandardError(line, length, errorEncoding);
}

static Language errorLanguageSet = Language::English;

void setErrorLanguage(Language language) {
  errorLanguageSet = language;
}

Language errorLanguage() {
  return errorLanguageSet;
}

void failWith(Failure failure, const char* reason) {
  const FailureWords& w =
      errorLanguageSet == Language::Chinese ? ChineseFailureWords : EnglishFailureWords;
  writeErrorLine(failure == Failure::ReadInput ? w.readInput : w.writeOutput, w.beforeReason,
                 reason);
  std::exit(1);
}

// ---- the locale's character set -----------------------------------------------------

bool isGbFamily(const char* codeset) {
  constexpr std::string_view names[] = {"GBK", "GB2312", "GB18030", "EUC-CN", "CP936"};
  return std::any_of(std::begin(names), std::end(names), [codeset](std::string_view name) {
    return equalsIgnoringCase(codeset, name);
  });
}
