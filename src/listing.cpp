/*
 * Copies the kept element texts as one run into reserved output space, then commits up to the end
 * returned.
 */
#include "listing.h"

#include <cstring>

#include "stream_io.h"

static_assert(ListedElementsSpace <= AsciiSpaceMost, "the elements go to the buffer at once");

char* copyListedElements(const QueueTexts& texts, char* out) {
  const std::size_t size = texts.end - texts.first;
  // With size 0, the unsigned size - 2 below would wrap around.
  if (size == 0) return out;
  std::memcpy(out, texts.run + texts.first, size);
  out[size - 2] = ' ';  // the newest element's ", " becomes the " " before the bracket
  // "5, 7, " is 6 bytes: index 4 becomes a space, and 5 bytes count.
  return out + size - 1;
}

void writeListedElements(const QueueTexts& texts) {
  commitAscii(copyListedElements(texts, reserveAscii(ListedElementsSpace, LineEnds::AsWritten)));
}
