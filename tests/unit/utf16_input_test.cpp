// UTF-16 input: the decoding into the reader's bytes, in both orders and wherever a
// read ends; the mark that announces it; the end of byte input at a Ctrl+Z. Whole
// sessions through the stream are in input_stream_test.cpp.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "fed_input.h"
#include "utf16_input.h"

namespace {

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
      for (const auto& pieces : splitsOf(bytes)) {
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

}  // namespace
