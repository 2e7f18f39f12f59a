#include "ring_view.h"

#include <cstring>

#include "decimal.h"
#include "stream_io.h"
#include "texts.h"

// ---- the grids ----------------------------------------------------------------------

// A grid of MaxSize cells of one width, each as a free slot shows: the index written,
// no marks, the value 0, as every free slot holds, a bar after each cell and a line
// end after the last of each row. A view copies as many cells as the ring has, then
// writes the marks and the elements' values in.
template <std::size_t ValueWidth>
struct RingGrid {
  static constexpr std::size_t Stride = 4 + ValueWidth + 1;  // a cell and what follows it
  static constexpr std::size_t Columns = (RingRowWidth + 1) / Stride;
  char cells[MaxSize * Stride];
};

static_assert(MaxSize == 100, "a slot's index takes two digits");

template <std::size_t ValueWidth>
constexpr RingGrid<ValueWidth> freeGrid() {
  using Grid = RingGrid<ValueWidth>;
  static_assert(Grid::Columns * Grid::Stride == RingRowWidth + 1, "every row is 79 columns");
  Grid grid{};
  for (std::size_t i = 0; i < MaxSize; ++i) {
    char* cell = grid.cells + i * Grid::Stride;
    cell[0] = static_cast<char>('0' + i / 10);
    cell[1] = static_cast<char>('0' + i % 10);
    for (std::size_t k = 2; k + 1 < Grid::Stride; ++k) cell[k] = ' ';
    cell[Grid::Stride - 2] = '0';
    cell[Grid::Stride - 1] = (i + 1) % Grid::Columns == 0 ? '\n' : '|';
  }
  return grid;
}

constexpr RingGrid<3> NarrowFree = freeGrid<3>();  // values -99 to 999, 10 to a row
constexpr RingGrid<11> WideFree = freeGrid<11>();  // any value, 5 to a row
static_assert(RingGrid<3>::Columns == NarrowColumns && RingGrid<11>::Columns == WideColumns);
static_assert(RingGrid<3>::Stride == 8 && RingGrid<11>::Stride == 16, "as RingViewCapacity says");

// ---- the view -----------------------------------------------------------------------

// Copies the literal text, without its terminating NUL, to out; returns the end.
template <std::size_t N>
static char* putText(char* out, const char (&text)[N]) {
  std::memcpy(out, text, N - 1);
  return out + (N - 1);
}

// "[RING] front=F rear=R count=N" at out; returns the end.
static char* putStatus(char* out, const SqQueue& queue) {
  char* end = putDecimal(putText(out, "[RING] front="), queue.front);
  end = putDecimal(putText(end, " rear="), queue.rear);
  return putDecimal(putText(end, " count="), countOf(queue));
}

// ---- the view from the kept texts ---------------------------------------------------

// Writes the value of text right-aligned in the Width characters before end, over
// blanks: the text goes behind Width blanks in a scratch line, and the line's last
// Width characters before the separator are copied, each a copy of a fixed size.
template <std::size_t Width>
static void putRightBefore(char* end, const SlotText& text) {
  char line[Width + sizeof text];
  std::memset(line, ' ', Width);
  std::memcpy(line + Width, &text, sizeof text);
  std::memcpy(end - Width, line + (text.length - 2), Width);
}

// Marks the narrow cells of the slots from first up to last at out as held and writes
// their values: each slot's short form, copied.
static void putShortForms(const SlotTexts& texts, std::int32_t first, std::int32_t last,
                          char* out) {
  constexpr std::size_t stride = RingGrid<3>::Stride;
  for (std::int32_t i = first; i < last; ++i) {
    std::memcpy(out + static_cast<std::size_t>(i) * stride + 3, &texts.shortForm[i],
                sizeof texts.shortForm[i]);
  }
}

// Marks the wide cells of the slots from first up to last at out as held and writes
// their values.
static void putWideValues(const SlotTexts& texts, std::int32_t first, std::int32_t last,
                          char* out) {
  constexpr std::size_t stride = RingGrid<11>::Stride;
  for (std::int32_t i = first; i < last; ++i) {
    char* const cell = out + static_cast<std::size_t>(i) * stride;
    cell[3] = '*';
    putRightBefore<11>(cell + stride - 1, texts.slot[i]);
  }
}

