// Standard input's stream: the bytes read ahead into a buffer of the program's own,
// refilled when it is empty, and what the start of the input settles for the whole
// session: the descriptor's mode, the byte-order mark, UTF-16 after a UTF-16 mark, and
// the end at a Ctrl+Z where text mode had it; and the one thing done to the bytes
// whatever they mean, dropping the rest of a line. The number reader
// (number_reader.h) reads from it; the stream knows nothing of numbers and writes
// nothing.
//
// Memory stays bounded whatever the input. Before each read, which may wait, the
// stream calls the hook its start was given, if any, so that the caller can send out
// what the person at the other end has yet to see; while bytes are at hand it calls
// nothing.
// Once the input has ended, or failed, it is never read again.
#ifndef SQQUEUE_INPUT_STREAM_H
#define SQQUEUE_INPUT_STREAM_H

#include <cstddef>

#include "utf16_input.h"

constexpr std::size_t InputBufferBytes = 65536;  // 64 KiB, a full pipe

// The bytes after the input's own in the buffer: the NUL that ends what was read, and
// room for loads of a fixed size that begin inside the input and run past its end.
constexpr std::size_t InputSlackBytes = 16;

// What the stream calls before each read.
using BeforeWaiting = void (*)();

// bytes[end] is a NUL at every moment: bytes[0] before the first read (a stream starts
// zeroed), and after the bytes of every read. A reader's scanning loops may stop there,
// or at any byte that cannot go on with what they scan, without a bound to test on
// every byte. A NUL that is input stops them too, and is told apart by where it is.
struct InputStream {
  int fd;                                          // descriptor the bytes come from
  std::size_t next;                                // index in bytes of the next unread byte
  std::size_t end;                                 // index in bytes one past the last byte read
  bool ended;                                      // the end, an error, or a Ctrl+Z (endsAtCtrlZ)
  int error;                                       // the error number of a failed read; 0 if none
  bool endsAtCtrlZ;                                // a Ctrl+Z ends the input, as text mode has it
  Utf16Decoder utf16{};                            // UTF-16 input after its mark; else bytes
  BeforeWaiting beforeWaiting;                     // called before each read, if any
  char bytes[InputBufferBytes + InputSlackBytes];  // bytes read ahead from fd, then the NUL
};

// The stream of standard input, the only one the program uses.
InputStream& standardInput();

// The start of the input, once, before anything else is read. A file or a pipe goes
// into binary mode where the platform has modes, so that no runtime takes the bytes
// of a UTF-16 unit for a CR LF or a Ctrl+Z. A byte-order mark at the very start is
// read whole, however the reads split it, and skipped: UTF-8's EF BB BF, as Notepad
// writes it, or UTF-16's FF FE or FE FF, after which the input is decoded
// (utf16_input.h). Where the descriptor had text mode and no UTF-16 mark came, the
// input ends at its first Ctrl+Z, the one rule of text mode that matters here.
// beforeWaiting is called before each read from now on.
void startInput(InputStream& in, BeforeWaiting beforeWaiting);

// Refills the buffer once every byte in it is taken (next == end); returns false, for
// good, once the input has ended.
bool refill(InputStream& in);

// Discards the input through the next line feed or carriage return, whichever comes
// first, or to the end of input. Of a CR LF the LF stays, and reads as white space.
void discardLine(InputStream& in);

namespace input_stream_detail {

// startInput once the platform has said whether the descriptor had text mode.
void startWithMode(InputStream& in, BeforeWaiting beforeWaiting, bool textMode);

}  // namespace input_stream_detail

#endif  // SQQUEUE_INPUT_STREAM_H
