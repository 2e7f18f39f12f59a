// The program's output on the platform's own calls: standard output written through
// a buffer of the program's own, which goes out when it is full, when the menu is
// about to wait for input (the input stream's hook, input_stream.h) and when the
// program ends, never per text. Every call is checked: EINTR is retried, a
// non-blocking descriptor is waited for, and a failed write ends the program with
// status 1 and one line on standard error.
//
// stream_io.cpp holds what every platform shares: the buffer, the line ends, the
// error lines. stream_io_posix.cpp and stream_io_win.cpp make the platform's calls
// behind stream_io_platform.h; the build compiles one of them.
#ifndef SQQUEUE_STREAM_IO_H
#define SQQUEUE_STREAM_IO_H

#include <cstddef>
#include <cstring>
#include <utility>
// SSE2's own moves where the processor has them: every x86-64 one. ARM64EC, which
// defines _M_X64 too, only emulates them.
#if (defined(__SSE2__) || defined(_M_X64)) && !defined(_M_ARM64EC)
#define SQQUEUE_SSE2_MOVES 1
#include <emmintrin.h>
#endif

#include "encoding.h"
#include "text_encoding.h"

// ---- standard output ----------------------------------------------------------------

// The bytes standard output's buffer holds, 64 KiB. Every text is smaller, and ASCII
// goes in at most AsciiSpaceMost characters at once.
constexpr std::size_t OutputBufferBytes = 65536;

// The encoding of standard output. A Windows console always gets UTF-16, the
// characters themselves. Otherwise named, the encoding the command line names, if
// any; else for a Unix terminal UTF-8, or GBK when the locale's character set is of
// the GB family; GBK for everything else (pipes and files), byte for byte what
// scripts compare. Text for people rather than for scripts (forPeople: the help, the
// version) follows the locale on Unix wherever it goes.
Encoding encodingOfStandardOutput(bool forPeople, const Encoding* named);

// Whether a locale's character set of this name (nl_langinfo's CODESET) takes GBK
// bytes: GBK, GB2312, GB18030, EUC-CN or CP936, in any case.
bool isGbFamily(const char* codeset);

// Sets the encoding of every text written from now on; GBK until it is set.
void setOutputEncoding(Encoding encoding);

// The encoding of standard error's lines where it takes bytes, when the command line
// names none: for a Unix terminal the locale's, as for the help (UTF-8, or GBK for the
// GB family), else UTF-8, as logs take it; on Windows GBK. A Windows console gets the
// characters themselves.
Encoding defaultErrorEncoding();

// Sets the encoding of standard error's lines: the one the command line names,
// whatever standard output is. Until it is set, the first line finds the default, so
// that a run that writes no error line never reads the locale.
void setErrorEncoding(Encoding encoding);

// Whether the reader's language is Chinese: on Unix the first of LC_ALL, LC_MESSAGES
// and LANG that is set and not empty names a zh locale, as GNU programs read them; on
// Windows the user's language of the interface is Chinese.
bool readerReadsChinese();

// Writes out everything buffered; a write that fails ends the program (status 1).
void flushOutput();

// Standard output's buffer, constant-initialised: no code runs to set it up. Only the
// writer's functions, here and in stream_io.cpp, touch it.
struct OutputBuffer {
  Encoding encoding;                                // the form of every text written
  std::size_t used;                                 // bytes waiting in bytes
  std::size_t asciiAt;                              // where asciiSpace's ASCII was put
  alignas(char16_t) char bytes[OutputBufferBytes];  // what waits to be written
};
extern OutputBuffer outputBuffer;

// The encoding set by setOutputEncoding.
inline Encoding outputEncoding() {
  return outputBuffer.encoding;
}

// The ways into the buffer: a text (writeText, or writeTextIn where the text and the
// encoding are constants), and ASCII put straight in (asciiSpace, takeAsciiTo). A
// text's bytes go in as they are: its line ends are the platform's.

namespace stream_io_detail {

// Appends the bytes, flushing first when they do not fit what is left; size is at most
// OutputBufferBytes.
void appendBytes(const char* bytes, std::size_t size);

}  // namespace stream_io_detail

// Appends the text in the output's encoding.
inline void writeText(const TextRef& text) {
  const auto form = static_cast<std::size_t>(outputBuffer.encoding);
  stream_io_detail::appendBytes(text.forms + form * text.stride, text.size[form]);
}
template <std::size_t N>
inline void writeText(const Text<N>& text) {
  static_assert(sizeof text.bytes[0] <= OutputBufferBytes, "every text fits the buffer");
  writeText(refOf(text));
}

