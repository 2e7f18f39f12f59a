#include "number_reader.h"

#include <cstdint>

#include "stream_io.h"

// ---- the buffer ---------------------------------------------------------------------

InputBuffer& standardInput() {
  static InputBuffer in{0, 0, 0, false, 0, false, {}, {}};
  return in;
}

// Sets the end of what was read, and the NUL after it.
static void setEnd(InputBuffer& in, std::size_t end) {
  in.end = end;
  in.bytes[end] = '\0';
}

// The rest of refill, apart from the common case, bytes read: the end of input, with
// half a UTF-16 unit left over, if any; and UTF-16 units, decoded in place, followed
// by the next read while they give no character yet (half a unit, or the second unit
// of a pair).
static bool refillOtherwise(InputBuffer& in, long count) {
  for (;;) {
    in.next = 0;
    if (count <= 0) {
      in.ended = true;
      setEnd(in, finishUtf16(in.utf16, in.bytes));
      return in.end > 0;
    }
    setEnd(in, decodeUtf16(in.utf16, in.bytes, static_cast<std::size_t>(count)));
    if (in.end > 0) return true;
    count = readInput(in.fd, in.bytes, InputBufferBytes, in.error);
  }
}

// Where a Ctrl+Z ends the input, ends it at the first one in the buffer, if any.
static void endAtCtrlZ(InputBuffer& in) {
  const std::size_t kept = in.next + beforeCtrlZ(in.bytes + in.next, in.end - in.next);
  if (kept == in.end) return;
  setEnd(in, kept);
  in.ended = true;
}

// Refills the empty buffer; returns false, for good, once the input has ended.
static bool refill(InputBuffer& in) {
  if (in.ended) return false;
  flushOutput();  // the program may wait now: everything written so far goes out
  const long count = readInput(in.fd, in.bytes, InputBufferBytes, in.error);
  if (count <= 0 || in.utf16.order != InputOrder::Bytes) return refillOtherwise(in, count);
  in.next = 0;
  setEnd(in, static_cast<std::size_t>(count));
  if (in.endsAtCtrlZ) endAtCtrlZ(in);
  return in.end > 0;
}

// Returns the next byte without taking it, or -1 once the input has ended.
static int peekByte(InputBuffer& in) {
  if (in.next == in.end && !refill(in)) return -1;
  return static_cast<unsigned char>(in.bytes[in.next]);
}

// ---- one number ---------------------------------------------------------------------

using number_reader_detail::isDigit;
using number_reader_detail::isSpace;

// Takes the white space ahead, across refills; returns the byte after it, not taken,
// or -1 at the end of input.
static int skipSpace(InputBuffer& in) {
  for (;;) {
    const char* p = in.bytes + in.next;
    const char* const end = in.bytes + in.end;
    while (p < end && isSpace(*p)) ++p;
    in.next = static_cast<std::size_t>(p - in.bytes);
    if (p < end || !refill(in)) return peekByte(in);
  }
}

// The digits of one number, taken across refills.
struct Digits {
  bool any;             // at least one digit was taken
  std::uint64_t value;  // their value, or limit + 1 once it exceeds limit
};

// Takes the digits ahead; their value saturates just above limit, so that any number
// of them, leading zeros included, is read in one pass without overflow.
static Digits takeDigits(InputBuffer& in, std::uint64_t limit) {
  Digits digits{false, 0};
  for (;;) {
    const char* const start = in.bytes + in.next;
    const char* const end = in.bytes + in.end;
    const char* p = start;
    for (; p < end && isDigit(*p); ++p) {
      digits.value = digits.value * 10 + static_cast<unsigned>(*p - '0');
      if (digits.value > limit) digits.value = limit + 1;
    }
    digits.any = digits.any || p != start;
    in.next = static_cast<std::size_t>(p - in.bytes);
    if (p < end || !refill(in)) return digits;
  }
}

using number_reader_detail::digitValue;
using number_reader_detail::limitOf;
using number_reader_detail::Read;
using number_reader_detail::valueOf;

Read number_reader_detail::readAcrossRefills(InputBuffer& in) {
  int c = skipSpace(in);
  if (c < 0) return {ReadResult::EndOfInput, 0};
  const bool negative = c == '-';
  if (c == '-' || c == '+') {
    ++in.next;
    c = peekByte(in);
  }
  const std::uint64_t limit = limitOf(negative);
  const Digits digits = c < 0 ? Digits{false, 0} : takeDigits(in, limit);
  if (!digits.any) return {ReadResult::NotNumber, 0};
  if (digits.value > limit) return {ReadResult::OutOfRange, 0};
  if (in.next != in.end) takeThrough(in, in.bytes + in.next);
  return {ReadResult::Number, valueOf(negative, digits.value)};
}

