// The UTF-8 form of a UTF-16 text, as Windows passes the command line: at the edges of
// each length (the last character of one, two and three bytes and the first of the
// next), pairs, and surrogates alone.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "command_line.h"

namespace {

TEST(Utf8FromUtf16, EachLengthEndsAndBeginsWhereUtf8Says) {
  const struct {
    std::u16string wide;
    std::string utf8;
  } cases[] = {
      {u"--bogus", "--bogus"},
      {u"caf\u00e9", "caf\xc3\xa9"},
      {u"\u961f\u5217", "\xe9\x98\x9f\xe5\x88\x97"},           // 队列
      {u"\U0001F600", "\xf0\x9f\x98\x80"},                     // a surrogate pair
      {std::u16string(1, u'\xD83D') + u"x", "\xef\xbf\xbdx"},  // a high surrogate alone
      {std::u16string(1, u'\xDE00'), "\xef\xbf\xbd"},          // a low surrogate alone
      {u"\u0001", "\x01"},
      {u"\u007f", "\x7f"},
      {u"\u0080", "\xc2\x80"},
      {u"\u07ff", "\xdf\xbf"},
      {u"\u0800", "\xe0\xa0\x80"},
      {u"\ud7ff", "\xed\x9f\xbf"},  // the last before the surrogates
      {u"\ue000", "\xee\x80\x80"},  // the first after them
      {u"\uffff", "\xef\xbf\xbf"},
      {u"\U00010000", "\xf0\x90\x80\x80"},  // the first pair, D800 DC00
      {u"\U0010FFFF", "\xf4\x8f\xbf\xbf"},  // the last, DBFF DFFF
      {u"a\u07ff\u0800\U00010000z", "a\xdf\xbf\xe0\xa0\x80\xf0\x90\x80\x80z"},
      {std::u16string{u'\xDBFF'}, "\xef\xbf\xbd"},  // a high surrogate at the end
      {std::u16string{u'\xD800', u'\xD800', u'\xDC00'}, "\xef\xbf\xbd\xf0\x90\x80\x80"},
      {std::u16string{u'\xDFFF', u'\xDBFF'}, "\xef\xbf\xbd\xef\xbf\xbd"},
      {std::u16string{u'\xD800', u'a', u'\xDC00'},
       "\xef\xbf\xbd"
       "a\xef\xbf\xbd"},
  };
  for (const auto& c : cases) {
    char out[32];
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(utf8FromUtf16(c.wide.c_str(), out, sizeof out), c.utf8.size() + 1);
    EXPECT_EQ(std::string(out), c.utf8);
    // Exactly the room it needs, and one byte less.
    std::string exact(c.utf8.size() + 1, '#');
    EXPECT_EQ(utf8FromUtf16(c.wide.c_str(), &exact[0], exact.size()), exact.size());
    EXPECT_EQ(utf8FromUtf16(c.wide.c_str(), &exact[0], exact.size() - 1), 0U);
    EXPECT_EQ(exact[0], '\0');
  }
  char empty[1];
  EXPECT_EQ(utf8FromUtf16(u"", empty, sizeof empty), 1U);
  EXPECT_EQ(empty[0], '\0');
  char small[4];
  EXPECT_EQ(utf8FromUtf16(u"\u961f", small, 3), 0U) << "three bytes and the NUL need four";
  EXPECT_EQ(small[0], '\0');
  EXPECT_EQ(utf8FromUtf16(u"\u961f", small, 4), 4U);
}

}  // namespace
