#include "ring_view.h"

#include <cstring>

#include "decimal.h"
#include "stream_io.h"

// ---- the blank grids ----------------------------------------------------------------

// A grid of MaxSize blank cells of one width: the indices written, the marks and the
// values blank, a bar after each cell and a line end after the last of each row. A
// view copies as many cells as the ring has, then writes the marks and values in.
template <std::size_t ValueWidth>
struct RingGrid {
  static constexpr std::size_t Stride = 4 + ValueWidth + 1;  // a cell and what follows it
  static constexpr std::size_t Columns = (RingRowWidth + 1) / Stride;
  char cells[MaxSize * Stride];
};

static_assert(MaxSize == 100, "a slot's index takes two digits");

template <std::size_t ValueWidth>
constexpr RingGrid<ValueWidth> blankGrid() {
  using Grid = RingGrid<ValueWidth>;
  static_assert(Grid::Columns * Grid::Stride == RingRowWidth + 1, "every row is 79 columns");
  Grid grid{};
  for (std::size_t i = 0; i < MaxSize; ++i) {
    char* cell = grid.cells + i * Grid::Stride;
    cell[0] = static_cast<char>('0' + i / 10);
    cell[1] = static_cast<char>('0' + i % 10);
    for (std::size_t k = 2; k + 1 < Grid::Stride; ++k) cell[k] = ' ';
    cell[Grid::Stride - 1] = (i + 1) % Grid::Columns == 0 ? '\n' : '|';
  }
  return grid;
}

constexpr RingGrid<3> NarrowGrid = blankGrid<3>();  // values -99 to 999, 10 to a row
constexpr RingGrid<11> WideGrid = blankGrid<11>();  // any value, 5 to a row
constexpr std::int32_t NarrowLow = -99;
constexpr std::int32_t NarrowHigh = 999;
static_assert(sizeof WideGrid.cells + sizeof "[RING] front=99 rear=99 count=99\n" - 1 ==
              RingViewCapacity);

// ---- the view -----------------------------------------------------------------------

// Whether every value in the first slots slots fits a narrow cell.
static bool fitsNarrowCells(const SqQueue& queue, std::int32_t slots) {
  for (std::int32_t i = 0; i < slots; ++i) {
    if (queue.data[i] < NarrowLow || queue.data[i] > NarrowHigh) return false;
  }
  return true;
}

// Marks count cells, from the one at cell on, as holding elements.
static void markElements(char* cell, std::int32_t count, std::size_t stride) {
  for (std::int32_t k = 0; k < count; ++k, cell += stride) cell[3] = '*';
}

// Writes the cells of the ring's slots into a copy of the blank grid; returns the end.
template <std::size_t ValueWidth>
static char* putCells(const RingGrid<ValueWidth>& grid, const SqQueue& queue, std::int32_t slots,
                      std::int32_t count, char* out) {
  constexpr std::size_t stride = RingGrid<ValueWidth>::Stride;
  const auto size = static_cast<std::size_t>(slots);
  std::memcpy(out, grid.cells, size * stride);
  out[size * stride - 1] = '\n';  // the last cell ends its row
  for (std::size_t i = 0; i < size; ++i) {
    putDecimalBefore(out + (i + 1) * stride - 1, queue.data[i]);
  }
  // The elements run from front to the end of the ring, then on from slot 0.
  const std::int32_t firstRun = count < slots - queue.front ? count : slots - queue.front;
  markElements(out + static_cast<std::size_t>(queue.front) * stride, firstRun, stride);
  markElements(out, count - firstRun, stride);
  out[static_cast<std::size_t>(queue.front) * stride + 2] = 'F';
  out[static_cast<std::size_t>(queue.rear) * stride + 2] = queue.front == queue.rear ? '=' : 'R';
  return out + size * stride;
}

// Copies the literal text, without its terminating NUL, to out; returns the end.
template <std::size_t N>
static char* putText(char* out, const char (&text)[N]) {
  std::memcpy(out, text, N - 1);
  return out + (N - 1);
}

std::size_t formatRing(const SqQueue& queue, std::int32_t slots, char* out) {
  const std::int32_t count = countOf(queue, slots);
  char* end = fitsNarrowCells(queue, slots) ? putCells(NarrowGrid, queue, slots, count, out)
                                            : putCells(WideGrid, queue, slots, count, out);
  end = putDecimal(putText(end, "[RING] front="), queue.front);
  end = putDecimal(putText(end, " rear="), queue.rear);
  end = putDecimal(putText(end, " count="), count);
  *end++ = '\n';
  return static_cast<std::size_t>(end - out);
}

static_assert(RingViewCapacity <= OutputBufferBytes, "a view goes to the buffer at once");

void showRing(SqQueue queue) {
  char text[RingViewCapacity];
  writeAscii(text, formatRing(queue, ringSize(), text));
}
