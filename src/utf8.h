// Reading UTF-8 a character at a time, for text that comes from outside the program
// (the command line) and may not be well-formed.
#ifndef SQQUEUE_UTF8_H
#define SQQUEUE_UTF8_H

#include <cstddef>

// The bytes of the well-formed UTF-8 character that begins at p, before end: 1 to 4;
// 0 where no character begins, as at a byte that cannot lead, an overlong form, a
// surrogate or a sequence cut short. The ranges of each second byte are Unicode's.
constexpr std::size_t utf8Length(const unsigned char* p, const unsigned char* end) {
  const unsigned lead = p[0];
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned low = 0x80;  // the range of the second byte
  unsigned high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    low = lead == 0xE0 ? 0xA0 : 0x80;
    high = lead == 0xED ? 0x9F : 0xBF;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    low = lead == 0xF0 ? 0x90 : 0x80;
    high = lead == 0xF4 ? 0x8F : 0xBF;
  }
  if (length == 0 || static_cast<std::size_t>(end - p) < length) return 0;
  if (p[1] < low || p[1] > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if (p[k] < 0x80 || p[k] > 0xBF) return 0;
  }
  return length;
}

// The code point of the well-formed character of length bytes at p.
constexpr char32_t codePointOf(const unsigned char* p, std::size_t length) {
  constexpr unsigned leadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t c = p[0] & leadBits[length];
  for (std::size_t k = 1; k < length; ++k) c = (c << 6U) | (p[k] & 0x3FU);
  return c;
}

#endif  // SQQUEUE_UTF8_H
