// The one reply whose two texts differ by more than the menu: the refused insert has
// no line end of its own before the menu, as it stands on the line of the element
// typed, but needs one before the ring view. Every other reply's texts are the same
// text joined two ways, which the end-to-end cases check byte for byte.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "replies.h"

namespace {

// The text's bytes in the encoding.
template <std::size_t N>
std::string inEncoding(const EncodedText<N>& text, std::size_t encoding) {
  return std::string(text.bytes[encoding], text.size[encoding]);
}

// The refused insert's text alone, before the view, and its text with the menu.
template <const auto& Alone, RingMove Move, const auto& ThenMenu>
void expectRefusalTexts(Reply<Alone, Move, ThenMenu> /*reply*/) {
  for (std::size_t e = 0; e < EncodingCount; ++e) {
    SCOPED_TRACE(testing::Message() << "encoding " << e);
    const std::string refusal = inEncoding(InsertRefusedText, e);
    const std::string lineEnd = inEncoding(LineEnd, e);
    EXPECT_EQ(inEncoding(Alone, e), refusal + lineEnd);
    EXPECT_EQ(inEncoding(ThenMenu, e), refusal + inEncoding(NextMenu, e));
    EXPECT_NE(refusal.substr(refusal.size() - lineEnd.size()), lineEnd)
        << "the refusal itself has no line end";
  }
}

TEST(Replies, TheRefusedInsertAloneHasTheLineEndThatItsTextWithTheMenuLacks) {
  expectRefusalTexts(InsertRefusedReply{});
}

}  // namespace