// The cells of the ring's slots: a copy of the free grid, in which the occupied slots'
// cells are written, from front up to rear, or, when the ring wraps, from front to the
// ring's end and on from slot 0 up to rear. Returns the end.
template <std::size_t ValueWidth>
static char* putKeptCells(const RingGrid<ValueWidth>& grid, const SqQueue& queue,
                          const SlotTexts& texts, char* out) {
  constexpr std::size_t stride = RingGrid<ValueWidth>::Stride;
  const std::int32_t slots = ringSize();
  const std::size_t size = static_cast<std::size_t>(slots) * stride;
  std::memcpy(out, grid.cells, size);
  const bool wraps = queue.rear < queue.front;
  const auto putHeld = ValueWidth == 3 ? putShortForms : putWideValues;
  putHeld(texts, queue.front, wraps ? slots : queue.rear, out);
  if (wraps) putHeld(texts, 0, queue.rear, out);
  out[size - 1] = '\n';  // the last cell ends its row
  out[static_cast<std::size_t>(queue.front) * stride + 2] = 'F';
  out[static_cast<std::size_t>(queue.rear) * stride + 2] = queue.front == queue.rear ? '=' : 'R';
  return out + size;
}

std::size_t formatKeptRing(const SqQueue& queue, const SlotTexts& texts, char* out) {
  const bool wide = ringSize() <= WideSlotsMost && texts.wideValues > 0;
  char* end = wide ? putKeptCells(WideFree, queue, texts, out)
                   : putKeptCells(NarrowFree, queue, texts, out);
  return static_cast<std::size_t>(putStatus(end, queue) - out);
}

// ---- the arithmetic -----------------------------------------------------------------

// "(a + 1) % slots = b" at out; returns the end.
static char* putStep(char* out, std::int32_t a, std::int32_t slots, std::int32_t b) {
  char* end = putText(putDecimal(putText(out, "("), a), " + 1) % ");
  return putDecimal(putText(putDecimal(end, slots), " = "), b);
}

// Ends the arithmetic of a check with the comparison with front, and front's index.
static void compareWithFront(RingArithmetic& a, bool equal, std::int32_t front) {
  a.comparesFront = true;
  a.comparison = equal ? refOf(RingFrontToo) : refOf(RingFrontWhereas);
  a.frontSize = static_cast<std::size_t>(putDecimal(a.front, front) - a.front);
}

RingArithmetic arithmeticOf(const SqQueue& queue, RingMove move) {
  const std::int32_t slots = ringSize();
  RingArithmetic a{refOf(RingInsertLabel), {}, 0, false, refOf(RingFrontToo), {}, 0};
  // Where the index that an insert or a removal moved stood before it, around the ring.
  const std::int32_t moved = move == RingMove::Insert ? queue.rear : queue.front;
  const std::int32_t previous = (moved + slots - 1) % slots;
  const std::int32_t next = (queue.rear + 1) % slots;
  char* end = a.formula;
  switch (move) {
    case RingMove::Insert:
      end = putStep(putText(end, "rear = "), previous, slots, queue.rear);
      break;
    case RingMove::Remove:
      a.label = refOf(RingRemoveLabel);
      end = putStep(putText(end, "front = "), previous, slots, queue.front);
      break;
    case RingMove::FullCheck:
      a.label = refOf(next == queue.front ? RingFullLabel : RingNotFullLabel);
      end = putStep(end, queue.rear, slots, next);
      compareWithFront(a, next == queue.front, queue.front);
      break;
    case RingMove::EmptyCheck:
      a.label = refOf(queue.rear == queue.front ? RingEmptyLabel : RingNotEmptyLabel);
      end = putDecimal(end, queue.rear);
      compareWithFront(a, queue.rear == queue.front, queue.front);
      break;
    case RingMove::Count:
      a.label = refOf(RingCountLabel);
      end = putDecimal(putText(putDecimal(putText(end, "count = ("), queue.rear), " - "),
                       queue.front);
      end = putDecimal(putText(putDecimal(putText(end, " + "), slots), ") % "), slots);
      end = putDecimal(putText(end, " = "), countOf(queue));
      break;
  }
  a.formulaSize = static_cast<std::size_t>(end - a.formula);
  return a;
}

static_assert(RingViewCapacity <= OutputBufferBytes, "a view goes to the buffer at once");

// The status line's end: the arithmetic of move.
static void writeArithmetic(const SqQueue& queue, RingMove move) {
  const RingArithmetic arithmetic = arithmeticOf(queue, move);
  writeText(arithmetic.label);
  writeAscii(arithmetic.formula, arithmetic.formulaSize);
  if (arithmetic.comparesFront) {
    writeText(arithmetic.comparison);
    writeAscii(arithmetic.front, arithmetic.frontSize);
  }
  writeText(LineEnd);
}

void showKeptRing(const SqQueue& queue, const SlotTexts& texts, RingMove move) {
  char* const space = asciiSpace(RingViewCapacity);
  if (space != nullptr) {
    takeAsciiTo(space + formatKeptRing(queue, texts, space));
  } else {
    char text[RingViewCapacity];  // widened, or given CR LF, by writeAscii
    writeAscii(text, formatKeptRing(queue, texts, text));
  }
  writeArithmetic(queue, move);
}
