// Standard input's stream: what it gives after its start, however the reads split the
// input: a byte-order mark skipped, UTF-16 decoded after its mark, the end at a Ctrl+Z
// where the descriptor had text mode, the end of input within a mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fed_input.h"
#include "input_stream.h"
#include "utf16_input.h"

namespace {

using Stream = Fed;

// Every byte the stream gives, refill after refill, to the end of input.
std::string givenBy(InputStream& in) {
  std::string given;
  do {
    given.append(in.bytes + in.next, in.bytes + in.end);
    in.next = in.end;
  } while (refill(in));
  return given;
}

const std::string Other(1, static_cast<char>(OtherCharacter));

std::string withMark(const std::u16string& units, InputOrder order) {
  return bytesOf(u"\ufeff" + units, order);
}

TEST_F(Stream, EachMarkIsSkippedHoweverTheReadsSplitIt) {
  const std::string session = "1 5\n3\n0\n";
  for (const std::string& bytes :
       {"\xEF\xBB\xBF" + session, withMark(u"1 5\n3\n0\n", InputOrder::LittleEndian),
        withMark(u"1 5\n3\n0\n", InputOrder::BigEndian)}) {
    for (const auto& pieces : splitsOf(bytes)) {
      SCOPED_TRACE(testing::Message() << bytes.size() << " bytes, " << nameOf(pieces));
      EXPECT_EQ(givenBy(fedStream(pieces)), session);
    }
  }
}

TEST_F(Stream, OnlyAMarkAtTheVeryStartCounts) {
  const std::string le = bytesOf(u"1 42\r\n", InputOrder::LittleEndian);
  const struct {
    std::string input;
    std::string given;
  } cases[] = {
      {le, le},  // no mark: bytes, NULs and all
      {" \xFF\xFE" + le, " \xFF\xFE" + le},
      {"\xFF", "\xFF"},  // half a mark, then the end
      {"\xFF\xFF", "\xFF\xFF"},
      {"\xEF\xBB\xBF\xEF\xBB\xBF"
       "7",
       "\xEF\xBB\xBF"
       "7"},
      {" \xEF\xBB\xBF"
       "7",
       " \xEF\xBB\xBF"
       "7"},
      {"\xEF\xBB"
       "7",
       "\xEF\xBB"
       "7"},
      {"\xEF\xBB\xBF", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    for (const auto& pieces : splitsOf(c.input)) {
      SCOPED_TRACE(testing::Message() << c.input.size() << " bytes, " << nameOf(pieces));
      EXPECT_EQ(givenBy(fedStream(pieces)), c.given);
    }
  }
}

TEST_F(Stream, ASessionWithAUtf16MarkGivesItsCharactersWhereverReadsEnd) {
  const struct {
    std::u16string units;
    std::string given;
  } cases[] = {
      {u"1 42\r\n3\r\n0\r\n", "1 42\r\n3\r\n0\r\n"},
      {u"1 \u4e1a\r\n7", "1 " + Other + "\r\n7"},    // 业: its bytes hold a 0x1A
      {u"5 \U0001F600\n-6", "5 " + Other + "\n-6"},  // a pair: one character
      {u"\ufeff5", Other + "5"},                     // a second mark is a character
      {u"12\u00a034", "12" + Other + "34"},          // no-break space: no white space
      {u"\u001a\n8", "\x1a\n8"},                     // Ctrl+Z in UTF-16: a character
      {std::u16string(1, u'\0') + u"5", std::string(1, '\0') + "5"},
  };
  for (const InputOrder order : {InputOrder::LittleEndian, InputOrder::BigEndian}) {
    for (const auto& c : cases) {
      for (const bool textMode : {false, true}) {  // text mode ends no UTF-16 at a 0x1A
        for (const auto& pieces : splitsOf(withMark(c.units, order))) {
          SCOPED_TRACE(testing::Message() << (order == InputOrder::LittleEndian ? "LE, " : "BE, ")
                                          << nameOf(pieces) << (textMode ? ", text mode" : ""));
          EXPECT_EQ(givenBy(fedStream(pieces, '7', textMode)), c.given);
        }
      }
    }
  }
}

TEST_F(Stream, HalfAUnitAtTheEndIsACharacterThatIsNotAscii) {
  EXPECT_EQ(givenBy(fedStream({"\xFE\xFF", std::string("\0"
                                                       "5\0",
                                                       3)})),
            "5" + Other);
  EXPECT_EQ(givenBy(fedStream({"\xFF\xFE"
                               "7"})),
            Other);
}

TEST_F(Stream, AFullReadOfUnits) {
  // The mark and 32,767 blanks fill the first read; the number follows in the next.
  const std::string first =
      withMark(std::u16string(InputBufferBytes / 2 - 1, u' '), InputOrder::LittleEndian);
  ASSERT_EQ(first.size(), InputBufferBytes);
  const std::string blanks(InputBufferBytes / 2 - 1, ' ');
  EXPECT_EQ(givenBy(fedStream({first, bytesOf(u"42\n", InputOrder::LittleEndian)})),
            blanks + "42\n");
  EXPECT_EQ(givenBy(fedStream({first.substr(0, first.size() - 1),
                               std::string(1, '\0') + bytesOf(u"42", InputOrder::LittleEndian)})),
            blanks + "42")
      << "a unit across a full read";
}

// An empty piece is a read that gives nothing, as a terminal gives Ctrl+D: the end of
// input, although the reads after it would give more.
TEST_F(Stream, TheEndOfInputWithinAMarkEndsTheInput) {
  const std::vector<std::string> beginnings[] = {
      {"\xEF"}, {"\xEF\xBB"}, {"\xEF", "\xBB"}, {"\xFF"}, {"\xFE"},
  };
  for (std::vector<std::string> pieces : beginnings) {
    SCOPED_TRACE(nameOf(pieces));
    std::string begun;
    for (const std::string& piece : pieces) begun += piece;
    pieces.insert(pieces.end(), {"", "1 5\n0\n"});
    InputStream& in = fedStream(pieces);
    EXPECT_TRUE(in.ended);
    EXPECT_EQ(givenBy(in), begun);
    EXPECT_EQ(restOf(in), "1 5\n0\n") << "nothing read after the end";
  }
}

// Where the descriptor had text mode and no UTF-16 mark came, the input ends at its
// first Ctrl+Z, in the first read or a later one, and nothing after it is read;
// elsewhere a 0x1A is a byte like any other.
TEST_F(Stream, ACtrlZEndsTheInputOnlyWhereTextModeHadIt) {
  const struct {
    std::string input;
    std::string given;  // in text mode
  } cases[] = {
      {"1 42\x1a"
       "5\r\n",
       "1 42"},
      {"1 4\r\n\x1a"
       "3\r\n",
       "1 4\r\n"},
      {"7\n8\n9\x1a\x1a", "7\n8\n9"},
      {"\x1a"
       "1\n",
       ""},
      {"\xEF\xBB\xBF\x1a", ""},  // after a UTF-8 mark, bytes
      {"\xB6\x1a", "\xB6"},      // whatever stands before it
  };
  for (const auto& c : cases) {
    for (const auto& pieces : splitsOf(c.input)) {
      SCOPED_TRACE(nameOf(pieces));
      InputStream& in = fedStream(pieces, '7', true);
      EXPECT_EQ(givenBy(in), c.given);
      std::string unread;  // the pieces after the one that holds the first Ctrl+Z
      std::size_t at = 0;
      for (const std::string& piece : pieces) {
        if (at > c.input.find('\x1a')) unread += piece;
        at += piece.size();
      }
      EXPECT_EQ(restOf(in), unread) << "nothing read after the Ctrl+Z";
      std::string bytes = c.input;
      if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) bytes.erase(0, 3);
      EXPECT_EQ(givenBy(fedStream(pieces, '7', false)), bytes) << "in binary mode";
    }
  }
}

}  // namespace
