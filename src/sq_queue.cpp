#include "sq_queue.h"

#include "decimal.h"
#include "stream_io.h"
#include "texts.h"

// ---- the ring -----------------------------------------------------------------------

// The ring's size, constant-initialised; set once at start-up, before any record is used.
static std::int32_t ringSlots = MaxSize;

int setRingSize(std::int32_t slots) {
  if (slots < MinRingSize || slots > MaxSize) return 0;
  ringSlots = slots;
  return 1;
}

std::int32_t ringSize() {
  return ringSlots;
}

// The slot that follows slot i around the ring.
static std::int32_t nextSlot(std::int32_t i) {
  return i + 1 == ringSlots ? 0 : i + 1;
}

void InitQueue(SqQueue& queue) {
  queue.rear = 0;
  queue.front = 0;
}

int isEmpty(SqQueue queue) {
  return queue.rear == queue.front ? 1 : 0;
}

int isFull(SqQueue queue) {
  return nextSlot(queue.rear) == queue.front ? 1 : 0;
}

// enQueue and deQueue test the indices themselves: isFull and isEmpty take a copy of
// the whole record.
int enQueue(SqQueue& queue, datatype data) {
  if (nextSlot(queue.rear) == queue.front) return 0;
  queue.data[queue.rear] = data;
  queue.rear = nextSlot(queue.rear);
  return 1;
}

int deQueue(SqQueue& queue) {
  if (queue.rear == queue.front) return 0;
  queue.data[queue.front] = 0;
  queue.front = nextSlot(queue.front);
  return 1;
}

// ---- the listing --------------------------------------------------------------------

// The slot before slot i around the ring.
static std::int32_t previousSlot(std::int32_t i) {
  return i == 0 ? ringSlots - 1 : i - 1;
}

// The line is written backwards, from its end and the newest element, so that each
// value's digits go straight to their place, last digit first.
char* formatListing(const SqQueue& queue, char (&out)[ListingCapacity]) {
  char* begin = out + ListingCapacity;
  *--begin = '\n';
  *--begin = ']';
  if (queue.rear == queue.front) return begin;
  *--begin = ' ';
  std::int32_t i = previousSlot(queue.rear);
  begin = putDecimalBefore(begin, queue.data[i]);
  while (i != queue.front) {
    i = previousSlot(i);
    *--begin = ' ';
    *--begin = ',';
    begin = putDecimalBefore(begin, queue.data[i]);
  }
  return begin;
}

void writeListingLine(const SqQueue& queue) {
  char text[ListingCapacity];
  const char* const begin = formatListing(queue, text);
  writeText(ListingOpening);
  writeAscii(begin, static_cast<std::size_t>(text + ListingCapacity - begin));
}

void selQueue(SqQueue queue) {
  writeListingLine(queue);
  writeText(LineEnd);  // the empty line that closes the listing
}
