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

// Writes value and its separator ", " (or the closing " ]\n"); returns the end.
static char* putElement(char* out, datatype value, bool newest) {
  out = putDecimal(out, value);
  if (newest) {
    out[0] = ' ';
    out[1] = ']';
    out[2] = '\n';
    return out + 3;
  }
  out[0] = ',';
  out[1] = ' ';
  return out + 2;
}

std::size_t formatListing(const SqQueue& queue, char* out) {
  char* end = out;
  if (queue.rear == queue.front) {
    end[0] = ']';
    end[1] = '\n';
    return 2;
  }
  for (std::int32_t i = queue.front;; i = nextSlot(i)) {
    const bool newest = nextSlot(i) == queue.rear;
    end = putElement(end, queue.data[i], newest);
    if (newest) return static_cast<std::size_t>(end - out);
  }
}

void writeListingLine(const SqQueue& queue) {
  char text[ListingCapacity];
  const std::size_t length = formatListing(queue, text);
  writeText(ListingOpening);
  writeAscii(text, length);
}

void selQueue(SqQueue queue) {
  writeListingLine(queue);
  writeText(LineEnd);  // the empty line that closes the listing
}
