#include "number_reader.h"

#include <charconv>
#include <system_error>

// ---- the buffer ---------------------------------------------------------------------

InputBuffer& standardInput() {
  static InputBuffer in{0, 0, 0, false, 0, {}};
  return in;
}

// Refills the empty buffer; returns false, for good, once the input has ended.
static bool refill(InputBuffer& in) {
  if (in.ended) return false;
  flushOutput();  // the program may wait now: everything written so far goes out
  const long count = readInput(in.fd, in.bytes, in.error);
  if (count <= 0) {
    in.ended = true;
    return false;
  }
  in.next = 0;
  in.end = static_cast<std::size_t>(count);
  return true;
}

// Returns the next byte without taking it, or -1 once the input has ended.
static int peekByte(InputBuffer& in) {
  if (in.next == in.end && !refill(in)) return -1;
  return static_cast<unsigned char>(in.bytes[in.next]);
}

// ---- one number ---------------------------------------------------------------------

static bool isSpace(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

static bool isDigit(int c) {
  return c >= '0' && c <= '9';
}

ReadResult readNumber(InputBuffer& in, std::int32_t& value) {
  int c = peekByte(in);
  while (isSpace(c)) {
    ++in.next;
    c = peekByte(in);
  }
  if (c < 0) return ReadResult::EndOfInput;

  // The '-' and the significant digits (leading zeros dropped) go to text for
  // std::from_chars. Twelve characters hold more than any 32-bit value needs, so a
  // number whose digits do not fit is out of range whatever they are.
  char text[12];
  std::size_t length = 0;
  bool tooLong = false;
  if (c == '-' || c == '+') {
    if (c == '-') text[length++] = '-';
    ++in.next;
    c = peekByte(in);
  }
  const std::size_t signLength = length;
  bool sawDigit = false;
  for (; isDigit(c); c = peekByte(in)) {
    ++in.next;
    sawDigit = true;
    if (length == signLength && c == '0') continue;
    if (length < sizeof text) {
      text[length++] = static_cast<char>(c);
    } else {
      tooLong = true;
    }
  }
  if (!sawDigit) return ReadResult::NotNumber;
  if (length == signLength) text[length++] = '0';
  if (tooLong) return ReadResult::OutOfRange;

  std::int32_t parsed = 0;
  if (std::from_chars(text, text + length, parsed).ec != std::errc{}) {
    return ReadResult::OutOfRange;
  }
  value = parsed;
  return ReadResult::Number;
}

void discardLine(InputBuffer& in) {
  while (in.next < in.end || refill(in)) {
    // Only the bytes read so far are looked at, from the next unread one.
    for (; in.next < in.end; ++in.next) {
      if (in.bytes[in.next] == '\n' || in.bytes[in.next] == '\r') {
        ++in.next;
        return;
      }
    }
  }
}
