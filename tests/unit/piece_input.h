// A reader fed in pieces, each piece one read of its own, as a terminal delivers each
// typed line and a pipe what its writer wrote so far; and a trace of what the menu's
// reads make of the input. Unix only: the pieces go through a socket pair.
#ifndef SQQUEUE_TESTS_PIECE_INPUT_H
#define SQQUEUE_TESTS_PIECE_INPUT_H

#ifndef _WIN32
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fresh_reader.h"
#include "number_reader.h"

// Feeds the pieces to a fresh reader, whose buffer holds stale bytes (filler) beyond
// what each read brings; the end of the pieces is the end of input.
inline void feedPieces(InputBuffer& in, const std::vector<std::string>& pieces, char filler) {
  int ends[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends), 0);
  for (const std::string& piece : pieces) {
    ASSERT_EQ(send(ends[0], piece.data(), piece.size(), 0), static_cast<ssize_t>(piece.size()));
  }
  close(ends[0]);  // what was sent stays to be read, then the input ends
  std::memset(in.bytes, filler, sizeof in.bytes);
  resetReader(in, ends[1]);
}

// What the menu's reads make of the input, as words: each number read, "invalid" for
// input that is not a number and "range" for one beyond 32 bits (the rest of their
// line dropped, as the menu drops it), and "end". The byte-order mark is looked for
// first, as at the start of a session. At most limit reads, so that a reader that
// never ends cannot hang the test.
inline std::string traceOf(InputBuffer& in, int limit = 40) {
  skipByteOrderMark(in);
  std::string trace;
  for (int i = 0; i < limit; ++i) {
    std::int32_t value = 0;
    const ReadResult result = readNumber(in, value);
    if (!trace.empty()) trace += ' ';
    if (result == ReadResult::EndOfInput) return trace + "end";
    if (result == ReadResult::Number) {
      trace += std::to_string(value);
      continue;
    }
    trace += result == ReadResult::NotNumber ? "invalid" : "range";
    discardLine(in);
  }
  return trace + "...";
}

// The trace of the pieces, closing the reader's end after it.
inline std::string traceOfPieces(const std::vector<std::string>& pieces, char filler = ' ') {
  static InputBuffer in;  // 64 KiB: not on the stack
  feedPieces(in, pieces, filler);
  std::string trace = traceOf(in);
  close(in.fd);
  return trace;
}

#endif  // _WIN32

#endif  // SQQUEUE_TESTS_PIECE_INPUT_H
