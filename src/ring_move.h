// The moves of the queue whose arithmetic the ring view shows: what the menu loop
// tells the view after each choice.
#ifndef SQQUEUE_RING_MOVE_H
#define SQQUEUE_RING_MOVE_H

// The move whose arithmetic the status line ends with.
enum class RingMove {
  Insert,      // an element went in: rear = (rear + 1) % N
  Remove,      // the oldest went out, named: front = (front + 1) % N
  FullCheck,   // choice 4, or an insert refused: (rear + 1) % N against front
  EmptyCheck,  // choice 5, a removal refused, the view before the first menu: rear
               // against front
  Listing,     // choice 3, the listing: count = (rear - front + N) % N
};

#endif  // SQQUEUE_RING_MOVE_H
