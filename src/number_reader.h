// Reading one decimal integer at a time from standard input's stream (input_stream.h),
// with the rules of a scanf "%d" conversion: white space is skipped, an optional sign
// and decimal digits follow, and the read stops at the first character that cannot
// continue the number. That character stays for the next read, unless it is white
// space, which a number takes with it: the next read would skip it anyway.
//
// Three paths read a number. A choice of one digit and its blank, as nearly every
// choice is, is taken by a test of its own (readNumber). The common path, inline,
// takes what nearly every other number is, whole in the buffer; it gives up on
// anything else without taking a byte, and the general one, out of line, reads that
// from the same place, across refills, byte by byte: it alone spells every rule above.
#ifndef SQQUEUE_NUMBER_READER_H
#define SQQUEUE_NUMBER_READER_H

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "input_stream.h"

enum class ReadResult {
  Number,      // a value was read and stored
  EndOfInput,  // the input ended, or failed (see InputStream::error), before a number
  NotNumber,   // the next character cannot begin a number, or a sign has no digit after it
  OutOfRange,  // the digits' value does not fit in 32 bits; the digits are consumed
};

// The digits of a number that stood whole in the buffer: its significant digits, after
// its sign and leading zeros, or one "0" for a zero, count of them, valid until the
// next read. digits is nullptr for a number whose digits a refill parted.
struct NumberDigits {
  const char* digits;
  std::size_t count;  // 1 to 10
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

// The general path: every number, from the next unread byte, across as many refills
// as its white space and digits take; and for a number whose digits stood whole in the
// buffer, where they stand, in typed. Out of line, as few numbers take it.
Read readGeneral(InputStream& in, NumberDigits& typed);

// The largest magnitude of each sign: 2147483648 below zero, 2147483647 above.
constexpr std::uint64_t limitOf(bool negative) {
  return negative ? 2147483648U : 2147483647U;
}

// The value of a magnitude within its sign's limit. In two's complement,
// 0 - 2147483648 wraps to the smallest value exactly.
constexpr std::int32_t valueOf(bool negative, std::uint64_t magnitude) {
  const auto bits = static_cast<std::uint32_t>(magnitude);
  return static_cast<std::int32_t>(negative ? 0U - bits : bits);
}

// ---- eight digits at a time ----------------------------------------------------------
// Eight bytes are read as one 64-bit word, the first byte lowest, and their digits
// counted and valued in a few steps whatever their count. A pass of the listing-heavy
// session, whose values are mostly ten digits, costs 128 instructions so, and 159 with
// the digits taken one at a time (bench/README.md).
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "the reader takes the first of eight bytes as the lowest of their word"
#endif

constexpr std::uint64_t EachByte = 0x0101010101010101;  // 1 in every byte of a word

// How many of the word's bytes, from its first, are digits: 0 to 8. Each byte becomes
// 0 to 9 for a digit; a byte that is no digit is flagged by its high bit, set already
// or set by adding 0x76. A byte that is no digit may carry into the byte after it, and
// so spoils only what comes after the first of them, the one that counts.
constexpr unsigned leadingDigits(std::uint64_t word) {
  const std::uint64_t x = word ^ (EachByte * '0');
  const std::uint64_t other = (x | (x + EachByte * 0x76)) & (EachByte * 0x80);
  const std::uint64_t first = other & (0 - other);  // the first byte flagged, or none
  return static_cast<unsigned>(((((first >> 7) - 1) & EachByte) * EachByte) >> 56);
}

// The value of the first count digits of the word, count 1 to 8: they are moved to its
// top, above zeros, and joined two by two, then four by four, then all eight.
constexpr std::uint64_t valueOfDigits(std::uint64_t word, unsigned count) {
  std::uint64_t v = (word & (EachByte * 0x0F)) << (64 - 8 * count);
  v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FF;
  v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFF;
  return (v * 10000 + (v >> 32)) & 0xFFFFFFFF;
}

// Takes the digits at p, 1 to 8, p being a digit, and sets magnitude to their value;
// returns the byte after the digits taken, which after eight may be a ninth digit. The
// eight bytes read lie in the stream's buffer, its slack included: the NUL after the
// bytes read stops the count before a stale byte counts.
static_assert(InputSlackBytes + 1 >= sizeof(std::uint64_t),
              "a word read at the end stays in the buffer");
inline const char* takeEightDigits(const char* p, std::uint64_t& magnitude) {
  std::uint64_t word = 0;
  std::memcpy(&word, p, sizeof word);
  const unsigned count = leadingDigits(word);
  magnitude = valueOfDigits(word, count);
  return p + count;
}

// The digit's value, the digit being '0' to '9'.
constexpr std::uint64_t digitValue(char digit) {
  return static_cast<std::uint64_t>(digit - '0');
}

// ---- the common path ----------------------------------------------------------------

// The common path, inline: white space, perhaps a '-', one to ten digits that do not
// begin with 0, and the white space that ends them, all in the buffer already (the NUL
// after the bytes read is no white space). White space ahead is rare where lines end
// with LF, as the number before took its blank, but is the LF of every CR LF. The
// first eight digits are one step, a ninth and a tenth one each, and the range is one
// comparison. Anything else goes to readGeneral, which starts again where this did.
inline Read readCommon(InputStream& in, NumberDigits& typed) {
  const char* p = in.bytes + in.next;
  // White space lies at or below the blank, and a sign or a digit above it: one test
  // passes the common number by, before the table is read.
  if (static_cast<unsigned char>(*p) <= ' ') {
    while (isSpace(*p)) ++p;  // the NUL after the bytes read stops it
  }
  const bool negative = *p == '-';
  const char* const significant = p + (negative ? 1 : 0);
  if (*significant < '1' || *significant > '9') return readGeneral(in, typed);
  std::uint64_t magnitude = 0;
  p = takeEightDigits(significant, magnitude);
  if (p - significant == 8 && isDigit(*p)) {  // a ninth digit, and perhaps a tenth
    magnitude = magnitude * 10 + digitValue(*p++);
    if (isDigit(*p)) magnitude = magnitude * 10 + digitValue(*p++);
  }
  if (!isSpace(*p) || magnitude > limitOf(negative)) return readGeneral(in, typed);
  typed = NumberDigits{significant, static_cast<std::size_t>(p - significant)};
  in.next = static_cast<std::size_t>(p + 1 - in.bytes);  // the blank taken too
  return {ReadResult::Number, valueOf(negative, magnitude)};
}

}  // namespace number_reader_detail

