// The queue listing: the elements on one line, oldest first, behind the title
// "[SELECT] 队列列表：[ ", separated by ", " and closed by " ]\n", then an empty line.
// With ring_view.h, one of the two ways the program shows the queue; neither changes it.
#ifndef SQQUEUE_LISTING_H
#define SQQUEUE_LISTING_H

#include <cstddef>
#include <cstdint>

#include "encode_text.h"
#include "queue_texts.h"
#include "sq_queue.h"
#include "texts.h"

// Writes the listing of the queue to standard output, its closing empty line
// included. An empty queue is listed as "[SELECT] 队列列表：[ ]\n\n".
void selQueue(SqQueue queue);

// Writes the listing's line alone, without the empty line after it.
void writeListingLine(const SqQueue& queue);

// ---- the listing's text, built in memory -------------------------------------------

// The bytes that the longest listing line takes after its opening: 98 elements
// written "%d, " and the newest written "%d ]\n", every value 11 characters.
constexpr std::size_t ListingCapacity =
    (MaxSize - 2) * (sizeof("-2147483648, ") - 1) + (sizeof("-2147483648 ]\n") - 1);

// Writes the listing line's ASCII part, the elements through the line end, of a queue
// in the ring of ringSize() slots into the last bytes of out and returns where it
// begins.
// Reads front, rear and the occupied slots, and no other slot.
char* formatListing(const SqQueue& queue, char (&out)[ListingCapacity]);

// ---- the listing from the slots' kept texts -----------------------------------------

// The same line as writeListingLine's, from texts kept beside the record through
// enQueueWithText and deQueueWithText (queue_texts.h), in three parts: ListingOpening; the
// elements, each followed by ", " but the newest, followed by " " (nothing for an
// empty queue); and ListingClosing (texts.h). The elements are only copied, all in
// one run.

// The bytes the elements take at most where they are copied: 99 of the widest texts.
constexpr std::size_t ListedElementsSpace = (MaxSize - 1) * ListedElementMost;

// Copies the elements' part of the queue to out, which holds ListedElementsSpace bytes,
// and returns the end of the part: the run of texts in one copy, its last ", " made
// the " " before the closing bracket.
char* copyListedElements(const QueueTexts& texts, char* out);

// Writes the elements' part of the queue to standard output.
void writeListedElements(const QueueTexts& texts);

#endif  // SQQUEUE_LISTING_H
