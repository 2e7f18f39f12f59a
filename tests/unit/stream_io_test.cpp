// The output layer's choices that need no stream: which character sets of a Unix
// locale take GBK.
#include <gtest/gtest.h>

#include "stream_io.h"

namespace {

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
