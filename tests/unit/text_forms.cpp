// Prints every text of the program in each of its forms, one text per line: its name,
// then its GBK, UTF-8 and UTF-16LE bytes in hexadecimal. texts_match_python.py checks
// them against Python's own encoders, and that every text of texts.h is here.
#include <cstddef>
#include <cstdio>

#include "replies.h"
#include "texts.h"

template <std::size_t N>
static void print(const char* name, const EncodedText<N>& text) {
  std::printf("%s", name);
  for (std::size_t form = 0; form < EncodingCount; ++form) {
    std::printf(" ");
    for (std::size_t i = 0; i < text.size[form]; ++i) {
      std::printf("%02x", static_cast<unsigned char>(text.bytes[form][i]));
    }
  }
  std::printf("\n");
}

#define PRINT(text) print(#text, text)

int main() {
  PRINT(MenuText);
  PRINT(LineEnd);
  PRINT(InvalidChoiceText);
  PRINT(InsertPrompt);
  PRINT(InvalidElementText);
  PRINT(ElementOutOfRangeText);
  PRINT(InsertDoneText);
  PRINT(InsertRefusedText);
  PRINT(RemoveDoneText);
  PRINT(RemoveRefusedText);
  PRINT(FullText);
  PRINT(NotFullText);
  PRINT(EmptyText);
  PRINT(NotEmptyText);
  PRINT(ListingOpening);
  PRINT(ListingClosing);
  PRINT(ListingAfterChoice);
  PRINT(ListingClosingThenMenu);
  PRINT(NextMenu);
  PRINT(replies_detail::InsertRefusedLine);
  PRINT(replies_detail::RemoveDoneLine);
  PRINT(replies_detail::RemoveRefusedLine);
  PRINT(replies_detail::FullLine);
  PRINT(replies_detail::NotFullLine);
  PRINT(replies_detail::EmptyLine);
  PRINT(replies_detail::NotEmptyLine);
  PRINT(replies_detail::InsertRefusedThenMenu);
  PRINT(InvalidChoiceThenMenu);
  PRINT(InsertPromptAfterChoice);
  PRINT(InvalidElementThenPrompt);
  PRINT(ElementOutOfRangeThenPrompt);
  PRINT(SessionEndText);
  PRINT(SessionEndAfterChoice);
  PRINT(RingLegend);
  PRINT(RingCircleLegend);
  PRINT(CircleDirection);
  PRINT(RingInsertLabel);
  PRINT(RingInsertSlot);
  PRINT(RingRemoveLabel);
  PRINT(RingRemoveValue);
  PRINT(RingFullLabel);
  PRINT(RingNotFullLabel);
  PRINT(RingEmptyLabel);
  PRINT(RingNotEmptyLabel);
  PRINT(RingCountLabel);
  PRINT(RingEqualsFront);
  PRINT(RingFrontWhereas);
  PRINT(HelpText);
  PRINT(EnglishHelpText);
  PRINT(VersionText);
  PRINT(EnglishVersionText);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
