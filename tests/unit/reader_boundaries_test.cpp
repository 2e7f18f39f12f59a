// The reader where a read ends: white space and numbers that end exactly at the end of
// what was read, a number split across reads, a read that fills the whole buffer. The
// bytes beyond a read are stale, and of every kind that could be mistaken for input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "number_reader.h"
#include "piece_input.h"

namespace {

#ifndef _WIN32
TEST(ReaderBoundaries, ReadsEndingAnywhereGiveTheSameNumbers) {
  const std::string full(InputBufferBytes - 2, ' ');  // with two more bytes, a full read
  const struct {
    std::vector<std::string> pieces;
    std::string trace;
  } cases[] = {
      {{"5          ", "3"}, "5 3 end"},  // white space up to the read's end
      {{"5", "          ", "3"}, "5 3 end"},
      {{"5          3", "5"}, "5 35 end"},  // a number at the read's end goes on
      {{"5          3", " 5"}, "5 3 5 end"},
      {{"5 ", "\n", "\t", "3\n"}, "5 3 end"},
      {{"12", "34", "56\n"}, "123456 end"},  // a number split across reads
      {{"1234"}, "1234 end"},                // a number that ends the read and the input
      {{"-", "2147483648"}, "-2147483648 end"},
      {{"2147483", "647"}, "2147483647 end"},
      {{"2147483", "648 7"}, "range end"},  // out of range only with the second read
      {{"99999", "99999", "99999\n", "8"}, "range 8 end"},
      {{"+", " 5\n", "6"}, "invalid 6 end"},
      {{"ab", "c\n", "7"}, "invalid 7 end"},  // a line dropped across reads
      {{"x\r", "\n7"}, "invalid 7 end"},
      {{full + "12", "34\n"}, "1234 end"},  // a number that ends a full buffer, continued
      {{full + "\n\n", "9"}, "9 end"},      // white space that fills the whole buffer
      {{full + "x\n", "9"}, "invalid 9 end"},
  };
  for (const char filler : {' ', '7', '\n', 'x', '\0'}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << "filler " << static_cast<int>(filler) << ", pieces "
                                      << c.pieces.size() << ": " << c.pieces[0].substr(0, 12));
      EXPECT_EQ(traceOfPieces(c.pieces, filler), c.trace);
    }
  }
}
#endif

}  // namespace
