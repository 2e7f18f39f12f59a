// The menu loop: the numbered menu, the choices and elements read from standard
// input, the queue operation each choice asks for, and its outcome on standard output.
#ifndef SQQUEUE_MENU_H
#define SQQUEUE_MENU_H

// Runs the menu on the program's one queue until a choice outside 1 to 5 or the end
// of input; returns the exit status: 0, or 1 after a failed read. With withRing, the
// legend comes before the first menu and the ring view follows every outcome.
int runMenu(bool withRing);

#endif  // SQQUEUE_MENU_H