// Reads the number at p in one pass over its bytes, the NUL after the buffer's bytes
// stopping every loop. Past the leading zeros, more than ten digits are beyond 32 bits
// whatever they are, and ten or fewer fit 64 bits, so that the digit count and one
// comparison judge the range. A number that reaches the buffer's end, or white space
// that does, is read by readAcrossRefills, and so is everything while the buffer is
// empty.
Read number_reader_detail::readInBufferOtherwise(InputBuffer& in, const char* p, NumberText& text) {
  const char* const end = in.bytes + in.end;
  text.digits = nullptr;
  if (p == end) {  // the buffer is empty, or its rest white space
    in.next = in.end;
    return readAcrossRefills(in);
  }
  const char* const sign = p;
  if (*p == '-' || *p == '+') ++p;
  const char* const first = p;  // the first digit, if any
  while (*p == '0') ++p;
  const char* const significant = p;
  std::uint64_t magnitude = 0;
  for (; isDigit(*p); ++p) magnitude = magnitude * 10 + digitValue(*p);
  if (p == end) {
    in.next = static_cast<std::size_t>(sign - in.bytes);
    return readAcrossRefills(in);
  }
  if (p == first) {  // a lone sign stays taken
    in.next = static_cast<std::size_t>(p - in.bytes);
    return {ReadResult::NotNumber, 0};
  }
  const bool negative = *sign == '-';
  if (p - significant > 10 || magnitude > limitOf(negative)) {
    in.next = static_cast<std::size_t>(p - in.bytes);
    return {ReadResult::OutOfRange, 0};
  }
  // Of a zero, the last of its zeros: "0" as it is written.
  text = significant == p ? NumberText{p - 1, 1}
                          : NumberText{significant, static_cast<std::size_t>(p - significant)};
  takeThrough(in, p);
  return {ReadResult::Number, valueOf(negative, magnitude)};
}

// First, what a choice is in a file with CR LF line ends, whose CR the number before
// took: the LF, one digit, and the white space after it, each byte read only when the
// one before it is input.
ReadResult number_reader_detail::readChoiceOtherwise(InputBuffer& in, std::int32_t& value) {
  const char* const p = in.bytes + in.next;
  if (p[0] == '\n' && isDigit(p[1]) && isSpace(p[2])) {
    in.next += 3;
    value = p[1] - '0';
    return ReadResult::Number;
  }
  NumberText unused;  // written before it is read, and not read here
  return readNumberText(in, value, unused);
}

// Whether the count bytes at hand, at least one, begin a byte-order mark without
// holding all of it: EF or EF BB of UTF-8's, FF or FE of UTF-16's.
static bool beginsMarkOnly(const char* bytes, std::size_t count) {
  const auto first = static_cast<unsigned char>(bytes[0]);
  if (count == 1) return first == 0xEF || first == 0xFF || first == 0xFE;
  return count == 2 && first == 0xEF && bytes[1] == '\xBB';
}

// The first read brought the beginning of a mark: the reads go on until the mark is
// whole, the bytes no longer begin one, or the input ends, which is then recorded, as
// a terminal gives each end of input once.
static void completeMark(InputBuffer& in) {
  while (!in.ended && beginsMarkOnly(in.bytes + in.next, in.end - in.next)) {
    const long count = readInput(in.fd, in.bytes + in.end, InputBufferBytes - in.end, in.error);
    if (count <= 0) {
      in.ended = true;
    } else {
      setEnd(in, in.end + static_cast<std::size_t>(count));
    }
  }
}

void skipByteOrderMark(InputBuffer& in) {
  const int modeBefore = readInBinaryMode(in.fd);
  if (peekByte(in) >= 0) completeMark(in);
  const InputOrder order = orderOfMark(in.bytes + in.next, in.end - in.next);
  in.endsAtCtrlZ = ctrlZEndsInput(modeBefore, order != InputOrder::Bytes);
  if (in.endsAtCtrlZ) endAtCtrlZ(in);
  if (order != InputOrder::Bytes) {
    in.utf16.order = order;
    in.next += 2;
    setEnd(in, in.next + decodeUtf16(in.utf16, in.bytes + in.next, in.end - in.next));
    return;
  }
  const char* const p = in.bytes + in.next;
  if (in.end - in.next >= 3 && p[0] == '\xEF' && p[1] == '\xBB' && p[2] == '\xBF') in.next += 3;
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
