// What each platform's file (stream_io_posix.cpp, stream_io_win.cpp) gives the shared
// part of the input and output layer, besides the calls stream_io.h declares for the
// whole program (readInput, encodingOfStandardOutput, reasonOf). The platform files
// make the calls and report; the shared part decides what to do about a failure.
#ifndef SQQUEUE_STREAM_IO_PLATFORM_H
#define SQQUEUE_STREAM_IO_PLATFORM_H

#include <cstddef>

#include "encoding.h"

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

#endif  // SQQUEUE_STREAM_IO_PLATFORM_H
