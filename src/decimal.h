// Writing 32-bit values in decimal, with a leading "-" when negative and no fill,
// four digits at a time, each two of them copied from a table: the listing and the
// ring view write many values per call, and a library call per value would cost
// more than the rest.
#ifndef SQQUEUE_DECIMAL_H
#define SQQUEUE_DECIMAL_H

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace decimal_detail {

// "00" to "99": the two digits of n at 2 * n.
inline constexpr char DigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The magnitude of value, -2147483648 included.
constexpr std::uint32_t magnitudeOf(std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  return value < 0 ? 0U - bits : bits;
}

// Writes the two digits of n, 0 to 99, just before end, in one two-byte copy;
// returns where they begin.
inline char* putPairBefore(char* end, std::uint32_t n) {
  std::memcpy(end - 2, DigitPairs + static_cast<std::size_t>(2 * n), 2);
  return end - 2;
}

// Writes the four digits of n, 0 to 9999, leading zeros included, just before end.
inline char* putGroupBefore(char* end, std::uint32_t n) {
  return putPairBefore(putPairBefore(end, n % 100U), n / 100U);
}

}  // namespace decimal_detail

// Writes value so that its last character lands just before end; returns where its
// first character is.
inline char* putDecimalBefore(char* end, std::int32_t value) {
  using decimal_detail::putGroupBefore;
  using decimal_detail::putPairBefore;
  std::uint32_t m = decimal_detail::magnitudeOf(value);
  if (m >= 100000000U) {  // nine or ten digits: the last eight as two groups of four
    const std::uint32_t low = m % 100000000U;
    m /= 100000000U;
    end = putGroupBefore(putGroupBefore(end, low % 10000U), low / 10000U);
  } else if (m >= 10000U) {
    end = putGroupBefore(end, m % 10000U);
    m /= 10000U;
  }
  // At most four digits are left.
  if (m >= 100U) {
    end = putPairBefore(end, m % 100U);
    m /= 100U;
  }
  if (m >= 10U) {
    end = putPairBefore(end, m);
  } else {
    *--end = static_cast<char>('0' + m);
  }
  if (value < 0) *--end = '-';
  return end;
}

// Writes value at out; returns the end of what it wrote.
inline char* putDecimal(char* out, std::int32_t value) {
  char digits[11];  // -2147483648 takes all eleven
  const char* const begin = putDecimalBefore(digits + sizeof digits, value);
  const auto length = static_cast<std::size_t>(digits + sizeof digits - begin);
  std::memcpy(out, begin, length);
  return out + length;
}

#endif  // SQQUEUE_DECIMAL_H
