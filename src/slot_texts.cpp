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

void initSlotTexts(SlotTexts& texts) {
  std::fill(std::begin(texts.slot), std::end(texts.slot), ZeroText);
}

int enQueueKept(SqQueue& queue, SlotTexts& texts, datatype data) {
  const std::int32_t slot = queue.rear;
  if (enQueue(queue, data) == 0) return 0;
  keepText(texts.slot[slot], data);
  return 1;
}

int deQueueKept(SqQueue& queue, SlotTexts& texts) {
  const std::int32_t slot = queue.front;
  if (deQueue(queue) == 0) return 0;
  texts.slot[slot] = ZeroText;
  return 1;
}
