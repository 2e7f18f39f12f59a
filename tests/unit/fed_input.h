// The one feeder of input for the tests of the stream and the reader: a stream whose
// reads are the test's own, put in the table of system_calls.h, each read giving the
// next piece of the input, as a terminal gives each typed line and a pipe what its
// writer wrote so far; an empty piece is a read that gives nothing, the end of input,
// as Ctrl+D is. A piece larger than a read's room is given over several reads, as a
// file is. After the pieces every read gives the end, or fails with failure's error.
// And the one table of splits: an input read whole, cut in two at every place, and a
// byte a read.
#ifndef SQQUEUE_TESTS_FED_INPUT_H
#define SQQUEUE_TESTS_FED_INPUT_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "input_stream.h"
#include "system_calls.h"
#include "utf16_input.h"

// What the reads give, and a letter for each event, in order: r a read, w the hook
// before a wait.
struct Feed {
  std::vector<std::string> pieces;
  std::size_t piece;  // the next piece
  std::size_t at;     // how much of it the reads gave
  int failure;        // the error of every read after the pieces; 0: they give the end
  std::string trace;
};
inline Feed feed;

inline long giveNextPiece(void* to, std::size_t room) {
  feed.trace += 'r';
  if (feed.piece == feed.pieces.size()) {
    if (feed.failure == 0) return 0;
    errno = feed.failure;
    return -1;
  }
  const std::string& piece = feed.pieces[feed.piece];
  const std::size_t count = (std::min)(room, piece.size() - feed.at);
  std::memcpy(to, piece.data() + feed.at, count);
  feed.at += count;
  if (feed.at == piece.size()) {
    ++feed.piece;
    feed.at = 0;
  }
  return static_cast<long>(count);
}

#ifdef _WIN32
inline int fedRead(int /*fd*/, void* to, unsigned room) {
  return static_cast<int>(giveNextPiece(to, room));
}
#else
inline ssize_t fedRead(int /*fd*/, void* to, std::size_t room) {
  return static_cast<ssize_t>(giveNextPiece(to, room));
}
#endif

inline void noteWait() {
  feed.trace += 'w';
}

// Every test of the stream or the reader: the fed reads in the table, the system's
// own put back after it.
struct Fed : testing::Test {
  void SetUp() override {
    saved = systemCalls;
    systemCalls.read = fedRead;
  }
  void TearDown() override { systemCalls = saved; }
  SystemCalls saved{};
};

// A stream over the pieces, started as a session starts, with textMode as the
// platform would report it; the bytes past each read are stale, filler, as a buffer
// holds the bytes of reads before.
inline InputStream& fedStream(const std::vector<std::string>& pieces, char filler = '7',
                              bool textMode = false, int failure = 0) {
  static InputStream in;                 // 64 KiB: not on the stack
  static const InputStream unstarted{};  // a stream as it starts: zeroed
  feed = Feed{pieces, 0, 0, failure, {}};
  in = unstarted;
  in.fd = -1;  // no descriptor: the reads are the feed's
  std::memset(in.bytes, filler, sizeof in.bytes);
  in.bytes[0] = '\0';
  input_stream_detail::startWithMode(in, noteWait, textMode);
  return in;
}

// Everything the stream has not given yet: its buffer's rest and the pieces not read.
inline std::string restOf(InputStream& in) {
  std::string rest(in.bytes + in.next, in.bytes + in.end);
  in.next = in.end;
  for (std::size_t i = feed.piece; i < feed.pieces.size(); ++i) {
    rest += feed.pieces[i].substr(i == feed.piece ? feed.at : 0);
  }
  return rest;
}

// The ways of reading the bytes: at once, cut in two at every place, a byte a read.
// A long input is cut only within its first and last 40 bytes, a byte a read not.
inline std::vector<std::vector<std::string>> splitsOf(const std::string& bytes) {
  std::vector<std::vector<std::string>> splits{{bytes}};
  for (std::size_t cut = 1; cut < bytes.size(); ++cut) {
    if (cut >= 40 && cut + 40 <= bytes.size()) continue;
    splits.push_back({bytes.substr(0, cut), bytes.substr(cut)});
  }
  if (bytes.size() > 2 && bytes.size() <= 200) {
    std::vector<std::string> apart;
    for (const char byte : bytes) apart.emplace_back(1, byte);
    splits.push_back(apart);
  }
  return splits;
}

// The bytes of UTF-16 units in the order.
inline std::string bytesOf(const std::u16string& units, InputOrder order) {
  std::string bytes;
  for (const char16_t unit : units) {
    const char low = static_cast<char>(unit & 0xFFU);
    const char high = static_cast<char>(unit >> 8U);
    bytes += order == InputOrder::LittleEndian ? std::string{low, high} : std::string{high, low};
  }
  return bytes;
}

// A split named for a failure's message: its pieces' sizes.
inline std::string nameOf(const std::vector<std::string>& pieces) {
  std::string name = "pieces of";
  for (std::size_t i = 0; i < pieces.size() && i < 8; ++i) {
    name += ' ' + std::to_string(pieces[i].size());
  }
  return pieces.size() > 8 ? name + " ..." : name;
}

#endif  // SQQUEUE_TESTS_FED_INPUT_H
