// The program's output on the platform's own calls. Standard output goes through a
// buffer of the program's own, which goes out when it is full, when the menu is about
// to wait for input (the input stream's hook, input_stream.h) and when the program
// ends, never per text. Every call is checked. EINTR is retried, and a non-blocking
// descriptor is waited for. A failed write, or three in a row that take nothing, ends
// the program with status 1 and one line on standard error.
//
// stream_io.cpp holds what every platform shares: the buffer, the line ends, the
// error lines. stream_io_posix.cpp and stream_io_win.cpp make the platform's calls
// behind stream_io_platform.h; the build compiles one of them.
#ifndef SQQUEUE_STREAM_IO_H
#define SQQUEUE_STREAM_IO_H

#include <cstddef>

#include "copies.h"
#include "encode_text.h"
#include "output_encoding.h"
#include "user_locale.h"

// ---- standard output ----------------------------------------------------------------

// The bytes standard output's buffer holds, 64 KiB. Every text is smaller, and ASCII
// goes in at most AsciiSpaceMost characters at once.
constexpr std::size_t OutputBufferBytes = 65536;

// Sets the encoding of every text written from now on; GBK until it is set.
void setOutputEncoding(Encoding encoding);

// Sets the encoding of standard error's lines: the one the command line names,
// whatever standard output is. Until it is set, the first line finds the default, so
// that a run that writes no error line never reads the locale.
void setErrorEncoding(Encoding encoding);

// Writes out everything buffered; a write that fails ends the program (status 1).
void flushOutput();

// Standard output's buffer, constant-initialised: no code runs to set it up. Only the
// writer's functions, here and in stream_io.cpp, touch it.
struct OutputBuffer {
  Encoding encoding;                                // the form of every text written
  std::size_t used;                                 // bytes waiting in bytes
  std::size_t asciiAt;                              // where reserveAscii's room begins
  alignas(char16_t) char bytes[OutputBufferBytes];  // what waits to be written
};
extern OutputBuffer outputBuffer;

// The encoding set by setOutputEncoding.
inline Encoding outputEncoding() {
  return outputBuffer.encoding;
}

// The two ways into the buffer. A text goes in as its bytes in the output's encoding,
// with the platform's line ends already (writeText). ASCII is put by the caller
// straight into room that the buffer reserves for it, then committed; it grows in
// place to UTF-16, and to CR LF line ends, where the output takes them (reserveAscii,
// commitAscii).

namespace stream_io_detail {

// Appends the bytes, flushing first when they do not fit what is left; size is at most
// OutputBufferBytes.
void appendBytes(const char* bytes, std::size_t size);

}  // namespace stream_io_detail

// ---- texts --------------------------------------------------------------------------

// Appends form E of the text T, a constant of static storage, where E is the output's
// encoding: with both known to the compiler, the copy is of a constant size.
template <Encoding E, const auto& T>
inline void writeText() {
  constexpr auto form = static_cast<std::size_t>(E);
  constexpr std::size_t count = T.size[form];
  static_assert(count <= OutputBufferBytes, "every text fits the buffer");
  if (outputBuffer.used > sizeof outputBuffer.bytes - count) {  // a constant to compare with
    stream_io_detail::appendBytes(T.bytes[form], count);
  } else {
    copyConstant<count>(outputBuffer.bytes + outputBuffer.used, T.bytes[form]);
    outputBuffer.used += count;
  }
}

// Appends the text T in the output's encoding, whichever it is: for the few texts
// written outside the menu loop, which is compiled for each encoding.
template <const auto& T>
inline void writeText() {
  switch (outputEncoding()) {
    case Encoding::Gbk: writeText<Encoding::Gbk, T>(); break;
    case Encoding::Utf8: writeText<Encoding::Utf8, T>(); break;
    case Encoding::Utf16: writeText<Encoding::Utf16, T>(); break;
  }
}

// ---- ASCII --------------------------------------------------------------------------

