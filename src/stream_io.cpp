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
#include "colour.h"
#include "invisible_table.h"
#include "stream_io_platform.h"
#include "texts.h"
#include "user_locale.h"
#include "utf8.h"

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

// Whether a terminal may obey the character, show it as nothing, or show the line
// around it otherwise than it stands (invisible_table.h).
static bool changesTheLine(char32_t c) {
  for (const InvisibleRange& range : InvisibleRanges) {
    if (c < range.first) return false;
    if (c <= range.last) return true;
  }
  return false;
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

// ---- colour -------------------------------------------------------------------------

bool colourShown(ColourWhen when) {
  if (when == ColourWhen::Never) return false;
  if (when == ColourWhen::Always) {
    standardOutputTakesColour();  // a Windows console told to obey them, where it will
    return true;
  }
  const char* const noColour = std::getenv("NO_COLOR");
  if (noColour != nullptr && noColour[0] != '\0') return false;
  const char* const term = std::getenv("TERM");
  if (term != nullptr && std::string_view(term) == "dumb") return false;
  return standardOutputTakesColour();
}

// ---- the locale's character set -----------------------------------------------------

bool isGbFamily(const char* codeset) {
  constexpr std::string_view names[] = {"GBK", "GB2312", "GB18030", "EUC-CN", "CP936"};
  return std::any_of(std::begin(names), std::end(names), [codeset](std::string_view name) {
    return equalsIgnoringCase(codeset, name);
  });
}

bool localeNameSaysUtf8(const char* name) {
  const std::string_view locale = name;
  if (locale.empty() || locale == "C" || locale == "POSIX") return true;
  const std::size_t dot = locale.find('.');
  if (dot == std::string_view::npos) return false;
  const std::size_t end = std::min(locale.find('@', dot), locale.size());
  const std::string_view set(locale.data() + dot + 1, end - dot - 1);
  return equalsIgnoringCase(set, "UTF-8") || equalsIgnoringCase(set, "UTF8");
}
