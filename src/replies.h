// What the menu loop writes at once, joined at compile time from the texts: every
// outcome with what always follows it, so that one pass costs one or two writes.
#ifndef SQQUEUE_REPLIES_H
#define SQQUEUE_REPLIES_H

#include "ring_view.h"
#include "stream_io.h"
#include "text_encoding.h"
#include "texts.h"

// An outcome in its two forms: alone, through its line end, for the ring view to
// follow; and with the empty line and the next menu after it, when no view follows.
struct Reply {
  TextRef alone;     // the outcome; the ring view and NextMenu follow it
  TextRef thenMenu;  // the outcome, then NextMenu
  RingMove move;     // the arithmetic that the ring view shows for it
};

// The empty line that ends a choice's output, and the next menu.
inline constexpr auto NextMenu = joinTexts(LineEnd, MenuText);

namespace replies_detail {

// The reply whose alone form is the text Alone, a constant of static storage.
template <const auto& Alone, RingMove Move>
struct ReplyOf {
  static constexpr auto thenMenu = joinTexts(Alone, NextMenu);
  static_assert(sizeof thenMenu.bytes[0] <= OutputBufferBytes, "every text fits the buffer");
  static constexpr Reply reply{refOf(Alone), refOf(thenMenu), Move};
};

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
inline constexpr Reply InsertDoneReply =
    replies_detail::ReplyOf<InsertDoneText, RingMove::Insert>::reply;
// The refusal has no line end of its own: the menu follows it on the next line, and
// a ring view needs the line end before it.
inline constexpr Reply InsertRefusedReply{refOf(replies_detail::InsertRefusedLine),
                                          refOf(replies_detail::InsertRefusedThenMenu),
                                          RingMove::FullCheck};
inline constexpr Reply RemoveDoneReply =
    replies_detail::ReplyOf<replies_detail::RemoveDoneLine, RingMove::Remove>::reply;
inline constexpr Reply RemoveRefusedReply =
    replies_detail::ReplyOf<replies_detail::RemoveRefusedLine, RingMove::EmptyCheck>::reply;
inline constexpr Reply FullReply =
    replies_detail::ReplyOf<replies_detail::FullLine, RingMove::FullCheck>::reply;
inline constexpr Reply NotFullReply =
    replies_detail::ReplyOf<replies_detail::NotFullLine, RingMove::FullCheck>::reply;
inline constexpr Reply EmptyReply =
    replies_detail::ReplyOf<replies_detail::EmptyLine, RingMove::EmptyCheck>::reply;
inline constexpr Reply NotEmptyReply =
    replies_detail::ReplyOf<replies_detail::NotEmptyLine, RingMove::EmptyCheck>::reply;

// The texts that lead into a read: after an invalid choice, the menu again; after the
// choice 1, the element's prompt; after an element refused, its reason and the prompt.
inline constexpr auto InvalidChoiceThenMenu = joinTexts(LineEnd, InvalidChoiceText, NextMenu);
inline constexpr auto InsertPromptAfterChoice = joinTexts(LineEnd, InsertPrompt);
inline constexpr auto InvalidElementThenPrompt =
    joinTexts(InvalidElementText, LineEnd, InsertPrompt);
inline constexpr auto ElementOutOfRangeThenPrompt =
    joinTexts(ElementOutOfRangeText, LineEnd, InsertPrompt);

#endif  // SQQUEUE_REPLIES_H
