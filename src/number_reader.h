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

// The bytes after the input's own in the buffer: the NUL that ends what was read, and
// room for copies of a fixed size that begin inside a number and run past its end.
constexpr std::size_t InputSlackBytes = 16;

// Once anything has been read, bytes[end] is a NUL: the reader's scanning loops stop
// there, or at any byte that cannot go on with what they scan, without a bound to test
// on every byte. A NUL that is input stops them too, and is told apart by where it is.
struct InputBuffer {
  int fd;                                          // descriptor the bytes come from
  std::size_t next;                                // index in bytes of the next unread byte
  std::size_t end;                                 // index in bytes one past the last byte read
  bool ended;                                      // the descriptor reported the end or an error
  int error;                                       // the error number of a failed read; 0 if none
  Utf16Decoder utf16{};                            // UTF-16 input after its mark; else bytes
  char bytes[InputBufferBytes + InputSlackBytes];  // bytes read ahead from fd, then the NUL
};

// The reader of standard input, the only one the program uses.
InputBuffer& standardInput();

// The bytes that may be read from the digits of a NumberText, as one copy of a fixed
// size whatever their count: the number's last digit lies before the buffer's end, and
// the slack after it holds the rest.
constexpr std::size_t NumberCopyBytes = 16;
static_assert(InputSlackBytes + 1 >= NumberCopyBytes, "a copy of a number stays in the buffer");

// The digits of a number that readNumberText read whole from the buffer: its
// significant digits, after its sign and leading zeros, or one "0" for a zero, valid
// until the next read. digits is nullptr for a number read across refills.
struct NumberText {
  const char* digits;  // count digits; NumberCopyBytes may be read from here
  std::size_t count;   // 1 to 10
};

namespace number_reader_detail {

// Whether each byte is white space to scanf: blank, and tab, line feed, vertical tab,
// form feed and carriage return, which are '\t' to '\r'. A table, so that skipping
// white space tests one byte of it per byte.
struct SpaceTable {
  bool isSpace[256];
};
constexpr SpaceTable makeSpaceTable() {
  SpaceTable table{};
  table.isSpace[static_cast<unsigned char>(' ')] = true;
  for (unsigned char c = '\t'; c <= '\r'; ++c) table.isSpace[c] = true;
  return table;
}
inline constexpr SpaceTable Spaces = makeSpaceTable();

constexpr bool isSpace(char c) {
  return Spaces.isSpace[static_cast<unsigned char>(c)];
}

constexpr bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// What a read gives: its result, and the value when the result is Number. Returned
// whole, so that the value comes back in a register.
struct Read {
  ReadResult result;
  std::int32_t value;
};

// readNumberText from p, the first byte after the white space ahead that stands in the
// buffer: out of line, as everything but a choice's one digit is read.
Read readAfterSpace(InputBuffer& in, const char* p, NumberText& text);

// The first byte after the white space ahead that stands in the buffer, the NUL after
// the buffer's bytes stopping the loop.
inline const char* afterSpace(const InputBuffer& in) {
  const char* p = in.bytes + in.next;
  if (p != in.bytes + in.end) {
    while (isSpace(*p)) ++p;
  }
  return p;
}

}  // namespace number_reader_detail

// readNumber, and for a number that stood whole in the buffer, its digits in text.
inline ReadResult readNumberText(InputBuffer& in, std::int32_t& value, NumberText& text) {
  const number_reader_detail::Read read =
      number_reader_detail::readAfterSpace(in, number_reader_detail::afterSpace(in), text);
  if (read.result == ReadResult::Number) value = read.value;
  return read.result;
}

// Reads one number into value. Returns ReadResult::Number and sets value, or returns
// another result and leaves value unchanged. On NotNumber a sign is consumed, the
// character that stopped the read is not. Inline, for what nearly every choice is: the
// line end or blank before it, one digit, and a byte that cannot go on with it, all
// read already. p[1] is read only when p[0] is input, and p[2] only when p[1] is:
// no further than the NUL after the bytes read.
inline ReadResult readNumber(InputBuffer& in, std::int32_t& value) {
  using number_reader_detail::isDigit;
  using number_reader_detail::isSpace;
  const char* const p = in.bytes + in.next;
  if (isSpace(p[0]) && isDigit(p[1]) && p + 2 < in.bytes + in.end && !isDigit(p[2])) {
    in.next += 2;
    value = p[1] - '0';
    return ReadResult::Number;
  }
  NumberText unused;  // written before it is read, and not read here
  return readNumberText(in, value, unused);
}

// Skips a UTF-8 byte-order mark (EF BB BF) at the very start of the input, as Notepad
// writes one, however the reads split it; called once, before the first number is
// read. Anywhere else those bytes are input like any other. A UTF-16 mark (FF FE or
// FE FF) there is skipped too, and the input is decoded from then on (see
// utf16_input.h), its units split across reads as they come.
void skipByteOrderMark(InputBuffer& in);

// Discards the input through the next line feed or carriage return, whichever comes
// first, or to the end of input. Of a CR LF the LF stays, and reads as white space.
void discardLine(InputBuffer& in);

#endif  // SQQUEUE_NUMBER_READER_H
