// The rows of one 80x24 screen that the ring view shares with the menu. The menu's
// rows are counted from its text (texts.h), so that a menu that gains or loses a line
// moves every budget taken from them, and a view that no longer fits stops the build
// at its static_assert (ring_view.h).
#ifndef SQQUEUE_SCREEN_BUDGET_H
#define SQQUEUE_SCREEN_BUDGET_H

#include <cstddef>
#include <cstdint>

#include "encode_text.h"
#include "texts.h"

constexpr std::int32_t ScreenRows = 24;

// The lines of a text as a terminal shows them: one more than its line ends, unless it
// ends with one. Counted in its UTF-8 form, whose line ends are "\n" or "\r\n".
template <std::size_t N>
constexpr std::int32_t linesOf(const EncodedText<N>& text) {
  constexpr auto form = static_cast<std::size_t>(Encoding::Utf8);
  std::int32_t lines = 0;
  for (std::size_t i = 0; i < text.size[form]; ++i) {
    if (text.bytes[form][i] == '\n') ++lines;
  }
  const bool open = text.size[form] > 0 && text.bytes[form][text.size[form] - 1] != '\n';
  return lines + (open ? 1 : 0);
}

// The menu's rows, its choice prompt last.
constexpr std::int32_t MenuRows = linesOf(MenuText);

// The rows of slots that one screen leaves after a choice: besides the view it shows
// an insert's prompt line, the result line, the status line, the empty line and the
// menu.
constexpr std::int32_t RingRowsMost = ScreenRows - (1 + 1 + 1 + 1 + MenuRows);

#endif  // SQQUEUE_SCREEN_BUDGET_H
