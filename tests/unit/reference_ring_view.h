// The ring view as the record alone defines it, written plainly, cell by cell from the
// values: the model that the program's view, copied from the texts it keeps, must
// equal. Its rules are said here again on purpose, apart from the program's.
#ifndef SQQUEUE_TESTS_REFERENCE_RING_VIEW_H
#define SQQUEUE_TESTS_REFERENCE_RING_VIEW_H

#include <cstdint>
#include <cstdlib>
#include <string>

#include "ring_view.h"
#include "sq_queue.h"

// A value as a narrow cell shows it when it takes more than 3 characters: its order
// of magnitude, "5e3" for 5000 to 5999, "-e4" for -10000 to -99999.
inline std::string magnitudeOf(datatype value) {
  const std::string digits = std::to_string(std::llabs(static_cast<long long>(value)));
  const std::string exponent = std::to_string(digits.size() - 1);
  return (value < 0 ? std::string("-") : digits.substr(0, 1)) + "e" + exponent;
}

// The rows of slots and the status line, without its line end, of a queue in a ring
// of slots slots: each cell the slot's two-digit index, its position mark, its
// element mark and its value right-aligned; ten cells to a row of 3 characters of
// value, or five of 11 when a value does not fit 3 and the ring is small enough.
inline std::string referenceRing(const SqQueue& queue, std::int32_t slots) {
  const std::int32_t count = (queue.rear - queue.front + slots) % slots;
  bool fitsNarrow = true;
  for (std::int32_t i = 0; i < slots; ++i) {
    fitsNarrow = fitsNarrow && queue.data[i] >= -99 && queue.data[i] <= 999;
  }
  const bool wide = !fitsNarrow && slots <= WideSlotsMost;
  const std::int32_t columns = wide ? WideColumns : NarrowColumns;
  const std::size_t width = wide ? 11 : 3;
  std::string view;
  for (std::int32_t i = 0; i < slots; ++i) {
    const bool held = (i - queue.front + slots) % slots < count;
    char mark = ' ';
    if (i == queue.front) mark = queue.front == queue.rear ? '=' : 'F';
    if (i == queue.rear && queue.front != queue.rear) mark = 'R';
    std::string value = std::to_string(queue.data[i]);
    if (value.size() > width) value = magnitudeOf(queue.data[i]);
    view += std::string(1, static_cast<char>('0' + i / 10)) + static_cast<char>('0' + i % 10) +
            mark + (held ? '*' : ' ') + std::string(width - value.size(), ' ') + value;
    view += (i + 1) % columns == 0 || i + 1 == slots ? '\n' : '|';
  }
  return view + "[RING] front=" + std::to_string(queue.front) +
         " rear=" + std::to_string(queue.rear) + " count=" + std::to_string(count);
}

#endif  // SQQUEUE_TESTS_REFERENCE_RING_VIEW_H
