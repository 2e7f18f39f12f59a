// A slot's kept text without its separator, the value's digits and its sign: for an
// occupied slot its text in the run, found past those of the slots from front on; "0"
// for a free slot, which holds 0.
#ifndef SQQUEUE_TESTS_ELEMENT_DIGITS_H
#define SQQUEUE_TESTS_ELEMENT_DIGITS_H

#include <cstdint>
#include <string>

#include "queue_texts.h"
#include "sq_queue.h"

inline std::string elementDigits(const SqQueue& queue, const QueueTexts& texts, std::int32_t slot) {
  std::size_t at = texts.first;
  for (std::int32_t i = queue.front; i != queue.rear; i = i + 1 == ringSize() ? 0 : i + 1) {
    if (i == slot) return std::string(texts.run + at, texts.length[i] - 2U);  // less ", "
    at += texts.length[i];
  }
  return "0";
}

#endif  // SQQUEUE_TESTS_ELEMENT_DIGITS_H
