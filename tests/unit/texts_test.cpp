// The menu's texts in the binary: their bytes in the default GBK build.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "menu_texts.h"

namespace {

TEST(MenuTexts, HaveTheirGbkLengths) {
#if SQQUEUE_TEXTS_IN_GBK
  const struct {
    const char* name;
    std::size_t bytes;
    std::size_t expected;
  } texts[] = {
      // The menu is nine texts: 18 + 11 + 9 + 9 + 13 + 13 + 13 + 12 + 11 bytes.
      {"menu", sizeof MenuText - 1, 109},
      {"line end", sizeof LineEnd - 1, 1},
      {"insert prompt", sizeof InsertPrompt - 1, 19},
      {"insert done", sizeof InsertDoneText - 1, 21},
      {"insert refused", sizeof InsertRefusedText - 1, 28},
      {"remove done", sizeof RemoveDoneText - 1, 16},
      {"remove refused", sizeof RemoveRefusedText - 1, 24},
      {"full", sizeof FullText - 1, 14},
      {"not full", sizeof NotFullText - 1, 14},
      {"empty", sizeof EmptyText - 1, 14},
      {"not empty", sizeof NotEmptyText - 1, 14},
      {"invalid choice", sizeof InvalidChoiceText - 1, 30},
      {"invalid element", sizeof InvalidElementText - 1, 31},
      {"element out of range", sizeof ElementOutOfRangeText - 1, 50},
  };
  for (const auto& text : texts) EXPECT_EQ(text.bytes, text.expected) << text.name;
  // "[INFO] 队列菜单：": 队 is B6 D3, 列 C1 D0, 菜 B2 CB, 单 B5 A5, and the colon A3 BA.
  EXPECT_EQ(std::string(MenuText, 18), "[INFO] \xB6\xD3\xC1\xD0\xB2\xCB\xB5\xA5\xA3\xBA\n");
#else
  GTEST_SKIP() << "texts are built in UTF-8";
#endif
}

}  // namespace
