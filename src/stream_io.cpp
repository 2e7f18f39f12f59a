#include "stream_io.h"

#include <cstdlib>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <langinfo.h>
#include <poll.h>
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <iterator>
#endif

// ---- the buffer of standard output -------------------------------------------------

constexpr std::size_t OutputBufferBytes = 65536;  // 64 KiB

// The one buffer of standard output, constant-initialised: no code runs to set it up.
// Only this file touches it.
static struct {
  Encoding encoding;                                // the form of every text written
  std::size_t used;                                 // bytes waiting in bytes
  alignas(char16_t) char bytes[OutputBufferBytes];  // what waits to be written
} output{Encoding::Gbk, 0, {}};

void setOutputEncoding(Encoding encoding) {
  output.encoding = encoding;
}

// Appends size bytes in the output's encoding; defined for each platform below.
static void writeBytes(const char* bytes, std::size_t size);

void writeForm(const char* forms, std::size_t stride, const std::size_t* size) {
  const auto form = static_cast<std::size_t>(output.encoding);
  writeBytes(forms + form * stride, size[form]);
}

const char* reasonOf(int error) {
#ifdef _WIN32
  static char reason[256];
  return strerror_s(reason, sizeof reason, error) == 0 ? reason : "unknown error";
#else
  return std::strerror(error);
#endif
}

// ---- standard error -----------------------------------------------------------------

// Writes the whole line to standard error as far as it goes: there is nowhere left
// to report a failure of its own.
static void writeToStandardError(const char* line, std::size_t size);

constexpr std::size_t ErrorPartLimit = 160;  // bytes of one part of an error line

// Appends part to line at length, control characters shown as '?', so that it stays
// one line. A part longer than ErrorPartLimit is cut before a UTF-8 character that
// does not fit and marked with "...". Returns the new length.
static std::size_t appendPart(char* line, std::size_t length, const char* part) {
  std::size_t size = std::strlen(part);
  const bool cut = size > ErrorPartLimit;
  if (cut) {
    size = ErrorPartLimit - 3;
    while (size > 0 && (static_cast<unsigned char>(part[size]) & 0xC0U) == 0x80U) --size;
  }
  for (std::size_t i = 0; i < size; ++i) {
    const auto c = static_cast<unsigned char>(part[i]);
    line[length++] = c < 0x20 || c == 0x7F ? '?' : part[i];
  }
  if (cut) {
    for (int k = 0; k < 3; ++k) line[length++] = '.';
  }
  return length;
}

// The longest error line: the prefix, three parts and the line end.
constexpr std::size_t ErrorLineBytes = sizeof "sqqueue: " + 3 * ErrorPartLimit + sizeof "\r\n";

void writeErrorLine(const char* first, const char* second, const char* third) {
  char line[ErrorLineBytes];
  std::size_t length = appendPart(line, 0, "sqqueue: ");
  length = appendPart(line, length, first);
  length = appendPart(line, length, second);
  length = appendPart(line, length, third);
#ifdef _WIN32
  line[length++] = '\r';
#endif
  line[length++] = '\n';
  writeToStandardError(line, length);
}

void failWith(const char* what, const char* reason) {
  writeErrorLine(what, ": ", reason);
  std::exit(1);
}

#ifndef _WIN32

// ---- Unix: waiting, reading, writing ------------------------------------------------

// Waits until fd is ready for events; returns false, with errno set, if it cannot.
static bool waitUntilReady(int fd, short events) {
  pollfd ready{fd, events, 0};
  for (;;) {
    if (poll(&ready, 1, -1) >= 0) return true;
    if (errno != EINTR) return false;
  }
}

long readInput(int fd, char (&to)[InputBufferBytes], int& error) {
  for (;;) {
    const ssize_t count = read(fd, to, sizeof to);
    if (count >= 0) return static_cast<long>(count);
    if (errno == EINTR) continue;
    if ((errno == EAGAIN || errno == EWOULDBLOCK) && waitUntilReady(fd, POLLIN)) continue;
    error = errno;
    return -1;
  }
}

