// The input and output layer's calls on Unix: read, write and poll on the standard
// descriptors, made through the table of system_calls.h, the bytes read as they are;
// the locale's character set for terminals and its language.
#include <iconv.h>
#include <langinfo.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "stream_io.h"
#include "stream_io_platform.h"
#include "system_calls.h"
#include "user_locale.h"

// The system's own calls, until a test puts its own in their place.
SystemCalls systemCalls{&read, &write, &poll};

// Waits until fd is ready for events; returns false, with errno set, if it cannot.
static bool waitUntilReady(int fd, short events) {
  pollfd ready{fd, events, 0};
  for (;;) {
    if (systemCalls.poll(&ready, 1, -1) >= 0) return true;
    if (errno != EINTR) return false;
  }
}

// Whether the failed call's errno says to wait for a non-blocking descriptor, and
// the wait succeeded.
static bool waitedForNonBlocking(int fd, short events) {
  return (errno == EAGAIN || errno == EWOULDBLOCK) && waitUntilReady(fd, events);
}

long readInput(int fd, char* to, std::size_t room, int& error) {
  for (;;) {
    const ssize_t count = systemCalls.read(fd, to, room);
    if (count >= 0) return static_cast<long>(count);
    if (errno == EINTR || waitedForNonBlocking(fd, POLLIN)) continue;
    error = errno;
    return -1;
  }
}

bool leaveTextMode(int /*fd*/) {
  return false;
}

// The writes in a row that may succeed without taking a byte before a write gives up:
// a descriptor that keeps taking nothing would hold the program for ever. It then
// fails as an I/O error (EIO).
constexpr int EmptyWritesMost = 3;

// Writes every byte to fd, continuing short writes; returns false, with errno set, on
// a failure.
static bool writeAll(int fd, const char* bytes, std::size_t size) {
  int emptyInARow = 0;  // writes that took nothing since the last that took some
  while (size > 0) {
    const ssize_t count = systemCalls.write(fd, bytes, size);
    if (count > 0) {
      bytes += count;
      size -= static_cast<std::size_t>(count);
      emptyInARow = 0;
    } else if (count == 0) {
      if (++emptyInARow == EmptyWritesMost) {
        errno = EIO;
        return false;
      }
    } else if (errno != EINTR && !waitedForNonBlocking(fd, POLLOUT)) {
      return false;
    }
  }
  return true;
}

const char* writeStandardOutput(const char* bytes, std::size_t size, Encoding /*encoding*/) {
  return writeAll(STDOUT_FILENO, bytes, size) ? nullptr : reasonOf(errno);
}

// Converts the UTF-8 line, which is well-formed, to GBK at out, which holds twice its
// size; a character that GBK lacks becomes '?'. Returns the bytes written, or 0 when
// the system has no converter.
static std::size_t gbkFromUtf8(const char* line, std::size_t size, char* out) {
  const iconv_t converter = iconv_open("GBK", "UTF-8");
  // iconv_open reports its failure as (iconv_t)-1.
  if (converter == reinterpret_cast<iconv_t>(-1)) return 0;  // NOLINT(performance-no-int-to-ptr)
  char* in = const_cast<char*>(line);                        // iconv takes no pointer to const
  std::size_t inLeft = size;
  char* to = out;
  std::size_t outLeft = 2 * size;
  while (inLeft > 0) {
    if (iconv(converter, &in, &inLeft, &to, &outLeft) != static_cast<std::size_t>(-1)) break;
    if (errno != EILSEQ || outLeft == 0) break;
    // A character that GBK lacks: a '?' for all of its bytes.
    const auto lead = static_cast<unsigned char>(*in);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    const std::size_t skipped = length < inLeft ? length : inLeft;
    in += skipped;
    inLeft -= skipped;
    *to++ = '?';
    --outLeft;
  }
  iconv_close(converter);
  return inLeft == 0 ? static_cast<std::size_t>(to - out) : 0;
}

// The line goes out in UTF-8, as Unix terminals and logs take it, or in GBK where that
// is the encoding asked for.
void writeStandardError(const char* line, std::size_t size, Encoding bytesEncoding) {
  char bytes[2 * ErrorLineBytes];
  const std::size_t length =
      bytesEncoding == Encoding::Gbk && size <= ErrorLineBytes ? gbkFromUtf8(line, size, bytes) : 0;
  if (length > 0) {
    writeAll(STDERR_FILENO, bytes, length);
  } else {
    writeAll(STDERR_FILENO, line, size);
  }
}

bool standardOutputTakesColour() {
  return isatty(STDOUT_FILENO) != 0;
}

// The system's words for error in the language of the locale's messages, as UTF-8,
// or nullptr where they cannot be had: the locale of LC_ALL, LC_MESSAGES or LANG is
// not installed, or the system has no UTF-8 locale (C.UTF-8) to give them in. The
// program's locale is set for them, which changes nothing else: the program ends
// after a failed read or write, with the one line that names the reason, and that
// line's encoding is the user's locale's, whatever the program's.
static const char* localisedReason(int error) {
  static char reason[256];
  if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) return nullptr;
  if (std::setlocale(LC_MESSAGES, "") == nullptr) return nullptr;
  const char* const words = std::strerror(error);
  const std::size_t size = std::min(std::strlen(words), sizeof reason - 1);
  std::memcpy(reason, words, size);
  reason[size] = '\0';
  return reason;
}

// A reader of Chinese gets the locale's translation where the system has one; the
// rest, the C locale's words, which are English: the program sets no locale's messages.
const char* reasonOf(int error) {
  const char* const localised =
      errorLanguage() == Language::Chinese ? localisedReason(error) : nullptr;
  return localised != nullptr ? localised : std::strerror(error);
}

// The first of the variables that is set and not empty, or "".
static const char* firstSet(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    const char* const value = std::getenv(name);
    if (value != nullptr && value[0] != '\0') return value;
  }
  return "";
}

const char* gbCharacterSet() {
  if (localeNameSaysUtf8(firstSet({"LC_ALL", "LC_CTYPE", "LANG"}))) return nullptr;
  if (std::setlocale(LC_CTYPE, "") == nullptr) return nullptr;
  const char* const codeset = nl_langinfo(CODESET);
  return isGbFamily(codeset) ? codeset : nullptr;
}

// The encoding of the locale's character set: GBK for the GB family, else UTF-8. A
// locale that cannot be set tells nothing: UTF-8, as on every current system.
static Encoding encodingOfLocale() {
  return gbCharacterSet() != nullptr ? Encoding::Gbk : Encoding::Utf8;
}

Encoding encodingOfStandardOutput(bool forPeople, const Encoding* named) {
  if (named != nullptr) return *named;
  if (!forPeople && isatty(STDOUT_FILENO) == 0) return Encoding::Gbk;
  return encodingOfLocale();
}

Encoding defaultErrorEncoding() {
  return encodingOfLocale();
}

bool userReadsChinese() {
  const char* const locale = firstSet({"LC_ALL", "LC_MESSAGES", "LANG"});
  return locale[0] == 'z' && locale[1] == 'h';
}
