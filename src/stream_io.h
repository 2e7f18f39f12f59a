// The program's input and output on the platform's own calls: reading standard
// input's bytes, and writing standard output through a buffer of the program's own,
// which goes out when it is full, when the reader is about to wait for input and
// when the program ends, never per text. Every call is checked: EINTR is retried, a
// non-blocking descriptor is waited for, and a failed write ends the program with
// status 1 and one line on standard error.
//
// stream_io.cpp holds what every platform shares: the buffer, the line ends, the
// error lines. stream_io_posix.cpp and stream_io_win.cpp make the platform's calls
// behind stream_io_platform.h; the build compiles one of them.
#ifndef SQQUEUE_STREAM_IO_H
#define SQQUEUE_STREAM_IO_H

#include <cstddef>

#include "encoding.h"
#include "text_encoding.h"

// ---- standard input -----------------------------------------------------------------

// Reads as many bytes as are at hand, up to room, from the descriptor fd, waiting
// while a non-blocking one has nothing yet. Returns the count, 0 at the end of input,
// or -1 after a failed read, with the error number in error.
long readInput(int fd, char* to, std::size_t room, int& error);

// ---- standard output ----------------------------------------------------------------

// The bytes standard output's buffer holds, 64 KiB. Every text, and every run of ASCII
// given to writeAscii at once, is smaller.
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

// Sets the encoding of every text written from now on, and of standard error's lines
// to pipes and files on Windows; GBK until it is set.
void setOutputEncoding(Encoding encoding);

// Appends form e of a text, size[e] bytes at forms + e * stride, where e is the
// output's encoding, each "\n" as the platform's line end.
void writeForm(const char* forms, std::size_t stride, const std::size_t* size);

// Appends the text in the output's encoding.
inline void writeText(const TextRef& text) {
  writeForm(text.forms, text.stride, text.size);
}
template <std::size_t N>
inline void writeText(const Text<N>& text) {
  static_assert(sizeof text.bytes[0] <= OutputBufferBytes, "every text fits the buffer");
  writeForm(text.bytes[0], sizeof text.bytes[0], text.size);
}

// Appends ASCII characters (digits, signs, punctuation) in the output's encoding;
// count is at most OutputBufferBytes.
void writeAscii(const char* chars, std::size_t count);

// Writes out everything buffered; a write that fails ends the program (status 1).
void flushOutput();

// ---- standard error -----------------------------------------------------------------

// Writes one line to standard error: "sqqueue: ", the parts, and a line end. Control
// characters in the parts are shown as '?', so that it stays one line, and a part
// longer than 160 bytes is cut at a UTF-8 character's start and marked with "...".
void writeErrorLine(const char* first, const char* second = "", const char* third = "");

// Ends the program at once with status 1, after "sqqueue: what: reason" on standard
// error. Nothing buffered for standard output is written.
[[noreturn]] void failWith(const char* what, const char* reason);

// The system's words for the error number of a failed C library call.
const char* reasonOf(int error);

#endif  // SQQUEUE_STREAM_IO_H
