#include "listing.h"

#include <cstring>

#include "decimal.h"
#include "stream_io.h"
#include "texts.h"

static_assert(ListingCapacity <= OutputBufferBytes, "a listing goes to the buffer at once");

// The line is written backwards, from its end and the newest element, so that each
// value's digits go straight to their place, last digit first.
char* formatListing(const SqQueue& queue, std::int32_t slots, char (&out)[ListingCapacity]) {
  char* begin = out + ListingCapacity;
  *--begin = '\n';
  *--begin = ']';
  if (queue.rear == queue.front) return begin;
  *--begin = ' ';
  std::int32_t i = queue.rear;
  for (;;) {
    i = i == 0 ? slots - 1 : i - 1;  // the slot before, around the ring
    begin = putDecimalBefore(begin, queue.data[i]);
    if (i == queue.front) return begin;
    *--begin = ' ';
    *--begin = ',';
  }
}

void writeListingLine(const SqQueue& queue) {
  char text[ListingCapacity];
  const char* const begin = formatListing(queue, ringSize(), text);
  writeText(ListingOpening);
  writeAscii(begin, static_cast<std::size_t>(text + ListingCapacity - begin));
}

void selQueue(SqQueue queue) {
  writeListingLine(queue);
  writeText(LineEnd);  // the empty line that closes the listing
}

// ---- the listing from the slots' kept texts -----------------------------------------

static_assert(KeptElementsSpace <= OutputBufferBytes, "the elements go to the buffer at once");

// Copies the texts of the slots from first up to end, each as 16 bytes, each after its
// predecessor's used ones.
static char* copyTexts(const SlotText* first, const SlotText* end, char* out) {
  for (const SlotText* text = first; text != end; ++text) {
    std::memcpy(out, text, sizeof *text);
    out += text->length;
  }
  return out;
}

char* copyKeptElements(const SqQueue& queue, std::int32_t slots, const SlotTexts& texts,
                       char* out) {
  if (queue.rear == queue.front) return out;
  // The elements in one run of slots, or in two when the ring wraps between them.
  const bool wraps = queue.rear < queue.front;
  out = copyTexts(texts.slot + queue.front, texts.slot + (wraps ? slots : queue.rear), out);
  if (wraps) out = copyTexts(texts.slot, texts.slot + queue.rear, out);
  // The newest element's ", " becomes the " " before the closing bracket.
  out[-2] = ' ';
  return out - 1;
}

void writeKeptElements(const SqQueue& queue, const SlotTexts& texts) {
  char* const space = asciiSpace(KeptElementsSpace);
  if (space != nullptr) {
    takeAsciiTo(copyKeptElements(queue, ringSize(), texts, space));
    return;
  }
  char elements[KeptElementsSpace];  // widened, or given CR LF, by writeAscii
  const char* const end = copyKeptElements(queue, ringSize(), texts, elements);
  writeAscii(elements, static_cast<std::size_t>(end - elements));
}
