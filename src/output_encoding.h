// The encodings the program writes its texts in.
#ifndef SQQUEUE_OUTPUT_ENCODING_H
#define SQQUEUE_OUTPUT_ENCODING_H

#include <cstddef>

#include "platform.h"

enum class Encoding : unsigned char {
  Gbk,    // GBK bytes, as over every pipe and file
  Utf8,   // UTF-8 bytes, for UTF-8 terminals
  Utf16,  // UTF-16LE code units, for Windows consoles
};
constexpr std::size_t EncodingCount = 3;

// Every text holds the platform's line ends (LineEndIsCrLf) from the compiler on: made
// as each text is written, they cost a pass some seven times its instructions
// (bench/README.md).

#endif  // SQQUEUE_OUTPUT_ENCODING_H