// What the line ends of ASCII put straight into the buffer need: Convert, where a
// "\n" among the characters is to become the platform's line end; AsWritten, where
// they hold no "\n" (a number, the listing's elements), or, for output in bytes,
// hold line ends in the platform's form already.
enum class LineEnds { Convert, AsWritten };

// The bytes of output that one ASCII character may take: 1 as it is; 2 for UTF-16,
// or where "\n" becomes CR LF and is to be converted; 4 for both.
inline std::size_t asciiGrowth(LineEnds lineEnds) {
  const std::size_t lineEnd = LineEndIsCrLf && lineEnds == LineEnds::Convert ? 2 : 1;
  return outputBuffer.encoding == Encoding::Utf16 ? 2 * lineEnd : lineEnd;
}

// The most ASCII that reserveAscii gives room for at once.
constexpr std::size_t AsciiSpaceMost = OutputBufferBytes / 4;

// Reserves room for count characters of ASCII, count at most AsciiSpaceMost, and
// returns where the caller puts them; commitAscii then appends them, and nothing else
// may be written before it. The room is for their output, growth included: the buffer
// is flushed first when it would not fit. Where they will grow, they are put as far
// on as their growth needs, so that converting them in place, from the first
// character on, never writes over one not yet read.
inline char* reserveAscii(std::size_t count, LineEnds lineEnds) {
  const std::size_t growth = asciiGrowth(lineEnds);
  if (outputBuffer.used + growth * count > sizeof outputBuffer.bytes) flushOutput();
  outputBuffer.asciiAt = outputBuffer.used + (growth - 1) * count;
  return outputBuffer.bytes + outputBuffer.asciiAt;
}

namespace stream_io_detail {

// commitAscii where the characters grow: converted in place, down to the buffer's end.
void convertAsciiTo(const char* end);

}  // namespace stream_io_detail

// Appends the ASCII put at reserveAscii's answer, up to end: as it is where it does
// not grow. UTF-16 always grows; bytes only where lines end with CR LF and the line
// ends are to be converted, which is where reserveAscii put them further on.
inline void commitAscii(const char* end) {
  const bool asItIs = outputBuffer.encoding != Encoding::Utf16 &&
                      (!LineEndIsCrLf || outputBuffer.asciiAt == outputBuffer.used);
  if (asItIs) {
    outputBuffer.used = static_cast<std::size_t>(end - outputBuffer.bytes);
  } else {
    stream_io_detail::convertAsciiTo(end);
  }
}

// ---- standard error -----------------------------------------------------------------

// Writes one line to standard error: "sqqueue: ", the parts, and a line end. The parts
// are taken as UTF-8. Each of these shows as '?': a control character (C0, DEL, C1), a
// format character (the invisible ones, marks and embeddings of text direction among
// them), a line or paragraph separator, and a byte that is not part of a well-formed
// character. So the line stays one line, in its order, everything in it is seen, and
// nothing in it reaches a terminal as a command. A part longer than 160 bytes is
// cut before the character that does not fit, and marked with "...".
void writeErrorLine(const char* first, const char* second = "", const char* third = "");

// Sets the language of the lines of a failed read or write; English until it is set.
void setErrorLanguage(Language language);

// The language set by setErrorLanguage, which the system's reasons follow where the
// platform can ask for them in it (reasonOf).
Language errorLanguage();

// What failed, for the line that failWith writes.
enum class Failure {
  ReadInput,    // standard input could not be read
  WriteOutput,  // standard output could not be written
};

// Ends the program at once with status 1, after "sqqueue: what failed: reason" on
// standard error, in the language set. Nothing buffered for standard output is written.
[[noreturn]] void failWith(Failure failure, const char* reason);

// The system's words for the error number of a failed C library call: on Unix in the
// language set when the locale's messages are in it, else as the C locale has them.
const char* reasonOf(int error);

#endif  // SQQUEUE_STREAM_IO_H
