// Session files in UTF-16, as Notepad's "Unicode" and Windows PowerShell's ">" write
// them: told by their byte-order mark at the very start, and decoded into the bytes
// the reader takes, so that reading numbers and dropping lines work on them unchanged.
// Every character that is ASCII becomes its byte; any other character, a surrogate
// pair included, becomes one byte 0x80, which neither starts nor continues a number
// and is no line end, so it reads as invalid input like any other.
//
// Also here: the first read of standard input on Windows, which is made in binary
// mode, so that the runtime's text mode cannot take the bytes of a UTF-16 unit for a
// CR LF or a Ctrl+Z; input that is not UTF-16 gets text mode back at once, and the
// bytes of that first read are given as text mode would have given them.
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

// What the C runtime's text mode does to the bytes of a file or a pipe, in place: CR
// LF becomes LF, and a Ctrl+Z (0x1A) ends the input, which atCtrlZ then tells; the
// bytes from it on are dropped. Returns how many bytes are left.
std::size_t asTextModeGives(char* bytes, std::size_t count, bool& atCtrlZ);

// Windows: puts the descriptor in binary mode for the first read, unless it is a
// console or another character device, which keeps its mode; returns what
// endFirstRead needs to know. Elsewhere does nothing.
int beginFirstRead(int fd);

// Windows: after the first read, gives input that is not UTF-16 its mode back and
// returns whether the bytes of that read need asTextModeGives. Elsewhere returns false.
bool endFirstRead(int fd, int state, bool utf16);

#endif  // SQQUEUE_UTF16_INPUT_H
