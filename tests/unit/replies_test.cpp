// Each reply's two forms say the same: the reply with the menu is the reply alone and
// then the menu, in every encoding. The one exception is by design: the refused
// insert has no line end of its own before the menu, but needs one alone.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "replies.h"

namespace {

template <std::size_t N>
std::string form(const Text<N>& text, std::size_t encoding) {
  return std::string(text.bytes[encoding], text.size[encoding]);
}

// A reply's two forms in every encoding, for a table of replies.
struct ReplyForms {
  const char* name;
  std::string alone[EncodingCount];
  std::string thenMenu[EncodingCount];
};

template <const auto& Alone, RingMove Move, const auto& ThenMenu>
ReplyForms formsOf(const char* name, Reply<Alone, Move, ThenMenu> /*reply*/) {
  ReplyForms forms{name, {}, {}};
  for (std::size_t e = 0; e < EncodingCount; ++e) {
    forms.alone[e] = form(Alone, e);
    forms.thenMenu[e] = form(ThenMenu, e);
  }
  return forms;
}

TEST(Replies, WithTheMenuIsAloneThenTheMenu) {
  const ReplyForms replies[] = {
      formsOf("insert done", InsertDoneReply{}),
      formsOf("remove done", RemoveDoneReply{}),
      formsOf("remove refused", RemoveRefusedReply{}),
      formsOf("full", FullReply{}),
      formsOf("not full", NotFullReply{}),
      formsOf("empty", EmptyReply{}),
      formsOf("not empty", NotEmptyReply{}),
  };
  for (std::size_t e = 0; e < EncodingCount; ++e) {
    for (const ReplyForms& r : replies) {
      SCOPED_TRACE(testing::Message() << r.name << ", encoding " << e);
      const std::string& alone = r.alone[e];
      EXPECT_EQ(r.thenMenu[e], alone + form(NextMenu, e));
      const std::string lineEnd = form(LineEnd, e);
      ASSERT_GT(alone.size(), lineEnd.size());
      EXPECT_EQ(alone.substr(alone.size() - lineEnd.size()), lineEnd) << "alone ends its line";
    }
  }
}

TEST(Replies, TheRefusedInsertAloneHasTheLineEndThatTheMenuFormLacks) {
  for (std::size_t e = 0; e < EncodingCount; ++e) {
    SCOPED_TRACE(testing::Message() << "encoding " << e);
    const std::string refusal = form(InsertRefusedText, e);
    const ReplyForms refused = formsOf("insert refused", InsertRefusedReply{});
    EXPECT_EQ(refused.alone[e], refusal + form(LineEnd, e));
    EXPECT_EQ(refused.thenMenu[e], refusal + form(NextMenu, e));
    EXPECT_NE(refusal.substr(refusal.size() - form(LineEnd, e).size()), form(LineEnd, e))
        << "the refusal itself has no line end";
  }
}

}  // namespace
