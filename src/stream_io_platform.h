// A platform brings three things: its calls under the input and output layer
// (stream_io_posix.cpp, stream_io_win.cpp), declared here; its entry point
// (main_posix.cpp, main_win.cpp); and its compile-time answers (platform.h). The calls
// are standard input's reads and mode, for the input stream (input_stream.cpp), and the
// writes of standard output and standard error, for stream_io.cpp, besides what
// user_locale.h and stream_io.h (reasonOf) declare for the whole program. The
// platform's files make the calls and report; the shared code decides what to do
// about a failure, and about a mode.
#ifndef SQQUEUE_STREAM_IO_PLATFORM_H
#define SQQUEUE_STREAM_IO_PLATFORM_H

#include <cstddef>

#include "output_encoding.h"

// ---- standard input -----------------------------------------------------------------

// Reads as many bytes as are at hand, up to room, from the descriptor fd, waiting
// while a non-blocking one has nothing yet. Returns the count, 0 at the end of input,
// or -1 after a failed read, with the error number in error.
long readInput(int fd, char* to, std::size_t room, int& error);

// Windows: puts the descriptor in binary mode for good, unless it is a console or
// another character device, which keeps its mode and is read as it always has been.
// Returns whether the descriptor had text mode before, in which the C runtime would
// have ended the input at a Ctrl+Z. Elsewhere returns false: Unix has no modes.
bool leaveTextMode(int fd);

// ---- standard output and standard error ---------------------------------------------

// Writes every byte to standard output, a form of encoding (for UTF-16, whole
// little-endian units, to a console). Returns nullptr, or the system's words for why
// it failed.
const char* writeStandardOutput(const char* bytes, std::size_t size, Encoding encoding);

constexpr std::size_t ErrorPartLimit = 160;  // bytes of one part of an error line

// The longest error line: the prefix, three parts and the line end.
constexpr std::size_t ErrorLineBytes = sizeof "sqqueue: " + 3 * ErrorPartLimit + sizeof "\r\n";

// Writes the UTF-8 line, of at most ErrorLineBytes, to standard error as far as it
// goes: there is nowhere left to report a failure of its own. A Windows console gets
// its characters; anything else gets them in bytesEncoding, GBK or UTF-8, a character
// that GBK lacks as '?'.
void writeStandardError(const char* line, std::size_t size, Encoding bytesEncoding);

// ---- colour -------------------------------------------------------------------------

// Whether standard output is a terminal that obeys the colours of the ring view: on
// Unix a terminal; on Windows a console, once its virtual-terminal mode is on, which
// this switches on: false where the console refuses it.
bool standardOutputTakesColour();

#endif  // SQQUEUE_STREAM_IO_PLATFORM_H
