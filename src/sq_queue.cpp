#include "sq_queue.h"

// ---- the ring's size ----------------------------------------------------------------

// The ring's size, constant-initialised, and whether setRingSize has chosen it.
std::int32_t sq_queue_detail::ringSlots = MaxSize;
static bool ringSizeSet = false;

using sq_queue_detail::ringSlots;

int setRingSize(std::int32_t slots) {
  if (ringSizeSet || slots < MinRingSize || slots > MaxSize) return 0;
  ringSlots = slots;
  ringSizeSet = true;
  return 1;
}

void resetRingSizeForTests() {
  ringSlots = MaxSize;
  ringSizeSet = false;
}
