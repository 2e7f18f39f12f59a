#include "ring_circle.h"

#include <cstddef>

#include "decimal.h"
#include "ring_view.h"
#include "stream_io.h"

// The circle's measures, in columns: its middle, the least room between the middle
// and a cell at the side, and how much further out the sides' cells stand at the
// widest. A side's widest slot, an arrow and -2147483648, ends by column 76.
constexpr std::int32_t CircleMiddle = 39;
constexpr std::int32_t CircleGap = 2;
constexpr std::int32_t CircleRadius = 12;

// The bytes a row of the circle takes at most: 79 columns, two slots' colours and
// their ends, and its line end.
constexpr std::size_t CircleRowBytes = 79 + 2 * (RingColourBytes + RingColourEndBytes) + 1;

// Whether slot holds an element: it lies from front up to the slot before rear.
static bool holdsElement(const SqQueue& queue, std::int32_t slot) {
  const std::int32_t slots = ringSize();
  return (slot - queue.front + slots) % slots < countOf(queue);
}

// The slot's cell, "NN *V", the mark blank where the slot is free, at out; returns
// the end.
static char* putCell(char* out, const SqQueue& queue, std::int32_t slot) {
  out[0] = static_cast<char>('0' + slot / 10);
  out[1] = static_cast<char>('0' + slot % 10);
  out[2] = ' ';
  out[3] = holdsElement(queue, slot) ? '*' : ' ';
  return putDecimal(out + 4, queue.data[slot]);
}

// The arrow of front, rear or both beside slot, at out: before the cell on the left
// half, after it elsewhere. Returns out where neither points at slot.
static char* putArrow(char* out, const SqQueue& queue, std::int32_t slot, bool left) {
  const bool front = slot == queue.front;
  const bool rear = slot == queue.rear;
  if (front && rear)
    return left ? putText(out, CircleBothFromLeft) : putText(out, CircleBothFromRight);
  if (front) return left ? putText(out, CircleFrontFromLeft) : putText(out, CircleFrontFromRight);
  if (rear) return left ? putText(out, CircleRearFromLeft) : putText(out, CircleRearFromRight);
  return out;
}

// The columns slot's cell takes, and with its arrow: one a character, as all are
// ASCII.
static std::int32_t cellColumns(const SqQueue& queue, std::int32_t slot) {
  char text[16];
  return static_cast<std::int32_t>(putCell(text, queue, slot) - text);
}

static std::int32_t slotColumns(const SqQueue& queue, std::int32_t slot) {
  char text[16];
  return cellColumns(queue, slot) +
         static_cast<std::int32_t>(putArrow(text, queue, slot, false) - text);
}

// Slot with its arrow at out, in its colour where colour asks; returns the end.
static char* putSlot(char* out, const SqQueue& queue, std::int32_t slot, bool left,
                     std::int32_t changed, bool colour) {
  char* const text = colour ? putSlotColour(out, queue, slot, changed) : out;
  char* end = left ? putCell(putArrow(text, queue, slot, true), queue, slot)
                   : putArrow(putCell(text, queue, slot), queue, slot, false);
  return text != out ? putColourEnd(end) : end;
}

// Blanks from column at up to column to; returns the end.
static char* putBlanks(char* out, std::int32_t at, std::int32_t to) {
  for (; at < to; ++at) *out++ = ' ';
  return out;
}

// The sine of an angle from 0 to pi, by its Taylor series about the nearer of 0 and
// pi: the C library's would link the mathematics library, whose loading costs every
// run of the program some 25,000 instructions at start-up.
static double sineOf(double angle) {
  constexpr double pi = 3.14159265358979323846;
  const double x = angle > pi / 2 ? pi - angle : angle;
  double term = x;
  double sum = x;
  for (int k = 1; k < 12; ++k) {
    term *= -x * x / ((2.0 * k) * (2.0 * k + 1));
    sum += term;
  }
  return sum;
}

// How far out the sides' slots of row stand from the middle, in columns: the sine of
// their angle from slot 0, clockwise, which lies from 0 to pi on the right half.
static std::int32_t offsetOf(std::int32_t row) {
  const double angle = 2.0 * 3.14159265358979323846 * row / ringSize();
  const double columns = CircleRadius * sineOf(angle);  // 0 or more: rounded up from a half
  const auto whole = static_cast<std::int32_t>(columns);
  return columns - whole >= 0.5 ? whole + 1 : whole;
}

// Row of the circle: slot 0 alone at the top, the slot at the bottom of an even ring
// alone, and else slot row on the right and its mirror, slots - row, on the left,
// with the word of the direction in the middle of the circle's middle row.
static void writeRow(const SqQueue& queue, std::int32_t row, std::int32_t changed, bool colour) {
  const std::int32_t right = row;
  const std::int32_t left = ringSize() - row;
  char* const out = reserveAscii(CircleRowBytes, LineEnds::Convert);
  char* end = out;
  if (row == 0 || left == right) {
    const std::int32_t start = CircleMiddle - (cellColumns(queue, right) - 1) / 2;
    end = putSlot(putBlanks(end, 0, start), queue, right, false, changed, colour);
    *end++ = '\n';
    commitAscii(end);
    return;
  }
  const std::int32_t offset = offsetOf(row);
  const std::int32_t leftEnd = CircleMiddle - CircleGap - offset + 1;  // past its last column
  const std::int32_t leftStart = leftEnd - slotColumns(queue, left);
  const std::int32_t rightStart = CircleMiddle + CircleGap + offset;
  end = putSlot(putBlanks(end, 0, leftStart), queue, left, true, changed, colour);
  std::int32_t column = leftEnd;
  if (row == circleRows(ringSize()) / 2 && circleRows(ringSize()) >= 3) {
    constexpr std::int32_t wordColumns = 6;  // three Chinese characters
    end = putBlanks(end, column, CircleMiddle - wordColumns / 2);
    commitAscii(end);
    writeText<CircleDirection>();
    column = CircleMiddle + wordColumns / 2;
    end = reserveAscii(CircleRowBytes, LineEnds::Convert);
  }
  end = putSlot(putBlanks(end, column, rightStart), queue, right, false, changed, colour);
  *end++ = '\n';
  commitAscii(end);
}

void drawCircle(const SqQueue& queue, std::int32_t changed, bool colour) {
  for (std::int32_t row = 0; row < circleRows(ringSize()); ++row) {
    writeRow(queue, row, changed, colour);
  }
  char* const out = reserveAscii(sizeof "[RING] front=99 rear=99 count=99" + 3, LineEnds::Convert);
  commitAscii(putRingStatus(out, queue));
}