// Reads one number into value, and for a number that stood whole in the buffer, its
// digits into typed. Returns ReadResult::Number and sets value, or returns another
// result and leaves value unchanged. On Number, the byte that ended the digits is taken
// as well when it is white space; on NotNumber a sign is taken, the character that
// stopped the read is not; on OutOfRange the digits are taken.
inline ReadResult readNumberDigits(InputStream& in, std::int32_t& value, NumberDigits& typed) {
  const number_reader_detail::Read read = number_reader_detail::readCommon(in, typed);
  if (read.result == ReadResult::Number) value = read.value;
  return read.result;
}

// readNumberDigits, for a number whose digits are not wanted: a choice. Nearly every
// choice is one digit and the white space after it, as the number before it took its
// blank, and this test reads that inline. Without it a pass of the benchmark session
// costs 168 instructions instead of 115 (bench/README.md). p[1] is read only when p[0]
// is a digit, so never past the NUL after the bytes read.
inline ReadResult readNumber(InputStream& in, std::int32_t& value) {
  const char* const p = in.bytes + in.next;
  const char digit = p[0];  // held: a store to in.next might, to the compiler, change p[0]
  if (number_reader_detail::isDigit(digit) && number_reader_detail::isSpace(p[1])) {
    in.next += 2;
    value = digit - '0';
    return ReadResult::Number;
  }
  NumberDigits unused;  // written before it is read, and not read here
  return readNumberDigits(in, value, unused);
}

#endif  // SQQUEUE_NUMBER_READER_H
