// Turns a UTF-8 string literal, at compile time, into each form the program may
// write: GBK (code page 936), UTF-8, and UTF-16LE for Windows consoles, each "\n" as
// the platform's line end (CR LF on Windows), so that writing a text only copies its
// bytes. u8 literals are UTF-8 with every compiler that reads the sources as UTF-8
// (MSVC needs /utf-8, which the build gives it), and the GBK codes come from a table
// of the characters the texts use. A character the table lacks, or a literal
// that is not well-formed UTF-8, stops the build at the text that holds it.
#ifndef SQQUEUE_ENCODE_TEXT_H
#define SQQUEUE_ENCODE_TEXT_H

#include <cstddef>
#include <cstdint>

#include "gbk_table.h"
#include "output_encoding.h"

// One text in every encoding. N is the size of the UTF-8 literal, its NUL included;
// no form takes more than twice as many bytes (UTF-16 does at most that, with ASCII),
// or four times where every line end takes a CR too.
template <std::size_t N>
struct EncodedText {
  char bytes[EncodingCount][(LineEndIsCrLf ? 4 : 2) * N];  // each form, by Encoding; no NUL
  std::size_t size[EncodingCount];                         // bytes of each form
};

namespace encode_text_detail {

// Never defined: reaching a call of one of these in a constant expression stops the
// build, with its name in the compiler's message.
void characterMissingFromGbkTable_runToolsGbkTablePy();
void textIsNotUtf8();

struct CodePoint {
  char32_t value;      // the character
  std::size_t length;  // bytes of its UTF-8 sequence
};

// Char is char for a u8 literal in C++17, char8_t in C++20.
template <typename Char>
constexpr unsigned byteAt(const Char* text, std::size_t i) {
  static_assert(sizeof(Char) == 1, "a UTF-8 code unit");
  return static_cast<unsigned char>(text[i]);
}

// The smallest code point of a UTF-8 sequence of each length: anything below it is
// an overlong form.
inline constexpr char32_t SmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

// Decodes the UTF-8 sequence that starts at text[i], within the first end bytes.
// Only well-formed UTF-8 passes: no overlong form, surrogate, stray continuation byte,
// lead byte C0, C1 or F5 to FF, or code point beyond U+10FFFF.
template <typename Char>
constexpr CodePoint decodeUtf8(const Char* text, std::size_t i, std::size_t end) {
  const unsigned lead = byteAt(text, i);
  if (lead < 0x80) return {lead, 1};
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || i + length > end) textIsNotUtf8();
  char32_t value = lead & (0x7FU >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const unsigned next = byteAt(text, i + k);
    if ((next & 0xC0U) != 0x80U) textIsNotUtf8();
    value = (value << 6U) | (next & 0x3FU);
  }
  if (value < SmallestOfLength[length] || value > 0x10FFFF ||
      (value >= 0xD800 && value <= 0xDFFF)) {
    textIsNotUtf8();
  }
  return {value, length};
}

constexpr std::size_t GbkTableSize = sizeof GbkTable / sizeof GbkTable[0];

// The GBK code of c, found by binary search in the table sorted by code point.
constexpr std::uint16_t gbkCode(char32_t c) {
  std::size_t low = 0;
  std::size_t high = GbkTableSize;
  while (low < high) {
    const std::size_t middle = (low + high) / 2;
    if (GbkTable[middle].unicode < c) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  if (low < GbkTableSize && GbkTable[low].unicode == c) {
    return GbkTable[low].code;
  }
  characterMissingFromGbkTable_runToolsGbkTablePy();
  return 0;
}

// Appends one byte to a form.
template <std::size_t N>
constexpr void put(EncodedText<N>& text, Encoding encoding, unsigned byte) {
  const auto form = static_cast<std::size_t>(encoding);
  text.bytes[form][text.size[form]++] = static_cast<char>(byte);
}

template <std::size_t N>
constexpr void putCharacter(EncodedText<N>& text, char32_t c) {
  if (c < 0x80) {
    put(text, Encoding::Gbk, c);
  } else {
    const std::uint16_t code = gbkCode(c);
    put(text, Encoding::Gbk, code >> 8U);
    put(text, Encoding::Gbk, code & 0xFFU);
  }
  // Every character GBK holds lies in the Basic Multilingual Plane: one UTF-16 unit.
  put(text, Encoding::Utf16, c & 0xFFU);
  put(text, Encoding::Utf16, c >> 8U);
}

}  // namespace encode_text_detail

// The text of the UTF-8 literal in every encoding; a u8 literal is of char in C++17
// and of char8_t in C++20.
template <typename Char, std::size_t N>
constexpr EncodedText<N> encodeText(const Char (&utf8)[N]) {
  namespace detail = encode_text_detail;
  EncodedText<N> text{};
  for (std::size_t i = 0; i + 1 < N;) {
    const detail::CodePoint c = detail::decodeUtf8(utf8, i, N - 1);
    if (LineEndIsCrLf && c.value == U'\n') {
      detail::put(text, Encoding::Utf8, '\r');
      detail::putCharacter(text, U'\r');
    }
    for (std::size_t k = 0; k < c.length; ++k) {
      detail::put(text, Encoding::Utf8, detail::byteAt(utf8, i + k));
    }
    detail::putCharacter(text, c.value);
    i += c.length;
  }
  return text;
}

namespace encode_text_detail {

template <std::size_t N, std::size_t M>
constexpr EncodedText<N + M - 1> joinTwo(const EncodedText<N>& first,
                                         const EncodedText<M>& second) {
  EncodedText<N + M - 1> text{};
  for (std::size_t form = 0; form < EncodingCount; ++form) {
    std::size_t& size = text.size[form];
    for (std::size_t i = 0; i < first.size[form]; ++i)
      text.bytes[form][size++] = first.bytes[form][i];
    for (std::size_t i = 0; i < second.size[form]; ++i)
      text.bytes[form][size++] = second.bytes[form][i];
  }
  return text;
}

}  // namespace encode_text_detail

// The texts one after another, in every encoding: what is always written together
// goes out as one text, made at compile time.
template <std::size_t N, std::size_t M, typename... Rest>
constexpr auto joinTexts(const EncodedText<N>& first, const EncodedText<M>& second,
                         const Rest&... rest) {
  if constexpr (sizeof...(rest) == 0) {
    return encode_text_detail::joinTwo(first, second);
  } else {
    return joinTexts(encode_text_detail::joinTwo(first, second), rest...);
  }
}

#endif  // SQQUEUE_ENCODE_TEXT_H
