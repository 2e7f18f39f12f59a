// Writing 32-bit values in decimal, with a leading "-" when negative and no fill,
// two digits at a time from a table: the listing and the ring view write many
// values per call, and a library call per value would cost more than the rest.
#ifndef SQQUEUE_DECIMAL_H
#define SQQUEUE_DECIMAL_H

#include <cstddef>
#include <cstdint>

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

}  // namespace decimal_detail

// The characters value takes in decimal, its sign included: 1 to 11.
constexpr std::size_t decimalLength(std::int32_t value) {
  const std::uint32_t m = decimal_detail::magnitudeOf(value);
  std::size_t digits = 1;
  for (std::uint32_t bound = 10; digits < 10 && m >= bound; bound *= 10) ++digits;
  return digits + (value < 0 ? 1 : 0);
}

// Writes value so that its last character lands just before end; returns where its
// first character is.
inline char* putDecimalBefore(char* end, std::int32_t value) {
  using decimal_detail::DigitPairs;
  std::uint32_t m = decimal_detail::magnitudeOf(value);
  while (m >= 100) {
    const std::size_t pair = m % 100;
    m /= 100;
    *--end = DigitPairs[2 * pair + 1];
    *--end = DigitPairs[2 * pair];
  }
  if (m >= 10) {
    const std::size_t pair = m;
    *--end = DigitPairs[2 * pair + 1];
    *--end = DigitPairs[2 * pair];
  } else {
    *--end = static_cast<char>('0' + m);
  }
  if (value < 0) *--end = '-';
  return end;
}

// Writes value at out; returns the end of what it wrote.
inline char* putDecimal(char* out, std::int32_t value) {
  char* const end = out + decimalLength(value);
  putDecimalBefore(end, value);
  return end;
}

#endif  // SQQUEUE_DECIMAL_H
