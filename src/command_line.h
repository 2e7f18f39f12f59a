// The command line: which action it asks of the program, and with which options.
#ifndef SQQUEUE_COMMAND_LINE_H
#define SQQUEUE_COMMAND_LINE_H

#include <cstddef>
#include <cstdint>

#include "colour.h"
#include "output_encoding.h"
#include "user_locale.h"

enum class Action {
  RunMenu,      // the menu loop on standard input
  ShowHelp,     // --help, -h (and /? on Windows)
  ShowVersion,  // --version
  Refuse,       // an argument the program does not know; nothing else is done
};

// The bytes of a refusal's closing part, its NUL included: enough for every long
// option named as a candidate of an ambiguous prefix, in either language.
constexpr std::size_t RefusalClosingBytes = 160;

// The message of a refusal, after "sqqueue: ", in three parts: what is wrong up to
// the opening quote, the argument or value at fault as typed, and the rest, from the
// closing quote on. The argument is kept apart so that the writer can cut it when it
// is long; the closing part is held in the record, so that copies carry it along.
struct Refusal {
  const char* opening;                // "unknown option '", "未知的选项“", ...
  const char* argument;               // the argument or value at fault
  char closing[RefusalClosingBytes];  // "'; try 'sqqueue --help'", "'; did you mean ...", ...
};

// How the ring view draws the ring: the circle for a ring it takes, else the rows, as
// --show-ring alone asks; or the one --show-ring=rows or --show-ring=circle names.
enum class RingDrawing { Fitting, Rows, Circle };

struct CommandLine {
  Action action;           // what the program does; the first of --help and --version wins
  bool encodingGiven;      // --encoding named the encoding of standard output
  Encoding encoding;       // that encoding, GBK or UTF-8, when given
  bool showRing;           // --show-ring: the ring view after every operation
  RingDrawing drawing;     // --show-ring=DRAWING: how the view draws the ring
  ColourWhen colour;       // --color=WHEN: when the view is coloured
  std::int32_t slots;      // --slots: the ring's size, MaxSize unless given
  const char* slotsGiven;  // the ring's size as --slots gave it, for a refusal
  Refusal refusal;         // when refused: the message for standard error
};

// Reads the arguments after the program's name, in UTF-8. A long option may be
// given by any prefix that names only it ("--slot=5", "--show"), its value after "="
// or as the next argument; the last of a repeated option wins. The line is refused
// at the first argument the program does not know; the encoding is then the one the
// line names anywhere, so that the refusal is written in it, unless the refusal is of
// --encoding's own value. A refusal says what was likely meant: the options that an
// ambiguous prefix may stand for, the known option nearest an unknown one, or that an
// option takes no value; given an argument of at most 20 columns, it fits 79 with
// "sqqueue: " before it. The refusal is in language. --show-ring=circle with a ring
// larger than the circle takes (ring_circle.h) is refused with the largest it takes.
CommandLine parseCommandLine(int argc, const char* const argv[], Language language);

// ---- the wide command line of Windows -----------------------------------------------

// Writes the UTF-8 form of the NUL-terminated UTF-16 text to out, which holds room
// bytes, and a NUL after it; an unpaired surrogate becomes U+FFFD. Returns the bytes
// written, the NUL included, or 0 (out then holds an empty text) if they do not fit.
// Unit is char16_t, or wchar_t where it is 16 bits wide, as on Windows.
template <typename Unit>
std::size_t utf8FromUtf16(const Unit* text, char* out, std::size_t room) {
  static_assert(sizeof(Unit) == 2, "UTF-16 code units");
  std::size_t used = 0;
  for (std::size_t i = 0; text[i] != 0; ++i) {
    char32_t c = static_cast<char16_t>(text[i]);
    const auto next = static_cast<char16_t>(text[i + 1]);
    if (c >= 0xD800 && c <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10U) + (next - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    const std::size_t length = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    if (used + length >= room) {
      if (room > 0) out[0] = '\0';
      return 0;
    }
    if (length == 1) {
      out[used++] = static_cast<char>(c);
      continue;
    }
    constexpr unsigned char leads[] = {0, 0, 0xC0, 0xE0, 0xF0};
    for (std::size_t k = length; k-- > 1;) {
      out[used + k] = static_cast<char>(0x80U | (c & 0x3FU));
      c >>= 6U;
    }
    out[used] = static_cast<char>(leads[length] | c);
    used += length;
  }
  out[used++] = '\0';
  return used;
}

#endif  // SQQUEUE_COMMAND_LINE_H
