#include "slot_texts.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "decimal.h"

// The text of a slot that holds 0, as every emptied slot does.
static constexpr SlotText ZeroText{{'0', ',', ' '}, 3};

// Whether a text, its separator included, holds a value too wide for a narrow cell.
static constexpr bool isWide(const SlotText& text) {
  return text.length > NarrowValueChars + 2;
}

void initSlotTexts(SlotTexts& texts, bool forView) {
  texts.first = 0;
  texts.end = 0;
  std::fill(std::begin(texts.slot), std::end(texts.slot), ZeroText);
  std::fill(std::begin(texts.shortForm), std::end(texts.shortForm),
            ShortForm{{'*', ' ', ' ', '0'}});
  texts.wideValues = 0;
  texts.forView = forView;
}

// The short form of the value in text: a value of up to 3 characters right-aligned
// behind blanks; a wider one as its first character (its sign or its first digit),
// 'e' and the count of its digits less one.
static ShortForm shortFormOf(const SlotText& text) {
  const std::size_t chars = text.length - 2U;
  ShortForm form{{'*', ' ', ' ', ' '}};
  if (chars <= NarrowValueChars) {
    std::memcpy(form.chars + 1 + NarrowValueChars - chars, text.chars, chars);
    return form;
  }
  const std::size_t digits = chars - (text.chars[0] == '-' ? 1 : 0);
  form.chars[1] = text.chars[0];
  form.chars[2] = 'e';
  form.chars[3] = static_cast<char>('0' + digits - 1);
  return form;
}

void slot_texts_detail::moveRunBack(SlotTexts& texts) {
  std::memmove(texts.run, texts.run + texts.first, texts.end - texts.first);
  texts.end -= texts.first;
  texts.first = 0;
}

void slot_texts_detail::keepViewForms(SlotTexts& texts, std::int32_t slot) {
  SlotText& text = texts.slot[slot];
  text.length = texts.length[slot];
  std::memcpy(text.chars, texts.run + texts.end - text.length, sizeof text.chars);
  texts.shortForm[slot] = shortFormOf(text);
  texts.wideValues += isWide(text) ? 1 : 0;
}

void slot_texts_detail::dropViewForms(SlotTexts& texts, std::int32_t slot) {
  texts.wideValues -= isWide(texts.slot[slot]) ? 1 : 0;
  texts.slot[slot] = ZeroText;
}

int enQueueKept(SqQueue& queue, SlotTexts& texts, datatype data) {
  // The value's digits, after its sign, in a zeroed scratch line with room for the copy
  // that takes them: the same text as copying them from the input gives.
  char line[11 + NumberCopyBytes] = {};
  char* const end = line + 11;
  const char* begin = putDecimalBefore(end, data);
  if (data < 0) ++begin;
  return enQueueDigits(queue, texts, data, begin, static_cast<std::size_t>(end - begin));
}
