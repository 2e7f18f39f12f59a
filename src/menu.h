// The menu loop: the numbered menu, the choices and elements read from standard
// input, the queue operation each choice asks for, and its outcome on standard output.
#ifndef SQQUEUE_MENU_H
#define SQQUEUE_MENU_H

#include "command_line.h"
#include "ring_view.h"

// How the command line asks the menu to show the ring, in the ring of ringSize()
// slots: the circle where it is asked for, or where the drawing is left to the
// program and the circle takes the ring; colour as --color and the output decide,
// which are asked only with the view.
RingShow ringShowFor(const CommandLine& line);

// Runs the menu on the program's one queue until a choice outside 1 to 5 or the end
// of input; returns the exit status: 0, or 1 after a failed read. With ring.shown,
// the legend comes before the first menu and the ring view follows every outcome.
int runMenu(const RingShow& ring);

#endif  // SQQUEUE_MENU_H
