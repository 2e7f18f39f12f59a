// The texts in the binary: the GBK byte counts that scripts and graders rely on, how
// the conversion treats the bytes it is given, and the help's size on a screen.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "columns.h"
#include "texts.h"

namespace {

// A form's bytes as the program writes them, line ends the platform's.
template <std::size_t N>
std::string written(const EncodedText<N>& text, Encoding encoding) {
  const auto index = static_cast<std::size_t>(encoding);
  return std::string(text.bytes[index], text.size[index]);
}

// A form as the source gives it, each line end a "\n" (of UTF-16, a unit).
template <std::size_t N>
std::string form(const EncodedText<N>& text, Encoding encoding) {
  std::string bytes = written(text, encoding);
  if (!LineEndIsCrLf) return bytes;
  const std::string cr = encoding == Encoding::Utf16 ? std::string("\r\0", 2) : "\r";
  const std::string lf = encoding == Encoding::Utf16 ? std::string("\n\0", 2) : "\n";
  for (std::size_t at = 0; (at = bytes.find(cr + lf, at)) != std::string::npos; at += lf.size()) {
    bytes.erase(at, cr.size());
  }
  return bytes;
}

// A text's GBK bytes, as the program holds them and as its UTF-8 form gives them: one
// for each ASCII character and two for each other, as GBK takes every character of the
// texts.
struct GbkLengths {
  std::size_t held;
  std::size_t fromUtf8;
};

template <std::size_t N>
GbkLengths gbkLengths(const EncodedText<N>& text) {
  std::size_t fromUtf8 = 0;
  for (const char c : form(text, Encoding::Utf8)) {
    const auto byte = static_cast<unsigned char>(c);
    fromUtf8 += byte < 0x80 ? 1 : byte >= 0xC0 ? 2 : 0;  // a continuation byte adds none
  }
  return {form(text, Encoding::Gbk).size(), fromUtf8};
}

// Every form holds the platform's line ends from the compiler on, so that a text is
// written as it is: CR LF on Windows, each CR before its LF and none elsewhere.
TEST(Texts, HoldThePlatformsLineEnds) {
  for (std::size_t e = 0; e < EncodingCount; ++e) {
    const auto encoding = static_cast<Encoding>(e);
    const std::size_t unit = encoding == Encoding::Utf16 ? 2 : 1;
    for (const std::string& bytes :
         {written(HelpText, encoding), written(EnglishHelpText, encoding),
          written(RingLegend, encoding), written(LineEnd, encoding)}) {
      std::size_t lineFeeds = 0;
      std::size_t returns = 0;
      for (std::size_t i = 0; i + unit <= bytes.size(); i += unit) {
        if (bytes[i] == '\n' && (unit == 1 || bytes[i + 1] == '\0')) {
          ++lineFeeds;
          EXPECT_EQ(LineEndIsCrLf, i >= unit && bytes[i - unit] == '\r') << "encoding " << e;
        }
        returns += bytes[i] == '\r' && (unit == 1 || bytes[i + 1] == '\0') ? 1 : 0;
      }
      EXPECT_GT(lineFeeds, 0U);
      EXPECT_EQ(returns, LineEndIsCrLf ? lineFeeds : 0) << "encoding " << e;
    }
  }
}

// Each count once, beside its text, and checked against the text itself.
TEST(Texts, HaveTheirGbkLengths) {
  const struct {
    const char* name;
    GbkLengths lengths;
    std::size_t bytes;
  } texts[] = {
      {"menu", gbkLengths(MenuText), 109},
      {"line end", gbkLengths(LineEnd), 1},
      {"insert prompt", gbkLengths(InsertPrompt), 19},
      {"insert done", gbkLengths(InsertDoneText), 21},
      {"insert refused", gbkLengths(InsertRefusedText), 28},
      {"remove done", gbkLengths(RemoveDoneText), 16},
      {"remove refused", gbkLengths(RemoveRefusedText), 24},
      {"full", gbkLengths(FullText), 14},
      {"not full", gbkLengths(NotFullText), 14},
      {"empty", gbkLengths(EmptyText), 14},
      {"not empty", gbkLengths(NotEmptyText), 14},
      {"invalid choice", gbkLengths(InvalidChoiceText), 30},
      {"invalid element", gbkLengths(InvalidElementText), 31},
      {"element out of range", gbkLengths(ElementOutOfRangeText), 50},
      {"listing opening", gbkLengths(ListingOpening), 21},
  };
  for (const auto& text : texts) {
    EXPECT_EQ(text.lengths.held, text.bytes) << text.name;
    EXPECT_EQ(text.lengths.fromUtf8, text.bytes) << text.name << ", counted from its UTF-8";
  }
  // "[INFO] 队列菜单：": 队 is B6 D3, 列 C1 D0, 菜 B2 CB, 单 B5 A5, and the colon A3 BA.
  EXPECT_EQ(form(MenuText, Encoding::Gbk).substr(0, 18),
            "[INFO] \xB6\xD3\xC1\xD0\xB2\xCB\xB5\xA5\xA3\xBA\n");
}

TEST(Texts, AsciiIsTheSameInGbkAndUtf8AndWidenedInUtf16) {
  constexpr auto ascii = encodeText(u8"\t-2147483648 ]\n");
  const std::string chars = "\t-2147483648 ]\n";
  std::string widened;
  for (const char c : chars) widened += std::string{c, '\0'};
  EXPECT_EQ(form(ascii, Encoding::Gbk), chars);
  EXPECT_EQ(form(ascii, Encoding::Utf8), chars);
  EXPECT_EQ(form(ascii, Encoding::Utf16), widened);
}

TEST(Texts, HelpFitsA24RowTerminalWithinSeventyNineColumns) {
  // Every line within LineColumns (columns.h): 79, so that a console of 80 columns
  // shows no empty line after a full one.
  static_assert(LineColumns == 79);
  static constexpr auto Sample = encodeText(u8"用法：sqqueue “”\n--\n");  // made at compile time
  EXPECT_EQ(lineWidths(form(Sample, Encoding::Utf8)), (std::vector<std::size_t>{18, 2}));
  for (const std::string& help :
       {form(HelpText, Encoding::Utf8), form(EnglishHelpText, Encoding::Utf8)}) {
    const std::vector<std::size_t> widths = lineWidths(help);
    EXPECT_LE(widths.size(), 22U);
    for (std::size_t line = 0; line < widths.size(); ++line)
      EXPECT_LE(widths[line], LineColumns) << "line " << line + 1 << " of\n" << help;
    // The last line names where to read more: the manual page, or a README beside the
    // program on Windows, where there is no manual page.
    const std::string last = help.substr(help.rfind('\n', help.size() - 2) + 1);
#ifdef _WIN32
    EXPECT_NE(last.find("README"), std::string::npos) << last;
    EXPECT_EQ(help.find("man sqqueue"), std::string::npos) << help;
#else
    EXPECT_NE(last.find("man sqqueue"), std::string::npos) << last;
    // The help of an installed program names no path of the source tree.
    EXPECT_EQ(help.find("build/"), std::string::npos) << help;
#endif
  }
}

}  // namespace
