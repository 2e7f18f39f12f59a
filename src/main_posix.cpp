// The entry point on Unix, whose arguments come as the bytes typed, in the character
// set of the user's locale. The program reads them as UTF-8, which they are under a
// UTF-8 locale and are taken for under any other but the GB family (isGbFamily): there
// each argument with a byte beyond ASCII is made UTF-8 first, so that a refusal shows
// it as it was typed. The locale is read only for such an argument.
#include <iconv.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

#include "program.h"
#include "user_locale.h"

// The bytes of UTF-8 that the converted arguments take together, their NULs included.
// A character of the GB family takes at most 3 bytes of UTF-8 for its 2, 4 for its 4,
// and an ASCII byte, or a '?' for a byte that begins no character, one: arguments of
// 43,000 bytes in all fit. One past them would be read as empty, and so refused.
constexpr std::size_t ConvertedBytes = 65536;

static bool beyondAscii(const char* text) {
  for (; *text != '\0'; ++text) {
    if (static_cast<unsigned char>(*text) >= 0x80) return true;
  }
  return false;
}

// Opens the converter from the locale's character set to UTF-8, where that set is of
// the GB family (gbCharacterSet); returns false, and the arguments are read as they
// are, where it is not, or where the system has no such converter.
static bool converterFromLocale(iconv_t& converter) {
  const char* const codeset = gbCharacterSet();
  if (codeset == nullptr) return false;
  converter = iconv_open("UTF-8", codeset);
  // iconv_open reports its failure as (iconv_t)-1.
  return converter != reinterpret_cast<iconv_t>(-1);  // NOLINT(performance-no-int-to-ptr)
}

// Writes the UTF-8 form of the NUL-terminated text to out, which holds room bytes, and
// a NUL after it; each byte that begins no character of the converter's set becomes a
// '?'. Returns the bytes written, the NUL included, or 0 if they do not fit.
static std::size_t utf8FromLocale(iconv_t converter, const char* text, char* out,
                                  std::size_t room) {
  char* in = const_cast<char*>(text);  // iconv takes no pointer to const
  std::size_t inLeft = std::strlen(text);
  char* to = out;
  std::size_t outLeft = room;
  while (inLeft > 0) {
    if (iconv(converter, &in, &inLeft, &to, &outLeft) != static_cast<std::size_t>(-1)) break;
    // EILSEQ: a byte that begins no character; EINVAL: one cut short at the end.
    if ((errno != EILSEQ && errno != EINVAL) || outLeft == 0) return 0;
    *to++ = '?';
    --outLeft;
    ++in;
    --inLeft;
  }
  if (outLeft == 0) return 0;
  *to++ = '\0';
  return static_cast<std::size_t>(to - out);
}

int main(int argc, char* argv[]) {
  static char converted[ConvertedBytes];
  static char empty[] = "";
  std::size_t used = 0;
  bool localeRead = false;
  bool converting = false;
  iconv_t converter{};
  for (int i = 1; i < argc; ++i) {
    if (!beyondAscii(argv[i])) continue;
    if (!localeRead) {
      localeRead = true;
      converting = converterFromLocale(converter);
    }
    if (!converting) break;
    const std::size_t size =
        utf8FromLocale(converter, argv[i], converted + used, sizeof converted - used);
    argv[i] = size > 0 ? converted + used : empty;
    used += size;
  }
  if (converting) iconv_close(converter);
  return runProgram(argc, argv);
}
