// The queue listing as the record alone defines it, formatted value by value from the
// slots: the model that the program's listing, copied from the texts it keeps beside
// the record (listing.h), must equal byte for byte. The menu never formats a listing
// this way; only the tests do.
#ifndef SQQUEUE_TESTS_REFERENCE_LISTING_H
#define SQQUEUE_TESTS_REFERENCE_LISTING_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "decimal.h"
#include "sq_queue.h"
#include "stream_io.h"
#include "texts.h"

// The bytes that the longest listing line takes after its opening: 98 elements
// written "%d, " and the newest written "%d ]\n", every value 11 characters.
constexpr std::size_t ListingCapacity =
    (MaxSize - 2) * (sizeof("-2147483648, ") - 1) + (sizeof("-2147483648 ]\n") - 1);
static_assert(ListingCapacity <= AsciiSpaceMost, "a listing goes to the buffer at once");

// Writes the listing line's ASCII part, the elements through the line end, of a queue
// in the ring of ringSize() slots into the last bytes of out and returns where it
// begins. Reads front, rear and the occupied slots, and no other slot. The line is
// written backwards, from its end and the newest element, so that each value's digits
// go straight to their place, last digit first.
inline char* formatListing(const SqQueue& queue, char (&out)[ListingCapacity]) {
  char* begin = out + ListingCapacity;
  *--begin = '\n';
  *--begin = ']';
  if (queue.rear == queue.front) return begin;
  *--begin = ' ';
  std::int32_t i = queue.rear;
  for (;;) {
    i = previousSlot(i);
    begin = putDecimalBefore(begin, queue.data[i]);
    if (i == queue.front) return begin;
    *--begin = ' ';
    *--begin = ',';
  }
}

// The listing line's ASCII part, as formatListing writes it, in the ring of ringSize()
// slots.
inline std::string recordListing(const SqQueue& queue) {
  char text[ListingCapacity];
  return std::string(formatListing(queue, text), text + ListingCapacity);
}

// Writes the listing's line to standard output: ListingOpening, then the elements
// through the line end, without the empty line after it.
inline void writeListingLine(const SqQueue& queue) {
  char text[ListingCapacity];
  const char* const begin = formatListing(queue, text);
  const auto size = static_cast<std::size_t>(text + ListingCapacity - begin);
  writeText<ListingOpening>();
  char* const room = reserveAscii(size, LineEnds::Convert);
  std::memcpy(room, begin, size);
  commitAscii(room + size);
}

// Writes the listing of the queue to standard output, its closing empty line
// included. An empty queue is listed as "[SELECT] 队列列表：[ ]\n\n". It takes a copy
// of the record, so it cannot reach the caller's queue.
inline void selQueue(SqQueue queue) {
  writeListingLine(queue);
  writeText<LineEnd>();  // the empty line that closes the listing
}

#endif  // SQQUEUE_TESTS_REFERENCE_LISTING_H