// Writes every byte to fd, continuing short writes and waiting while a non-blocking
// descriptor is full; returns false, with errno set, on any other failure.
static bool writeAll(int fd, const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t count = write(fd, bytes, size);
    if (count >= 0) {
      bytes += count;
      size -= static_cast<std::size_t>(count);
    } else if (errno != EINTR &&
               !((errno == EAGAIN || errno == EWOULDBLOCK) && waitUntilReady(fd, POLLOUT))) {
      return false;
    }
  }
  return true;
}

static void writeToStandardError(const char* line, std::size_t size) {
  writeAll(STDERR_FILENO, line, size);
}

bool isGbFamily(const char* codeset) {
  constexpr const char* names[] = {"GBK", "GB2312", "GB18030", "EUC-CN", "CP936"};
  return std::any_of(std::begin(names), std::end(names),
                     [codeset](const char* name) { return strcasecmp(codeset, name) == 0; });
}

// The encoding of the locale's character set: GBK for the GB family, else UTF-8. A
// locale that cannot be set tells nothing: UTF-8, as on every current system.
static Encoding encodingOfLocale() {
  if (std::setlocale(LC_CTYPE, "") == nullptr) return Encoding::Utf8;
  return isGbFamily(nl_langinfo(CODESET)) ? Encoding::Gbk : Encoding::Utf8;
}

Encoding encodingOfStandardOutput(bool forPeople, const Encoding* named) {
  if (named != nullptr) return *named;
  if (!forPeople && isatty(STDOUT_FILENO) == 0) return Encoding::Gbk;
  return encodingOfLocale();
}

// Writes the bytes to standard output, or ends the program.
static void writeOut(const char* bytes, std::size_t size) {
  if (!writeAll(STDOUT_FILENO, bytes, size)) {
    failWith("cannot write standard output", reasonOf(errno));
  }
}

void flushOutput() {
  writeOut(output.bytes, output.used);
  output.used = 0;
}

static void writeBytes(const char* bytes, std::size_t size) {
  if (size > sizeof output.bytes - output.used) {
    flushOutput();
    if (size > sizeof output.bytes) {
      writeOut(bytes, size);
      return;
    }
  }
  std::memcpy(output.bytes + output.used, bytes, size);
  output.used += size;
}

void writeAscii(const char* chars, std::size_t count) {
  writeBytes(chars, count);
}

#else

// ---- Windows: reading, writing, consoles --------------------------------------------

long readInput(int fd, char (&to)[InputBufferBytes], int& error) {
  // Standard input stays in text mode: each CR LF arrives as a single "\n".
  const int count = _read(fd, to, static_cast<unsigned>(sizeof to));
  if (count < 0) error = errno;
  return count;
}

// The system's words for the last error of a Windows call, in UTF-8, without the
// line end and the full stop that close them.
static const char* lastErrorReason() {
  wchar_t units[256];
  const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                      nullptr, GetLastError(), 0, units, 256, nullptr);
  DWORD end = length;
  while (end > 0 && (units[end - 1] == L'\r' || units[end - 1] == L'\n' || units[end - 1] == L' ' ||
                     units[end - 1] == L'.')) {
    --end;
  }
  static char reason[3 * 256];
  const int size = end == 0 ? 0
                            : WideCharToMultiByte(CP_UTF8, 0, units, static_cast<int>(end), reason,
                                                  sizeof reason - 1, nullptr, nullptr);
  if (size <= 0) return "unknown error";
  reason[size] = '\0';
  return reason;
}

// Writes every byte to the file or pipe behind handle; returns false on failure.
static bool writeFileAll(HANDLE handle, const char* bytes, std::size_t size) {
  while (size > 0) {
    DWORD written = 0;
    const DWORD chunk = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
    if (WriteFile(handle, bytes, chunk, &written, nullptr) == 0) return false;
    bytes += written;
    size -= written;
  }
  return true;
}

