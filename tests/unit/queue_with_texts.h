// A queue and the texts the program keeps beside it, set up and built as the menu loop
// sets up and builds them, for the tests of the kept texts and of what they show.
#ifndef SQQUEUE_TESTS_QUEUE_WITH_TEXTS_H
#define SQQUEUE_TESTS_QUEUE_WITH_TEXTS_H

#include <vector>

#include "queue_texts.h"
#include "sq_queue.h"

struct QueueWithTexts {
  SqQueue queue;
  QueueTexts texts;
};

// A queue built by the given inserts of value, then removals, then inserts of more, in
// the ring of ringSize() slots; its texts keep the ring view's cells too where forView.
// queueOf(0, 0, 0, {}) is the empty queue, every slot holding 0.
inline QueueWithTexts queueOf(int inserts, datatype value, int removals,
                              const std::vector<datatype>& more, bool forView = true) {
  QueueWithTexts kept;     // its texts set by initQueueTexts alone, as the menu loop's
  kept.queue = SqQueue{};  // every slot 0 to begin with, as the menu loop's
  InitQueue(kept.queue);
  initQueueTexts(kept.texts, forView);
  for (int k = 0; k < inserts; ++k) enQueueWithText(kept.queue, kept.texts, value);
  for (int k = 0; k < removals; ++k) deQueueWithText(kept.queue, kept.texts);
  for (const datatype v : more) enQueueWithText(kept.queue, kept.texts, v);
  return kept;
}

#endif  // SQQUEUE_TESTS_QUEUE_WITH_TEXTS_H
