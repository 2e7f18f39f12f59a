// Reading one decimal integer at a time from a file descriptor, with the rules of a
// scanf "%d" conversion: white space is skipped, an optional sign and decimal digits
// follow, and the read stops before the first character that cannot continue the
// number, which stays in the input for the next read.
//
// The reader keeps its own buffer, so memory stays bounded whatever the input. Before
// it asks the operating system for more bytes it flushes standard output, so that
// every prompt written so far is out while the program waits; while input is already
// at hand nothing is flushed. Once the input has ended, or failed, it is never read
// again.
#ifndef SQQUEUE_NUMBER_READER_H
#define SQQUEUE_NUMBER_READER_H

#include <cstddef>
#include <cstdint>

#include "utf16_input.h"

enum class ReadResult {
  Number,      // a value was read and stored
  EndOfInput,  // the input ended, or failed (see InputBuffer::error), before a number
  NotNumber,   // the next character cannot begin a number, or a sign has no digit after it
  OutOfRange,  // the digits' value does not fit in 32 bits; the digits are consumed
};

constexpr std::size_t InputBufferBytes = 65536;  // 64 KiB, a full pipe

struct InputBuffer {
  int fd;                        // descriptor the bytes come from
  std::size_t next;              // index in bytes of the next unread byte
  std::size_t end;               // index in bytes one past the last byte read ahead
  bool ended;                    // the descriptor reported the end of input or an error
  int error;                     // the error number of a failed read; 0 if none failed
  Utf16Decoder utf16{};          // UTF-16 input, after its byte-order mark; else bytes
  char bytes[InputBufferBytes];  // bytes read ahead from fd
};

// The reader of standard input, the only one the program uses.
InputBuffer& standardInput();

// Reads one number into value. Returns ReadResult::Number and sets value, or returns
// another result and leaves value unchanged. On NotNumber a sign is consumed, the
// character that stopped the read is not.
ReadResult readNumber(InputBuffer& in, std::int32_t& value);

// Skips a UTF-8 byte-order mark (EF BB BF) at the very start of the input, as Notepad
// writes one, when the first read brings all of it; called once, before the first
// number is read. Anywhere else those bytes are input like any other. A UTF-16 mark
// (FF FE or FE FF) there is skipped too, and the input is decoded from then on (see
// utf16_input.h), its units split across reads as they come.
void skipByteOrderMark(InputBuffer& in);

// Discards the input through the next line feed or carriage return, whichever comes
// first, or to the end of input. Of a CR LF the LF stays, and reads as white space.
void discardLine(InputBuffer& in);

#endif  // SQQUEUE_NUMBER_READER_H