namespace stream_io_detail {

// Copies 16 bytes, one load and one store. With SSE2 the load is SSE2's own: a copy
// of 16 bytes of a constant text is otherwise free to become two 8-byte immediates
// and two stores, and MinGW's g++ makes it that, twice the instructions. The moves
// take any alignment.
inline void copy16(char* to, const char* from) {
#ifdef SQQUEUE_SSE2_MOVES
  _mm_storeu_si128(static_cast<__m128i*>(static_cast<void*>(to)),
                   _mm_loadu_si128(static_cast<const __m128i*>(static_cast<const void*>(from))));
#else
  std::memcpy(to, from, 16);
#endif
}

// Copies 16 * sizeof...(I) bytes in moves of 16; with no block, nothing.
template <std::size_t... I>
inline void copyBlocks([[maybe_unused]] char* to, [[maybe_unused]] const char* from,
                       std::index_sequence<I...> /*blocks*/) {
  (copy16(to + 16 * I, from + 16 * I), ...);
}

// Copies Count bytes, a count known to the compiler, in moves of 16 bytes, the last
// of which ends with the last byte and may overlap the one before it. A compiler may
// make a long copy of a constant size one string instruction, which costs a step for
// every byte; these moves cost one for every 16.
template <std::size_t Count>
inline void copyConstant(char* to, const char* from) {
  if constexpr (Count < 16) {
    std::memcpy(to, from, Count);
  } else {
    copyBlocks(to, from, std::make_index_sequence<(Count - 1) / 16>{});
    copy16(to + Count - 16, from + Count - 16);
  }
}

}  // namespace stream_io_detail

// Appends form E of the text T, a constant of static storage, where E is the output's
// encoding: with both known to the compiler, the copy is of a constant size.
template <Encoding E, const auto& T>
inline void writeTextIn() {
  constexpr auto form = static_cast<std::size_t>(E);
  constexpr std::size_t count = T.size[form];
  static_assert(count <= OutputBufferBytes, "every text fits the buffer");
  if (outputBuffer.used > sizeof outputBuffer.bytes - count) {  // a constant to compare with
    stream_io_detail::appendBytes(T.bytes[form], count);
  } else {
    stream_io_detail::copyConstant<count>(outputBuffer.bytes + outputBuffer.used, T.bytes[form]);
    outputBuffer.used += count;
  }
}

// Whether ASCII put straight into the buffer may hold a line end ("\n"), which
// becomes CR LF where lines end so, or holds none (a number, the listing's elements).
enum class LineEnds { Some, None };

// The bytes of output that one ASCII character may take: 1 as it is; 2 for UTF-16,
// or where "\n" becomes CR LF and the characters may hold one; 4 for both.
inline std::size_t asciiGrowth(LineEnds lineEnds) {
  const std::size_t lineEnd = LineEndIsCrLf && lineEnds == LineEnds::Some ? 2 : 1;
  return outputBuffer.encoding == Encoding::Utf16 ? 2 * lineEnd : lineEnd;
}

// The most ASCII that asciiSpace gives room for at once.
constexpr std::size_t AsciiSpaceMost = OutputBufferBytes / 4;

// Where count characters of ASCII (digits, signs, punctuation, and line ends as
// lineEnds says) may be put straight into the buffer, flushing first when growth times
// count bytes would not fit what is left, which may be sooner than their output needs;
// count is at most AsciiSpaceMost. They are appended once takeAsciiTo is given their
// end, and nothing else may be written before it: as they are, or converted in place
// to the encoding and the line ends, for which they are put as far on as their growth
// needs, so that the conversion, from the first character on, never writes over one it
// has yet to read. With LineEnds::None, a "\n" among them would break that.
inline char* asciiSpace(std::size_t count, LineEnds lineEnds) {
  const std::size_t growth = asciiGrowth(lineEnds);
  if (outputBuffer.used + growth * count > sizeof outputBuffer.bytes) flushOutput();
  outputBuffer.asciiAt = outputBuffer.used + (growth - 1) * count;
  return outputBuffer.bytes + outputBuffer.asciiAt;
}

namespace stream_io_detail {

// takeAsciiTo where the characters are converted.
void convertAsciiTo(const char* end);

}  // namespace stream_io_detail

// Appends the ASCII put at asciiSpace's answer, up to end: as it is unless it grows.
// Only UTF-16 always does; bytes grow where lines end with CR LF, and only ASCII that
// may hold a line end, which asciiSpace put further on than the buffer's end.
inline void takeAsciiTo(const char* end) {
  const bool asItIs = outputBuffer.encoding != Encoding::Utf16 &&
                      (!LineEndIsCrLf || outputBuffer.asciiAt == outputBuffer.used);
  if (asItIs) {
    outputBuffer.used = static_cast<std::size_t>(end - outputBuffer.bytes);
  } else {
    stream_io_detail::convertAsciiTo(end);
  }
}

// Appends count characters of ASCII, count at most AsciiSpaceMost: copied to
// asciiSpace.
inline void writeAscii(const char* chars, std::size_t count) {
  char* const space = asciiSpace(count, LineEnds::Some);
  std::memcpy(space, chars, count);
  takeAsciiTo(space + count);
}

// ---- standard error -----------------------------------------------------------------

// Writes one line to standard error: "sqqueue: ", the parts, and a line end. The parts
// are taken as UTF-8: a control character (C0, DEL, C1), a mark or embedding of text
// direction, a line or paragraph separator, and each byte that is not part of a
// well-formed character is shown as '?', so that the line stays one line, in its
// order, and nothing in it reaches a terminal as a command; a part longer than 160 bytes is cut
// before the character that does not fit and marked with "...".
void writeErrorLine(const char* first, const char* second = "", const char* third = "");

// Ends the program at once with status 1, after "sqqueue: what: reason" on standard
// error. Nothing buffered for standard output is written.
[[noreturn]] void failWith(const char* what, const char* reason);

// The system's words for the error number of a failed C library call.
const char* reasonOf(int error);

#endif  // SQQUEUE_STREAM_IO_H
