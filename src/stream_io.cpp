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

// ---- the buffer of standard output -------------------------------------------------

OutputBuffer outputBuffer{Encoding::Gbk, 0, {}};

void setOutputEncoding(Encoding encoding) {
  outputBuffer.encoding = encoding;
}

// The encoding of standard error's lines to pipes and files, where the platform
// chooses one.
static Encoding errorEncoding = Encoding::Gbk;

void setErrorEncoding(Encoding encoding) {
  errorEncoding = encoding;
}

void flushOutput() {
  const char* const reason =
      writeStandardOutput(outputBuffer.bytes, outputBuffer.used, outputBuffer.encoding);
  if (reason != nullptr) failWith("cannot write standard output", reason);
  outputBuffer.used = 0;
}

// Appends the bytes as they are, flushing first when they do not fit what is left:
// no text or run of ASCII is larger than the whole buffer.
static void appendBytes(const char* bytes, std::size_t size) {
  if (size > sizeof outputBuffer.bytes - outputBuffer.used) flushOutput();
  std::memcpy(outputBuffer.bytes + outputBuffer.used, bytes, size);
  outputBuffer.used += size;
}

// The bytes of one code unit of the output's encoding: 2 for UTF-16, else 1.
static std::size_t unitWidth() {
  return outputBuffer.encoding == Encoding::Utf16 ? 2 : 1;
}

// Appends one code unit (a byte, or a UTF-16 unit), flushing first when it would not
// fit, and a "\n" as CR LF where that is the line end. In GBK no trail byte is a line
// feed, so GBK too can be taken a byte at a time.
static void putUnit(unsigned unit, std::size_t width) {
  if constexpr (LineEndIsCrLf) {
    if (unit == '\n') putUnit('\r', width);
  }
  if (outputBuffer.used + width > sizeof outputBuffer.bytes) flushOutput();
  outputBuffer.bytes[outputBuffer.used++] = static_cast<char>(unit & 0xFFU);
  if (width == 2) outputBuffer.bytes[outputBuffer.used++] = static_cast<char>(unit >> 8U);
}

void writeForm(const char* forms, std::size_t stride, const std::size_t* size) {
  const auto form = static_cast<std::size_t>(outputBuffer.encoding);
  writeFormBytes(forms + form * stride, size[form]);
}

void writeFormBytes(const char* bytes, std::size_t size) {
  if constexpr (!LineEndIsCrLf) {
    appendBytes(bytes, size);
  } else {
    const std::size_t width = unitWidth();
    for (std::size_t i = 0; i + width <= size; i += width) {
      unsigned unit = static_cast<unsigned char>(bytes[i]);
      if (width == 2) unit |= static_cast<unsigned>(static_cast<unsigned char>(bytes[i + 1])) << 8U;
      putUnit(unit, width);
    }
  }
}

void writeAscii(const char* chars, std::size_t count) {
  const std::size_t width = unitWidth();
  if constexpr (!LineEndIsCrLf) {
    if (width == 1) {
      appendBytes(chars, count);
      return;
    }
  }
  for (std::size_t i = 0; i < count; ++i) putUnit(static_cast<unsigned char>(chars[i]), width);
}

// ---- standard error -----------------------------------------------------------------

// Appends part to line at length, control characters shown as '?', so that it stays
// one line. A part longer than ErrorPartLimit is cut before a UTF-8 character that
// does not fit and marked with "...". Returns the new length.
static std::size_t appendPart(char* line, std::size_t length, const char* part) {
  std::size_t size = std::strlen(part);
  const bool cut = size > ErrorPartLimit;
  if (cut) {
    size = ErrorPartLimit - 3;
    while (size > 0 && (static_cast<unsigned char>(part[size]) & 0xC0U) == 0x80U) --size;
  }
  for (std::size_t i = 0; i < size; ++i) {
    const auto c = static_cast<unsigned char>(part[i]);
    line[length++] = c < 0x20 || c == 0x7F ? '?' : part[i];
  }
  if (cut) {
    for (int k = 0; k < 3; ++k) line[length++] = '.';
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
  writeStandardError(line, length, errorEncoding);
}

void failWith(const char* what, const char* reason) {
  writeErrorLine(what, ": ", reason);
  std::exit(1);
}

// ---- the locale's character set -----------------------------------------------------

bool isGbFamily(const char* codeset) {
  constexpr std::string_view names[] = {"GBK", "GB2312", "GB18030", "EUC-CN", "CP936"};
  return std::any_of(std::begin(names), std::end(names), [codeset](std::string_view name) {
    return equalsIgnoringCase(codeset, name);
  });
}
