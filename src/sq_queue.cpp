#include "sq_queue.h"

// ---- the ring's size ----------------------------------------------------------------

// The ring's size, constant-initialised, and whether setRingSize has chosen it.
static std::int32_t ringSlots = MaxSize;
static bool ringSizeSet = false;

int setRingSize(std::int32_t slots) {
  if (ringSizeSet || slots < MinRingSize || slots > MaxSize) return 0;
  ringSlots = slots;
  ringSizeSet = true;
  return 1;
}

std::int32_t ringSize() {
  return ringSlots;
}

void resetRingSizeForTests() {
  ringSlots = MaxSize;
  ringSizeSet = false;
}

// ---- the operations -----------------------------------------------------------------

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
