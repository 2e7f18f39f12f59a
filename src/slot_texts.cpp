#include "slot_texts.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "decimal.h"

// Writes value's text, then ", ", into slot. The value is put before its separator
// in a zeroed scratch line, whose 15 bytes from the value's first character are then
// the slot's text and its trailing zeros, however wide the value is.
static void keepText(SlotText& slot, datatype value) {
  constexpr std::size_t widest = 11;  // -2147483648
  char line[widest + sizeof slot.chars] = {};
  char* const end = line + widest;
  const char* const begin = putDecimalBefore(end, value);
  end[0] = ',';
  end[1] = ' ';
  std::memcpy(slot.chars, begin, sizeof slot.chars);
  slot.length = static_cast<std::uint8_t>(end + 2 - begin);
}

using slot_texts_detail::isWide;
using slot_texts_detail::ZeroText;

void initSlotTexts(SlotTexts& texts, bool forView) {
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

void slot_texts_detail::keepViewForms(SlotTexts& texts, std::int32_t slot) {
  const SlotText& text = texts.slot[slot];
  texts.shortForm[slot] = shortFormOf(text);
  texts.wideValues += isWide(text) ? 1 : 0;
}

int enQueueKept(SqQueue& queue, SlotTexts& texts, datatype data) {
  const std::int32_t slot = queue.rear;
  if (enQueue(queue, data) == 0) return 0;
  keepText(texts.slot[slot], data);
  if (texts.forView) slot_texts_detail::keepViewForms(texts, slot);
  return 1;
}
