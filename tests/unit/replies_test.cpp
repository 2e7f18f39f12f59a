// Each reply's two forms say the same: the reply with the menu is the reply alone and
// then the menu, in every encoding. The one exception is by design: the refused
// insert has no line end of its own before the menu, but needs one alone.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "replies.h"

namespace {

std::string form(const TextRef& text, std::size_t encoding) {
  return std::string(text.forms + encoding * text.stride, text.size[encoding]);
}

template <std::size_t N>
std::string form(const Text<N>& text, std::size_t encoding) {
  return form(refOf(text), encoding);
}

// A reply's two forms, for a table of replies.
struct ReplyForms {
  const char* name;
  TextRef alone;
  TextRef thenMenu;
};

template <typename R>
ReplyForms formsOf(const char* name) {
  return {name, refOf(R::alone), refOf(R::thenMenu)};
}

TEST(Replies, WithTheMenuIsAloneThenTheMenu) {
  const ReplyForms replies[] = {
      formsOf<InsertDoneReply>("insert done"),
      formsOf<RemoveDoneReply>("remove done"),
      formsOf<RemoveRefusedReply>("remove refused"),
      formsOf<FullReply>("full"),
      formsOf<NotFullReply>("not full"),
      formsOf<EmptyReply>("empty"),
      formsOf<NotEmptyReply>("not empty"),
  };
  for (std::size_t e = 0; e < EncodingCount; ++e) {
    for (const ReplyForms& r : replies) {
      SCOPED_TRACE(testing::Message() << r.name << ", encoding " << e);
      const std::string alone = form(r.alone, e);
      EXPECT_EQ(form(r.thenMenu, e), alone + form(NextMenu, e));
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
    EXPECT_EQ(form(InsertRefusedReply::alone, e), refusal + form(LineEnd, e));
    EXPECT_EQ(form(InsertRefusedReply::thenMenu, e), refusal + form(NextMenu, e));
    EXPECT_NE(refusal.substr(refusal.size() - form(LineEnd, e).size()), form(LineEnd, e))
        << "the refusal itself has no line end";
  }
}

}  // namespace
