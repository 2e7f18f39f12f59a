#include "sq_queue.h"

#include <charconv>
#include <cstring>

#include "stream_io.h"
#include "texts.h"

// ---- the ring -----------------------------------------------------------------------

// The slot that follows slot i around the ring.
static constexpr std::int32_t nextSlot(std::int32_t i) {
  return (i + 1) % MaxSize;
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

// Copies the literal text, without its terminating NUL, to out; returns the end.
template <std::size_t N>
static char* putText(char* out, const char (&text)[N]) {
  std::memcpy(out, text, N - 1);
  return out + (N - 1);
}

// Writes value in decimal, with a leading "-" when negative and no fill; returns the end.
static char* putNumber(char* out, datatype value) {
  // Eleven characters hold every datatype value, -2147483648 included.
  return std::to_chars(out, out + 11, value).ptr;
}

std::size_t formatListing(const SqQueue& queue, char* out) {
  char* end = out;
  if (queue.rear == queue.front) {
    end = putText(end, "]\n");
  } else {
    std::int32_t i = queue.front;
    for (; nextSlot(i) != queue.rear; i = nextSlot(i)) {
      end = putText(putNumber(end, queue.data[i]), ", ");
    }
    end = putText(putNumber(end, queue.data[i]), " ]\n");
  }
  end = putText(end, "\n");
  return static_cast<std::size_t>(end - out);
}

void selQueue(SqQueue queue) {
  char text[ListingCapacity];
  const std::size_t length = formatListing(queue, text);
  writeText(ListingOpening);
  writeAscii(text, length);
}
