// ASCII written through the buffer's reserve-and-commit way, as a copy: what tests
// put ahead of the program's own output to place it in the buffer.
#ifndef SQQUEUE_TESTS_WRITE_ASCII_H
#define SQQUEUE_TESTS_WRITE_ASCII_H

#include <cstddef>
#include <cstring>

#include "stream_io.h"

// Appends count characters of ASCII, count at most AsciiSpaceMost, their line ends
// converted.
inline void writeAscii(const char* chars, std::size_t count) {
  char* const room = reserveAscii(count, LineEnds::Convert);
  std::memcpy(room, chars, count);
  commitAscii(room + count);
}

#endif  // SQQUEUE_TESTS_WRITE_ASCII_H
