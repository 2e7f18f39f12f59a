// Values in decimal: every width and both signs, at each boundary where the writer
// changes how it splits the digits, and a sweep against the standard library.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "decimal.h"

namespace {

std::string written(std::int32_t value) {
  char text[16];
  char* const end = putDecimal(text, value);
  char before[16];
  char* const begin = putDecimalBefore(before + sizeof before, value);
  EXPECT_EQ(std::string(begin, before + sizeof before), std::string(text, end)) << value;
  return std::string(text, end);
}

TEST(Decimal, WritesEveryWidthAndSign) {
  constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
  std::int32_t power = 1;
  for (int digits = 1; digits <= 10; ++digits) {
    for (const std::int32_t value : {power - 1, power, power + 1}) {
      EXPECT_EQ(written(value), std::to_string(value));
      EXPECT_EQ(written(-value), std::to_string(-value));
    }
    if (digits < 10) power *= 10;
  }
  for (const std::int32_t value : {min, min + 1, max, 42, -7, 100000007, 2000000000}) {
    EXPECT_EQ(written(value), std::to_string(value));
  }
  std::mt19937 random(7);
  for (int k = 0; k < 200000; ++k) {
    // Every width equally often: a random value shifted right by 0 to 31 bits.
    const auto value = static_cast<std::int32_t>(random()) >> (random() % 32);
    ASSERT_EQ(written(value), std::to_string(value));
  }
}

}  // namespace