// Writes every UTF-16 unit (two bytes each) to the console behind handle.
static bool writeConsoleAll(HANDLE handle, const char* bytes, std::size_t size) {
  const auto* units = reinterpret_cast<const wchar_t*>(bytes);
  std::size_t count = size / 2;
  while (count > 0) {
    DWORD written = 0;
    const DWORD chunk = count > 0x4000 ? 0x4000 : static_cast<DWORD>(count);
    if (WriteConsoleW(handle, units, chunk, &written, nullptr) == 0) return false;
    units += written;
    count -= written;
  }
  return true;
}

// Whether the handle is a console, which takes characters rather than bytes.
static bool isConsole(HANDLE handle) {
  DWORD mode = 0;
  return GetConsoleMode(handle, &mode) != 0;
}

// The UTF-8 line goes to a console as its characters; to a pipe or a file in the
// encoding of standard output, GBK unless the command line named UTF-8.
static void writeToStandardError(const char* line, std::size_t size) {
  const HANDLE handle = GetStdHandle(STD_ERROR_HANDLE);
  wchar_t units[ErrorLineBytes];  // no UTF-8 byte makes more than one UTF-16 unit
  const int count = MultiByteToWideChar(CP_UTF8, 0, line, static_cast<int>(size), units,
                                        static_cast<int>(ErrorLineBytes));
  if (count > 0 && isConsole(handle)) {
    writeConsoleAll(handle, reinterpret_cast<const char*>(units),
                    2 * static_cast<std::size_t>(count));
    return;
  }
  char bytes[2 * ErrorLineBytes];  // GBK takes at most two bytes for a unit
  const int length =
      count > 0 && output.encoding == Encoding::Gbk
          ? WideCharToMultiByte(936, 0, units, count, bytes, sizeof bytes, nullptr, nullptr)
          : 0;
  if (length > 0) {
    writeFileAll(handle, bytes, static_cast<std::size_t>(length));
  } else {
    writeFileAll(handle, line, size);
  }
}

Encoding encodingOfStandardOutput(bool /*forPeople*/, const Encoding* named) {
  if (isConsole(GetStdHandle(STD_OUTPUT_HANDLE))) return Encoding::Utf16;
  return named != nullptr ? *named : Encoding::Gbk;
}

void flushOutput() {
  const HANDLE handle = GetStdHandle(STD_OUTPUT_HANDLE);
  const bool written = output.encoding == Encoding::Utf16
                           ? writeConsoleAll(handle, output.bytes, output.used)
                           : writeFileAll(handle, output.bytes, output.used);
  if (!written) failWith("cannot write standard output", lastErrorReason());
  output.used = 0;
}

// The bytes of one code unit: 2 for UTF-16, else 1.
static std::size_t unitWidth() {
  return output.encoding == Encoding::Utf16 ? 2 : 1;
}

// Appends one code unit (a byte, or a UTF-16 unit), flushing first when it is full.
static void putUnit(unsigned unit, std::size_t width) {
  if (output.used + width > sizeof output.bytes) flushOutput();
  output.bytes[output.used++] = static_cast<char>(unit & 0xFFU);
  if (width == 2) output.bytes[output.used++] = static_cast<char>(unit >> 8U);
}

// Appends one unit, a "\n" as CR LF: the line end that consoles, pipes and files get
// on Windows. In GBK no trail byte is a line feed, so bytes can be taken one by one.
static void putTranslated(unsigned unit, std::size_t width) {
  if (unit == '\n') putUnit('\r', width);
  putUnit(unit, width);
}

static void writeBytes(const char* bytes, std::size_t size) {
  const std::size_t width = unitWidth();
  for (std::size_t i = 0; i + width <= size; i += width) {
    unsigned unit = static_cast<unsigned char>(bytes[i]);
    if (width == 2) unit |= static_cast<unsigned>(static_cast<unsigned char>(bytes[i + 1])) << 8U;
    putTranslated(unit, width);
  }
}

void writeAscii(const char* chars, std::size_t count) {
  const std::size_t width = unitWidth();
  for (std::size_t i = 0; i < count; ++i)
    putTranslated(static_cast<unsigned char>(chars[i]), width);
}

#endif
