// A slot's kept text without its separator: the value's digits, and its sign.
#ifndef SQQUEUE_TESTS_KEPT_DIGITS_H
#define SQQUEUE_TESTS_KEPT_DIGITS_H

#include <cstdint>
#include <string>

#include "slot_texts.h"

inline std::string keptDigits(const SlotTexts& texts, std::int32_t slot) {
  const SlotText& text = texts.slot[slot];
  return std::string(text.chars, static_cast<std::size_t>(text.length) - 2);  // less ", "
}

#endif  // SQQUEUE_TESTS_KEPT_DIGITS_H
