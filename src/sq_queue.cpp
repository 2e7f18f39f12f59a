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

// ---- the ring view ------------------------------------------------------------------

// How many slots on from slot from, around the ring, slot to stands.
static std::int32_t slotsFrom(std::int32_t from, std::int32_t to) {
  return (to - from + MaxSize) % MaxSize;
}

// The number of elements the queue holds.
static std::int32_t countOf(const SqQueue& queue) {
  return slotsFrom(queue.front, queue.rear);
}

static char positionMark(const SqQueue& queue, std::int32_t i) {
  if (i == queue.front) return i == queue.rear ? '=' : 'F';
  return i == queue.rear ? 'R' : ' ';
}

// Writes the cell of slot i: index, marks and value, RingCellWidth characters.
static char* putCell(char* out, const SqQueue& queue, std::int32_t i) {
  *out++ = static_cast<char>('0' + i / 10);
  *out++ = static_cast<char>('0' + i % 10);
  *out++ = positionMark(queue, i);
  *out++ = slotsFrom(queue.front, i) < countOf(queue) ? '*' : ' ';  // among the elements?
  char digits[11];
  const auto length = static_cast<std::size_t>(putNumber(digits, queue.data[i]) - digits);
  std::memset(out, ' ', sizeof digits - length);
  std::memcpy(out + (sizeof digits - length), digits, length);
  return out + sizeof digits;
}

std::size_t formatRing(const SqQueue& queue, char* out) {
  char* end = putNumber(putText(out, "[RING] front="), queue.front);
  end = putNumber(putText(end, " rear="), queue.rear);
  end = putText(putNumber(putText(end, " count="), countOf(queue)), "\n");
  for (std::int32_t i = 0; i < MaxSize; ++i) {
    end = putCell(end, queue, i);
    *end++ = (i + 1) % RingColumns == 0 ? '\n' : '|';
  }
  return static_cast<std::size_t>(end - out);
}

void showRing(SqQueue queue) {
  char text[RingViewCapacity];
  writeAscii(text, formatRing(queue, text));
}
