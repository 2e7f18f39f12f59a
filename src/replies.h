// What the menu loop writes at once, joined at compile time from the texts: every
// outcome with what always follows it, so that one pass costs one or two writes.
// With every text written on its own, a pass costs 137 instructions instead of 115
// (bench/README.md).
#ifndef SQQUEUE_REPLIES_H
#define SQQUEUE_REPLIES_H

#include "encode_text.h"
#include "ring_move.h"
#include "texts.h"

// The empty line that ends a choice's output, and the next menu.
inline constexpr auto NextMenu = joinTexts(LineEnd, MenuText);

namespace replies_detail {

// A text of static storage, then NextMenu.
template <const auto& Text>
struct WithNextMenu {
  static constexpr auto text = joinTexts(Text, NextMenu);
};

}  // namespace replies_detail

// An outcome as two texts: Alone, through its line end, for the ring view to follow;
// and ThenMenu, with the empty line and the next menu after it, when no view follows.
// A type, so that the menu loop knows each text's size when it is compiled.
// Move is the arithmetic the ring view shows for it. The type holds nothing: its
// arguments are read where a reply is written, by deduction.
template <const auto& Alone, RingMove Move,
          const auto& ThenMenu = replies_detail::WithNextMenu<Alone>::text>
struct Reply {};

namespace replies_detail {

inline constexpr auto InsertRefusedLine = joinTexts(InsertRefusedText, LineEnd);
inline constexpr auto RemoveDoneLine = joinTexts(LineEnd, RemoveDoneText);
inline constexpr auto RemoveRefusedLine = joinTexts(LineEnd, RemoveRefusedText);
inline constexpr auto FullLine = joinTexts(LineEnd, FullText);
inline constexpr auto NotFullLine = joinTexts(LineEnd, NotFullText);
inline constexpr auto EmptyLine = joinTexts(LineEnd, EmptyText);
inline constexpr auto NotEmptyLine = joinTexts(LineEnd, NotEmptyText);
inline constexpr auto InsertRefusedThenMenu = joinTexts(InsertRefusedText, NextMenu);

}  // namespace replies_detail

// The outcomes of choices 1, 2, 4 and 5. Those of 2, 4 and 5 open with the line end
// that answers the choice; an insert's follow its prompt and the element typed.
using InsertDoneReply = Reply<InsertDoneText, RingMove::Insert>;
// The refusal has no line end of its own: the menu follows it on the next line, and
// a ring view needs the line end before it.
using InsertRefusedReply = Reply<replies_detail::InsertRefusedLine, RingMove::FullCheck,
                                 replies_detail::InsertRefusedThenMenu>;
using RemoveDoneReply = Reply<replies_detail::RemoveDoneLine, RingMove::Remove>;
using RemoveRefusedReply = Reply<replies_detail::RemoveRefusedLine, RingMove::EmptyCheck>;
using FullReply = Reply<replies_detail::FullLine, RingMove::FullCheck>;
using NotFullReply = Reply<replies_detail::NotFullLine, RingMove::FullCheck>;
using EmptyReply = Reply<replies_detail::EmptyLine, RingMove::EmptyCheck>;
using NotEmptyReply = Reply<replies_detail::NotEmptyLine, RingMove::EmptyCheck>;

// Choice 3's listing: its opening after the choice's line end, and its closing with
// the empty line and the next menu after it.
inline constexpr auto ListingAfterChoice = joinTexts(LineEnd, ListingOpening);
inline constexpr auto ListingClosingThenMenu = joinTexts(ListingClosing, NextMenu);

// The end of the session after a choice other than 1 to 5: the choice's line end, and
// with the ring view the line that says why it ended.
inline constexpr auto SessionEndAfterChoice = joinTexts(LineEnd, SessionEndText);

// The texts that lead into a read: after an invalid choice, the menu again; after the
// choice 1, the element's prompt; after an element refused, its reason and the prompt.
inline constexpr auto InvalidChoiceThenMenu = joinTexts(LineEnd, InvalidChoiceText, NextMenu);
inline constexpr auto InsertPromptAfterChoice = joinTexts(LineEnd, InsertPrompt);
inline constexpr auto InvalidElementThenPrompt =
    joinTexts(InvalidElementText, LineEnd, InsertPrompt);
inline constexpr auto ElementOutOfRangeThenPrompt =
    joinTexts(ElementOutOfRangeText, LineEnd, InsertPrompt);

#endif  // SQQUEUE_REPLIES_H
