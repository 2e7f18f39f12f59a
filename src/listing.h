// The queue listing: the elements on one line, oldest first, behind the title
// "[SELECT] 队列列表：[ ", separated by ", " and closed by " ]\n", then an empty line.
// With ring_view.h, one of the two ways the program shows the queue; neither changes it.
#ifndef SQQUEUE_LISTING_H
#define SQQUEUE_LISTING_H

#include <cstddef>

#include "queue_texts.h"
#include "sq_queue.h"

// The listing's line from texts kept beside the record through enQueueWithText and
// deQueueWithText (queue_texts.h), in three parts: ListingOpening; the elements, each
// followed by ", " but the newest, followed by " " (nothing for an empty queue); and
// ListingClosing (texts.h). The elements are only copied, all in one run.

// The bytes the elements take at most where they are copied: 99 of the widest texts.
constexpr std::size_t ListedElementsSpace = (MaxSize - 1) * ListedElementMost;

// Copies the elements' part of the queue to out, which holds ListedElementsSpace bytes,
// and returns the end of the part: the run of texts in one copy, its last ", " made
// the " " before the closing bracket.
char* copyListedElements(const QueueTexts& texts, char* out);

// Writes the elements' part of the queue to standard output.
void writeListedElements(const QueueTexts& texts);

#endif  // SQQUEUE_LISTING_H
