// The output layer's parts that need no stream: which character sets of a Unix locale
// take GBK, and the copies of a constant size that append the menu loop's texts.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "stream_io.h"

namespace {

// Copies N bytes into the middle of a guarded line and expects them there, and the
// guard bytes on both sides as they were.
template <std::size_t N>
void expectExactCopy() {
  char from[N];
  for (std::size_t i = 0; i < N; ++i) from[i] = static_cast<char>('a' + i % 26);
  constexpr std::size_t guard = 16;
  char line[guard + N + guard];
  std::memset(line, '#', sizeof line);
  stream_io_detail::copyConstant<N>(line + guard, from);
  SCOPED_TRACE(testing::Message() << N << " bytes");
  EXPECT_EQ(std::string(line, guard), std::string(guard, '#'));
  EXPECT_EQ(std::string(line + guard, N), std::string(from, N));
  EXPECT_EQ(std::string(line + guard + N, guard), std::string(guard, '#'));
}

// Below one move, one move, and around each whole number of moves.
TEST(StreamIo, AConstantCopyWritesItsBytesAndNoOthers) {
  expectExactCopy<1>();
  expectExactCopy<15>();
  expectExactCopy<16>();
  expectExactCopy<17>();
  expectExactCopy<31>();
  expectExactCopy<32>();
  expectExactCopy<33>();
  expectExactCopy<109>();
}

#ifndef _WIN32
TEST(StreamIo, TheGbFamilyOfCharacterSetsTakesGbk) {
  const struct {
    const char* codeset;
    bool gb;
  } cases[] = {
      {"GBK", true},     {"gbk", true},    {"GB2312", true},
      {"GB18030", true}, {"EUC-CN", true}, {"euc-cn", true},
      {"CP936", true},   {"UTF-8", false}, {"ANSI_X3.4-1968", false},
      {"GB", false},     {"GBKX", false},  {"BIG5", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isGbFamily(c.codeset), c.gb) << c.codeset;
}
#endif

}  // namespace
