#include "listing.h"

#include <cstring>

#include "decimal.h"
#include "stream_io.h"
#include "texts.h"

static_assert(ListingCapacity <= AsciiSpaceMost, "a listing goes to the buffer at once");

// The line is written backwards, from its end and the newest element, so that each
// value's digits go straight to their place, last digit first.
char* formatListing(const SqQueue& queue, char (&out)[ListingCapacity]) {
  char* begin = out + ListingCapacity;
  *--begin = '\n';
  *--begin = ']';
  if (queue.rear == queue.front) return begin;
  *--begin = ' ';
  std::int32_t i = queue.rear;
  for (;;) {
    i = i == 0 ? ringSize() - 1 : i - 1;  // the slot before, around the ring
    begin = putDecimalBefore(begin, queue.data[i]);
    if (i == queue.front) return begin;
    *--begin = ' ';
    *--begin = ',';
  }
}

void writeListingLine(const SqQueue& queue) {
  char text[ListingCapacity];
  const char* const begin = formatListing(queue, text);
  const auto size = static_cast<std::size_t>(text + ListingCapacity - begin);
  writeText<ListingOpening>();
  char* const room = reserveAscii(size, LineEnds::Convert);
  std::memcpy(room, begin, size);
  commitAscii(room + size);
}

void selQueue(SqQueue queue) {
  writeListingLine(queue);
  writeText<LineEnd>();  // the empty line that closes the listing
}

// ---- the listing from the slots' kept texts -----------------------------------------

static_assert(ListedElementsSpace <= AsciiSpaceMost, "the elements go to the buffer at once");

char* copyListedElements(const QueueTexts& texts, char* out) {
  const std::size_t size = texts.end - texts.first;
  if (size == 0) return out;
  std::memcpy(out, texts.run + texts.first, size);
  out[size - 2] = ' ';  // the newest element's ", " becomes the " " before the bracket
  return out + size - 1;
}

void writeListedElements(const QueueTexts& texts) {
  commitAscii(copyListedElements(texts, reserveAscii(ListedElementsSpace, LineEnds::AsWritten)));
}
