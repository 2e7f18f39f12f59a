#include "input_stream.h"

#include "stream_io_platform.h"

// ---- the buffer ---------------------------------------------------------------------

// All zeros, so that the 64 KiB buffer takes no room in the executable: descriptor 0,
// nothing read, bytes[0] the NUL, and no hook until the start gives one.
InputStream& standardInput() {
  static InputStream in{};
  return in;
}

// Sets the end of what was read, and the NUL after it.
static void setEnd(InputStream& in, std::size_t end) {
  in.end = end;
  in.bytes[end] = '\0';
}

// Reads at most room bytes to to, after the hook, as the read may wait.
static long readMore(InputStream& in, char* to, std::size_t room) {
  if (in.beforeWaiting != nullptr) in.beforeWaiting();
  return readInput(in.fd, to, room, in.error);
}

// ---- refills ------------------------------------------------------------------------

// The rest of refill, apart from the common case, bytes read: the end of input, with
// half a UTF-16 unit left over, if any; and UTF-16 units, decoded in place, followed
// by the next read while they give no character yet (half a unit, or the second unit
// of a pair).
static bool refillAtEndOrUtf16(InputStream& in, long count) {
  for (;;) {
    in.next = 0;
    if (count <= 0) {
      in.ended = true;
      setEnd(in, finishUtf16(in.utf16, in.bytes));
      return in.end > 0;
    }
    setEnd(in, decodeUtf16(in.utf16, in.bytes, static_cast<std::size_t>(count)));
    if (in.end > 0) return true;
    count = readMore(in, in.bytes, InputBufferBytes);
  }
}

// Where a Ctrl+Z ends the input, ends it at the first one in the buffer, if any.
static void endAtCtrlZ(InputStream& in) {
  const std::size_t kept = in.next + beforeCtrlZ(in.bytes + in.next, in.end - in.next);
  if (kept == in.end) return;
  setEnd(in, kept);
  in.ended = true;
}

bool refill(InputStream& in) {
  if (in.ended) return false;
  const long count = readMore(in, in.bytes, InputBufferBytes);
  if (count <= 0 || in.utf16.order != InputOrder::Bytes) return refillAtEndOrUtf16(in, count);
  in.next = 0;
  setEnd(in, static_cast<std::size_t>(count));
  if (in.endsAtCtrlZ) endAtCtrlZ(in);
  return in.end > 0;
}

// ---- lines --------------------------------------------------------------------------

void discardLine(InputStream& in) {
  while (in.next < in.end || refill(in)) {
    // Only the bytes read so far are looked at, from the next unread one.
    for (; in.next < in.end; ++in.next) {
      if (in.bytes[in.next] == '\n' || in.bytes[in.next] == '\r') {
        ++in.next;
        return;
      }
    }
  }
}

// ---- the start of the input ---------------------------------------------------------

// Whether the count bytes at hand, at least one, begin a byte-order mark without
// holding all of it: EF or EF BB of UTF-8's, FF or FE of UTF-16's.
static bool beginsMarkOnly(const char* bytes, std::size_t count) {
  const auto first = static_cast<unsigned char>(bytes[0]);
  if (count == 1) return first == 0xEF || first == 0xFF || first == 0xFE;
  return count == 2 && first == 0xEF && bytes[1] == '\xBB';
}

// The first read brought the beginning of a mark: the reads go on until the mark is
// whole, the bytes no longer begin one, or the input ends, which is then recorded, as
// a terminal gives each end of input once.
static void completeMark(InputStream& in) {
  while (!in.ended && beginsMarkOnly(in.bytes + in.next, in.end - in.next)) {
    const long count = readMore(in, in.bytes + in.end, InputBufferBytes - in.end);
    if (count <= 0) {
      in.ended = true;
    } else {
      setEnd(in, in.end + static_cast<std::size_t>(count));
    }
  }
}

void input_stream_detail::startWithMode(InputStream& in, BeforeWaiting beforeWaiting,
                                        bool textMode) {
  in.beforeWaiting = beforeWaiting;
  if (refill(in)) completeMark(in);
  const InputOrder order = orderOfMark(in.bytes + in.next, in.end - in.next);
  in.endsAtCtrlZ = textMode && order == InputOrder::Bytes;  // UTF-16's units are no bytes
  if (in.endsAtCtrlZ) endAtCtrlZ(in);
  if (order != InputOrder::Bytes) {
    in.utf16.order = order;
    in.next += 2;
    setEnd(in, in.next + decodeUtf16(in.utf16, in.bytes + in.next, in.end - in.next));
    return;
  }
  const char* const p = in.bytes + in.next;
  if (in.end - in.next >= 3 && p[0] == '\xEF' && p[1] == '\xBB' && p[2] == '\xBF') in.next += 3;
}

void startInput(InputStream& in, BeforeWaiting beforeWaiting) {
  input_stream_detail::startWithMode(in, beforeWaiting, leaveTextMode(in.fd));
}
