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

// The text of a slot that holds 0, as every emptied slot does.
static constexpr SlotText ZeroText{{'0', ',', ' '}, 3};

// Whether a text, its separator included, holds a value too wide for a narrow cell.
static bool isWide(const SlotText& text) {
  return text.length > NarrowValueChars + 2;
}

void initSlotTexts(SlotTexts& texts) {
  std::fill(std::begin(texts.slot), std::end(texts.slot), ZeroText);
  std::fill(std::begin(texts.shortForm), std::end(texts.shortForm),
            ShortForm{{'*', ' ', ' ', '0'}});
  texts.wideValues = 0;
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

// What follows a new text in its slot: its short form, and its count in wideValues.
static void keepShortForm(SlotTexts& texts, std::int32_t slot) {
  const SlotText& text = texts.slot[slot];
  texts.shortForm[slot] = shortFormOf(text);
  texts.wideValues += isWide(text) ? 1 : 0;
}

int enQueueKept(SqQueue& queue, SlotTexts& texts, datatype data) {
  const std::int32_t slot = queue.rear;
  if (enQueue(queue, data) == 0) return 0;
  keepText(texts.slot[slot], data);
  keepShortForm(texts, slot);
  return 1;
}

// The digits are copied as 11 bytes, behind the sign if any, whatever their count:
// what lies beyond them is overwritten by the separator or not used.
int enQueueDigits(SqQueue& queue, SlotTexts& texts, datatype data, const char* digits,
                  std::size_t count) {
  const std::int32_t slot = queue.rear;
  if (enQueue(queue, data) == 0) return 0;
  SlotText& text = texts.slot[slot];
  const std::size_t sign = data < 0 ? 1 : 0;
  text.chars[0] = '-';
  std::memcpy(text.chars + sign, digits, 11);
  std::memcpy(text.chars + sign + count, ", ", 2);
  text.length = static_cast<std::uint8_t>(sign + count + 2);
  keepShortForm(texts, slot);
  return 1;
}

int deQueueKept(SqQueue& queue, SlotTexts& texts) {
  const std::int32_t slot = queue.front;
  if (deQueue(queue) == 0) return 0;
  texts.wideValues -= isWide(texts.slot[slot]) ? 1 : 0;
  texts.slot[slot] = ZeroText;
  return 1;
}
