#include "sq_queue.h"

// ---- the ring's size ----------------------------------------------------------------

// Constant-initialised: MaxSize slots until setRingSize chooses.
sq_queue_detail::RingSize sq_queue_detail::ringSizeChosen{MaxSize, false};

int setRingSize(std::int32_t slots) {
  sq_queue_detail::RingSize& ring = sq_queue_detail::ringSizeChosen;
  if (ring.set || slots < MinRingSize || slots > MaxSize) return 0;
  ring = {slots, true};
  return 1;
}
