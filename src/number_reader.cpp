#include "number_reader.h"

#include <cstdint>

using number_reader_detail::digitValue;
using number_reader_detail::isDigit;
using number_reader_detail::isSpace;
using number_reader_detail::limitOf;
using number_reader_detail::Read;
using number_reader_detail::valueOf;

// ---- bytes across refills -----------------------------------------------------------

// Returns the next byte without taking it, or -1 once the input has ended.
static int peekByte(InputStream& in) {
  if (in.next == in.end && !refill(in)) return -1;
  return static_cast<unsigned char>(in.bytes[in.next]);
}

// Takes the white space ahead; returns the byte after it, not taken, or -1 at the end
// of input.
static int skipSpace(InputStream& in) {
  while (peekByte(in) >= 0) {
    while (in.next < in.end && isSpace(in.bytes[in.next])) ++in.next;
    if (in.next < in.end) return static_cast<unsigned char>(in.bytes[in.next]);
  }
  return -1;
}

// ---- one number ---------------------------------------------------------------------

// The digits of one number.
struct Digits {
  bool any;             // at least one digit was taken
  bool whole;           // no refill came after the first of them
  std::uint64_t value;  // their value, or limit + 1 once it exceeds limit
  std::size_t count;    // digits from the first that is not a leading zero
};

// Takes the digits ahead; their value saturates just above limit, so that any number
// of them, leading zeros included, is read in one pass without overflow.
static Digits takeDigits(InputStream& in, std::uint64_t limit) {
  Digits digits{false, true, 0, 0};
  for (;;) {
    for (; in.next < in.end && isDigit(in.bytes[in.next]); ++in.next) {
      digits.any = true;
      digits.value = digits.value * 10 + digitValue(in.bytes[in.next]);
      if (digits.value > limit) digits.value = limit + 1;
      digits.count += digits.value != 0 ? 1 : 0;
    }
    if (in.next < in.end) return digits;
    digits.whole = false;  // the refill writes over the digits
    if (!refill(in)) return digits;
  }
}

// The rules in their order: white space, a sign, the digits, the range, and the white
// space after the number. A lone sign stays taken.
Read number_reader_detail::readGeneral(InputStream& in, NumberDigits& typed) {
  typed.digits = nullptr;
  int c = skipSpace(in);
  if (c < 0) return {ReadResult::EndOfInput, 0};
  const bool negative = c == '-';
  if (c == '-' || c == '+') {
    ++in.next;
    c = peekByte(in);
  }
  const std::uint64_t limit = limitOf(negative);
  const Digits digits = c < 0 ? Digits{false, false, 0, 0} : takeDigits(in, limit);
  if (!digits.any) return {ReadResult::NotNumber, 0};
  if (digits.value > limit) return {ReadResult::OutOfRange, 0};
  if (digits.whole) {  // of a zero, the last of its zeros: "0" as it is written
    const std::size_t count = digits.count > 0 ? digits.count : 1;
    typed = NumberDigits{in.bytes + in.next - count, count};
  }
  if (in.next < in.end && isSpace(in.bytes[in.next])) ++in.next;
  return {ReadResult::Number, valueOf(negative, digits.value)};
}
