#include "queue_texts.h"

#include <algorithm>
#include <cstring>

#include "decimal.h"

// Whether a text of length bytes, its separator included, holds a value too wide for
// a narrow cell.
static constexpr bool isWide(std::size_t length) {
  return length > NarrowValueChars + 2U;
}

// ---- the cells ----------------------------------------------------------------------

static_assert(MaxSize == 100, "a slot's index takes two digits");

// The cells of MaxSize free slots, Columns to a row: the index written, no marks, the
// value 0, as every free slot holds, a bar after each cell and a line end after the
// last of each row.
template <typename Cell>
struct FreeCells {
  Cell cells[MaxSize];
};

template <typename Cell, std::size_t Columns>
constexpr FreeCells<Cell> freeCells() {
  FreeCells<Cell> free{};
  constexpr std::size_t last = sizeof(Cell) - 1;  // the bar's or the line end's place
  for (std::size_t i = 0; i < MaxSize; ++i) {
    char* const cell = free.cells[i].chars;
    cell[0] = static_cast<char>('0' + i / 10);
    cell[1] = static_cast<char>('0' + i % 10);
    for (std::size_t k = 2; k < last - 1; ++k) cell[k] = ' ';
    cell[last - 1] = '0';
    cell[last] = (i + 1) % Columns == 0 ? '\n' : '|';
  }
  return free;
}

static constexpr auto NarrowFree = freeCells<NarrowCell, NarrowColumns>();
static constexpr auto WideFree = freeCells<WideCell, WideColumns>();

// A free slot's element mark and value, as its cells show them after the position mark.
static constexpr char NarrowFreeValue[] = "   0";
static constexpr char WideFreeValue[] = "           0";

// Writes the value of text right-aligned in the Width characters at to: the text goes
// behind Width blanks in a scratch line, and the Width characters that end with the
// value are copied, each a copy of a fixed size.
template <std::size_t Width>
static void putRightAligned(char* to, const ListedElement& text) {
  char line[Width + sizeof text];
  std::memset(line, ' ', Width);
  std::memcpy(line + Width, &text, sizeof text);
  std::memcpy(to, line + (text.length - 2), Width);
}

// The narrow cell's element mark and value, held: a value of up to 3 characters
// right-aligned behind blanks; a wider one as its first character (its sign or its
// first digit), 'e' and the count of its digits less one.
static void holdNarrow(NarrowCell& cell, const ListedElement& text) {
  cell.chars[3] = '*';
  if (!isWide(text.length)) {
    putRightAligned<NarrowValueChars>(cell.chars + 4, text);
    return;
  }
  const std::size_t digits = text.length - 2U - (text.chars[0] == '-' ? 1 : 0);
  cell.chars[4] = text.chars[0];
  cell.chars[5] = 'e';
  cell.chars[6] = static_cast<char>('0' + digits - 1);
}

void initQueueTexts(QueueTexts& texts, bool forView) {
  texts.first = 0;
  texts.end = 0;
  texts.forView = forView;
  texts.keepsWideCells = forView && ringSize() <= WideSlotsMost;
  texts.wideValues = 0;
  if (!forView) return;
  const auto last = static_cast<std::size_t>(ringSize() - 1);
  std::copy(NarrowFree.cells, NarrowFree.cells + MaxSize, texts.narrowCell);
  texts.narrowCell[last].chars[sizeof(NarrowCell) - 1] = '\n';  // the ring's last cell
  if (texts.keepsWideCells) {
    std::copy(WideFree.cells, WideFree.cells + WideSlotsMost, texts.wideCell);
    texts.wideCell[last].chars[sizeof(WideCell) - 1] = '\n';
  }
}

void queue_texts_detail::moveRunBack(QueueTexts& texts) {
  std::memmove(texts.run, texts.run + texts.first, texts.end - texts.first);
  texts.end -= texts.first;
  texts.first = 0;
}

void queue_texts_detail::keepViewForms(QueueTexts& texts, std::int32_t slot) {
  static_assert(sizeof(ListedElement::chars) - 3 <= RunSlackBytes, "the run's room holds the copy");
  ListedElement text;  // from the shortest text on, the copy runs into the room past the run
  text.length = texts.length[slot];
  std::memcpy(text.chars, texts.run + texts.end - text.length, sizeof text.chars);
  holdNarrow(texts.narrowCell[slot], text);
  if (texts.keepsWideCells) {
    char* const cell = texts.wideCell[slot].chars;
    cell[3] = '*';
    putRightAligned<WideValueChars>(cell + 4, text);
  }
  texts.wideValues += isWide(text.length) ? 1 : 0;
}

void queue_texts_detail::dropViewForms(QueueTexts& texts, std::int32_t slot) {
  texts.wideValues -= isWide(texts.length[slot]) ? 1 : 0;
  std::memcpy(texts.narrowCell[slot].chars + 3, NarrowFreeValue, sizeof NarrowFreeValue - 1);
  if (texts.keepsWideCells) {
    std::memcpy(texts.wideCell[slot].chars + 3, WideFreeValue, sizeof WideFreeValue - 1);
  }
}

int enQueueWithText(SqQueue& queue, QueueTexts& texts, datatype data) {
  // The value's digits, after its sign, in a scratch line: the same text as copying
  // them from the input gives.
  char line[11];
  char* const end = line + 11;
  const char* begin = putDecimalBefore(end, data);
  if (data < 0) ++begin;
  return enQueueDigits(queue, texts, data, begin, static_cast<std::size_t>(end - begin));
}
