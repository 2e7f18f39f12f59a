// The columns a line of UTF-8 takes on a terminal, and the most a line may take.
#ifndef SQQUEUE_TESTS_COLUMNS_H
#define SQQUEUE_TESTS_COLUMNS_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A line fits an 80-column screen when it takes at most 79 columns: the cursor after
// it still fits the row, so a console that wraps a full row before its line end
// shows no empty line after it. tests/e2e/harness.py counts by the same rule.
constexpr std::size_t LineColumns = 79;

// The columns a terminal gives one character: two for the wide and full-width ranges
// (CJK, Hangul, full-width forms), and for the curly quotes, which a Chinese console
// font shows wide too; one for anything else.
inline std::size_t columnsOf(char32_t c) {
  const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2018 && c <= 0x201D) ||
                    (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
                    (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
                    (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6);
  return wide ? 2 : 1;
}

// The width of each line of a UTF-8 text, in columns; a tab stops at the next
// multiple of 8.
inline std::vector<std::size_t> lineWidths(const std::string& utf8) {
  std::vector<std::size_t> widths{0};
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<std::uint8_t>(utf8[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x7FU >> length);
    for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k)
      c = (c << 6U) | (static_cast<std::uint8_t>(utf8[i + k]) & 0x3FU);
    i += length;
    if (c == '\n') {
      widths.push_back(0);
    } else if (c == '\t') {
      widths.back() += 8 - widths.back() % 8;
    } else {
      widths.back() += columnsOf(c);
    }
  }
  if (widths.back() == 0) widths.pop_back();  // after the last line end
  return widths;
}

// The columns of one line of UTF-8, without its line end.
inline std::size_t columnsOf(const std::string& line) {
  const std::vector<std::size_t> widths = lineWidths(line);
  return widths.empty() ? 0 : widths.front();
}

#endif  // SQQUEUE_TESTS_COLUMNS_H
