// UTF-16 input: the decoding into the reader's bytes, in both orders and wherever a
// read ends; the mark that announces it; what the C runtime's text mode does to byte
// input; and, on Unix, whole sessions through the reader, fed in pieces.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "number_reader.h"
#include "piece_input.h"
#include "utf16_input.h"

namespace {

// The bytes of the units in the order.
std::string bytesOf(const std::u16string& units, InputOrder order) {
  std::string bytes;
  for (const char16_t unit : units) {
    const char low = static_cast<char>(unit & 0xFFU);
    const char high = static_cast<char>(unit >> 8U);
    bytes += order == InputOrder::LittleEndian ? std::string{low, high} : std::string{high, low};
  }
  return bytes;
}

// What the decoder makes of the pieces, one read each, and of the end of input after
// them.
std::string decodedOf(const std::vector<std::string>& pieces, InputOrder order) {
  Utf16Decoder decoder{order, false, 0, false};
  std::string decoded;
  for (const std::string& piece : pieces) {
    std::vector<char> bytes(piece.begin(), piece.end());
    bytes.push_back('\0');  // room for the end's byte, and never an empty vector
    decoded.append(bytes.data(), decodeUtf16(decoder, bytes.data(), piece.size()));
  }
  char last[1];
  decoded.append(last, finishUtf16(decoder, last));
  return decoded;
}

// The ways of reading the bytes: at once, cut in two at every place, a byte at a time.
std::vector<std::vector<std::string>> waysOfReading(const std::string& bytes) {
  std::vector<std::vector<std::string>> ways{{bytes}};
  for (std::size_t cut = 1; cut < bytes.size(); ++cut) {
    ways.push_back({bytes.substr(0, cut), bytes.substr(cut)});
  }
  std::vector<std::string> apart;
  for (const char byte : bytes) apart.emplace_back(1, byte);
  if (apart.size() > 2) ways.push_back(apart);
  return ways;
}

TEST(Utf16Input, AsciiStaysAndEveryOtherCharacterIsOneByteWhereverReadsEnd) {
  const std::string other(1, static_cast<char>(OtherCharacter));
  const struct {
    std::u16string units;
    std::string decoded;
  } cases[] = {
      {u"1 42\r\n-3\t+0\n", "1 42\r\n-3\t+0\n"},
      {std::u16string{u'\x7f', u'\0', u'\x1a'},
       std::string("\x7f\0\x1a", 3)},                  // ASCII, controls too
      {u"\u0080", other},                              // the first that is not
      {u"5\u961f", "5" + other},                       // 队
      {u"\u4e1a\u1a00\u1a1a", other + other + other},  // 业 and more with a byte 0x1A
      {u"\u0d0a\u0a0d", other + other},                // with the bytes of CR and LF
      {u"\uffff\ufeff\ufffe", other + other + other},  // a mark after the start too
      {u"7\U0001F600 8", "7" + other + " 8"},          // a surrogate pair: one character
      {u"\U0010FFFF\U00010000", other + other},
      {std::u16string{u'\xD83D', u'5'}, other + "5"},  // a high surrogate alone
      {std::u16string{u'\xDE00', u'5'}, other + "5"},  // a low surrogate alone
      {std::u16string{u'\xD83D', u'\xD83D', u'\xDE00'}, other + other},
      {std::u16string{u'\xDE00', u'\xD83D'}, other + other},
      {u"", ""},
  };
  for (const InputOrder order : {InputOrder::LittleEndian, InputOrder::BigEndian}) {
    for (const auto& c : cases) {
      const std::string bytes = bytesOf(c.units, order);
      for (const auto& pieces : waysOfReading(bytes)) {
        SCOPED_TRACE(testing::Message()
                     << (order == InputOrder::LittleEndian ? "LE" : "BE") << ", " << pieces.size()
                     << " pieces, first of " << pieces[0].size() << " bytes");
        EXPECT_EQ(decodedOf(pieces, order), c.decoded);
      }
    }
  }
}

TEST(Utf16Input, HalfAUnitAtTheEndIsACharacterThatIsNotAscii) {
  const std::string other(1, static_cast<char>(OtherCharacter));
  EXPECT_EQ(decodedOf({std::string("5\0", 2) + "7"}, InputOrder::LittleEndian), "5" + other);
  EXPECT_EQ(decodedOf({std::string("\0", 1)}, InputOrder::BigEndian), other);
}

TEST(Utf16Input, TheMarkTellsTheOrder) {
  using O = InputOrder;
  const struct {
    std::string bytes;
    InputOrder order;
  } cases[] = {
      {"\xFF\xFE", O::LittleEndian},
      {"\xFF\xFE\x31", O::LittleEndian},
      {"\xFE\xFF\x00\x31", O::BigEndian},
      {"\xFF", O::Bytes},
      {"\xFE", O::Bytes},
      {"\xFF\xFF", O::Bytes},
      {"\xFE\xFE", O::Bytes},
      {"\xEF\xBB\xBF", O::Bytes},
      {"1\xFF\xFE", O::Bytes},
      {"", O::Bytes},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(orderOfMark(c.bytes.data(), c.bytes.size()), c.order) << c.bytes.size();
  }
}

TEST(Utf16Input, ByteInputEndsBeforeItsFirstCtrlZ) {
  const struct {
    std::string bytes;
    std::size_t before;
  } cases[] = {
      {"1 42\r\n3\r\n", 9},
      {"1\n\x1a"
       "2\n\x1a",
       2},
      {"\x1a", 0},
      {std::string("0\0\x1a", 3), 2},  // a NUL is input like any other byte
      {"\xb6\x1a", 1},                 // a byte 0x1A ends it whatever stands before it
      {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(beforeCtrlZ(c.bytes.data(), c.bytes.size()), c.before);
}

#ifndef _WIN32
std::string withMark(const std::u16string& units, InputOrder order) {
  return bytesOf(u"\ufeff" + units, order);
}

TEST(Utf16Input, ASessionWithItsMarkReadsAsItsCharactersWhereverReadsEnd) {
  const struct {
    std::u16string units;
    std::string trace;
  } cases[] = {
      {u"1 42\r\n3\r\n0\r\n", "1 42 3 0 end"},
      {u"1 \u4e1a\r\n7\r\n", "1 invalid 7 end"},  // 业: its bytes hold a 0x1A
      {u"5 \U0001F600\n-6", "5 invalid -6 end"},  // a pair at the choice
      {u"\ufeff5\n6", "invalid 6 end"},           // a second mark is a character
      {u"12\u00a034\n9", "12 invalid 9 end"},     // no-break space: not white space
      {u"\u001a\n8", "invalid 8 end"},            // Ctrl+Z in UTF-16: a character
      {u"2147483648\n-2147483648", "range -2147483648 end"},
  };
  for (const InputOrder order : {InputOrder::LittleEndian, InputOrder::BigEndian}) {
    for (const auto& c : cases) {
      for (const auto& pieces : waysOfReading(withMark(c.units, order))) {
        SCOPED_TRACE(testing::Message()
                     << (order == InputOrder::LittleEndian ? "LE" : "BE") << ", " << pieces.size()
                     << " pieces, first of " << pieces[0].size() << " bytes");
        EXPECT_EQ(traceOfPieces(pieces, '7'), c.trace);
      }
    }
  }
}

TEST(Utf16Input, OnlyAMarkAtTheVeryStartCounts) {
  const std::string le = bytesOf(u"1 42\r\n3\r\n", InputOrder::LittleEndian);
  EXPECT_EQ(traceOfPieces({le}), "1 invalid invalid invalid invalid invalid end")
      << "no mark: bytes; each 00 is invalid, and each line drop stops at a 0D or 0A";
  EXPECT_EQ(traceOfPieces({" \xFF\xFE" + le}), "invalid invalid invalid invalid invalid end")
      << "after a blank";
  EXPECT_EQ(traceOfPieces({"\xFF"}), "invalid end") << "half a mark, then the end";
  EXPECT_EQ(traceOfPieces({"\xFF", "\xFF"}), "invalid end");
  EXPECT_EQ(traceOfPieces({"\xFE\xFF", std::string("\0"
                                                   "5\0",
                                                   3)}),
            "5 invalid end")
      << "a half unit at the end";
}

TEST(ByteOrderMark, EachIsSkippedHoweverTheReadsSplitIt) {
  const std::string session = "1 5\n3\n0\n";
  for (const std::string& mark :
       {std::string("\xEF\xBB\xBF"), withMark(u"", InputOrder::LittleEndian),
        withMark(u"", InputOrder::BigEndian)}) {
    const std::string bytes = mark.size() == 3
                                  ? mark + session
                                  : withMark(u"1 5\n3\n0\n", orderOfMark(mark.data(), mark.size()));
    for (const auto& pieces : waysOfReading(bytes)) {
      SCOPED_TRACE(testing::Message() << "a mark of " << mark.size() << " bytes, " << pieces.size()
                                      << " pieces, first of " << pieces[0].size() << " bytes");
      EXPECT_EQ(traceOfPieces(pieces), "1 5 3 0 end");
    }
  }
}

// An empty piece is a read that gives nothing, as a terminal gives Ctrl+D: the end of
// input, although the reads after it would give more.
TEST(ByteOrderMark, TheEndOfInputWithinAMarkEndsTheInput) {
  const std::vector<std::string> beginnings[] = {
      {"\xEF"}, {"\xEF\xBB"}, {"\xEF", "\xBB"}, {"\xFF"}, {"\xFE"},
  };
  for (std::vector<std::string> pieces : beginnings) {
    SCOPED_TRACE(pieces[0]);
    pieces.insert(pieces.end(), {"", "1 5\n0\n"});
    EXPECT_EQ(traceOfPieces(pieces), "invalid end");
  }
}

TEST(Utf16Input, AFullReadOfUnits) {
  // The mark and 32,767 blanks fill the first read; the number follows in the next.
  const std::string first =
      withMark(std::u16string(InputBufferBytes / 2 - 1, u' '), InputOrder::LittleEndian);
  ASSERT_EQ(first.size(), InputBufferBytes);
  EXPECT_EQ(traceOfPieces({first, bytesOf(u"42\n", InputOrder::LittleEndian)}), "42 end");
  EXPECT_EQ(traceOfPieces({first.substr(0, first.size() - 1),
                           std::string(1, '\0') + bytesOf(u"42", InputOrder::LittleEndian)}),
            "42 end")
      << "a unit across a full read";
}
#endif

}  // namespace
