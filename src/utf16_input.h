// Session files in UTF-16, as Notepad's "Unicode" and Windows PowerShell's ">" write
// them: told by their byte-order mark at the very start, and decoded into the bytes
// the reader takes, so that reading numbers and dropping lines work on them unchanged.
// Every character that is ASCII becomes its byte; any other character, a surrogate
// pair included, becomes one byte 0x80, which neither starts nor continues a number
// and is no line end, so it reads as invalid input like any other. The input stream
// (input_stream.h) finds the mark and decodes what follows it with these.
//
// Also here: the end at a Ctrl+Z, the one rule of text mode that the stream keeps
// where the descriptor had it; a CR LF needs nothing, as the reader takes a CR, like a
// LF, for white space and a line end.
#ifndef SQQUEUE_UTF16_INPUT_H
#define SQQUEUE_UTF16_INPUT_H

#include <cstddef>

enum class InputOrder : unsigned char {
  Bytes,         // no UTF-16 mark: the input's bytes are read as they are
  LittleEndian,  // after FF FE
  BigEndian,     // after FE FF
};

// What decoding carries from one read to the next. Zero-initialised, it reads bytes.
struct Utf16Decoder {
  InputOrder order;         // how the input is read
  bool holdsHalf;           // a read ended inside a unit: its first byte is in half
  unsigned char half;       // that byte
  bool afterHighSurrogate;  // the last unit was a high surrogate, already given as 0x80
};

// The byte that stands for every character that is not ASCII.
constexpr unsigned char OtherCharacter = 0x80;

// The order that the first bytes of the input announce with a UTF-16 byte-order mark,
// count of them at bytes; Bytes when they hold no mark.
InputOrder orderOfMark(const char* bytes, std::size_t count);

// Decodes count bytes read from the input, in place: at most count / 2 + 1 bytes come
// out, at bytes. A unit split across reads, or a surrogate pair, is carried in the
// decoder. Returns how many bytes came out.
std::size_t decodeUtf16(Utf16Decoder& decoder, char* bytes, std::size_t count);

// At the end of the input: a half unit left over is one character that is not ASCII.
// Writes it to bytes[0] and returns 1, or returns 0 when nothing was left.
std::size_t finishUtf16(Utf16Decoder& decoder, char* bytes);

// How many of the count bytes at bytes come before the first Ctrl+Z (0x1A), with which
// text mode ends a file or a pipe: count when none is there.
std::size_t beforeCtrlZ(const char* bytes, std::size_t count);

#endif  // SQQUEUE_UTF16_INPUT_H
