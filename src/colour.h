// When the ring view is coloured: --color=WHEN, as GNU programs spell it, and the
// NO_COLOR convention. Only the view's marks are coloured (ring_view.h); the menu
// session's texts never are.
#ifndef SQQUEUE_COLOUR_H
#define SQQUEUE_COLOUR_H

// When the view is coloured: at a terminal that shows colour (auto), whatever the
// output (always), or never.
enum class ColourWhen { Auto, Always, Never };

// Whether the view is coloured, as when asks: never, no; always, yes, after a Windows
// console has been asked to obey the colours; auto, where standard output is a
// terminal that shows colour (on Windows a console that takes virtual-terminal
// sequences, which are switched on here), NO_COLOR is unset or empty and TERM is
// not "dumb". A console that refuses them gets no colour and no word of it.
bool colourShown(ColourWhen when);

#endif  // SQQUEUE_COLOUR_H
