#include "number_reader.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <system_error>

// ---- the platform's read call -------------------------------------------------------

#ifdef _WIN32
#include <io.h>

// Reads up to size bytes; returns the count, 0 at the end of input, negative on error.
// Standard input stays in text mode, so each CR LF arrives as a single "\n".
static long readSome(int fd, char* to, std::size_t size) {
  return _read(fd, to, static_cast<unsigned>(size));
}
#else
#include <unistd.h>
#include <cerrno>

// Reads up to size bytes; returns the count, 0 at the end of input, negative on error.
static long readSome(int fd, char* to, std::size_t size) {
  ssize_t count = 0;
  do {
    count = read(fd, to, size);
  } while (count < 0 && errno == EINTR);
  return static_cast<long>(count);
}
#endif

// ---- the buffer ---------------------------------------------------------------------

InputBuffer& standardInput() {
  static InputBuffer in{0, 0, 0, false, {}};
  return in;
}

// Refills the empty buffer; returns false, for good, once the input has ended.
static bool refill(InputBuffer& in) {
  if (in.ended) return false;
  std::fflush(stdout);  // the program may wait now: everything written so far goes out
  const long count = readSome(in.fd, in.bytes, sizeof in.bytes);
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
    const void* lineFeed = std::memchr(in.bytes + in.next, '\n', in.end - in.next);
    if (lineFeed != nullptr) {
      in.next = static_cast<std::size_t>(static_cast<const char*>(lineFeed) - in.bytes) + 1;
      return;
    }
    in.next = in.end;
  }
}
