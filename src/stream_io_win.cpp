// The input and output layer's calls on Windows: the C runtime's _read and _setmode
// for standard input, WriteFile for pipes and files, WriteConsoleW for consoles, which
// take the characters themselves whatever their code page; each read and write made
// through the table of system_calls.h.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstring>

#include "stream_io.h"
#include "stream_io_platform.h"
#include "system_calls.h"
#include "user_locale.h"

// The system's own calls, until a test puts its own in their place.
SystemCalls systemCalls{&_read, &WriteFile, &WriteConsoleW};

long readInput(int fd, char* to, std::size_t room, int& error) {
  // A console is read in its own mode, text mode, as Windows programs have always read
  // it; a file or a pipe in binary mode, the input stream keeping its end at a Ctrl+Z
  // (input_stream.h).
  const unsigned chunk = room > 0x40000000 ? 0x40000000U : static_cast<unsigned>(room);
  const int count = systemCalls.read(fd, to, chunk);
  if (count < 0) error = errno;
  return count;
}

// A console is read in its own mode: it cannot give a byte-order mark, and the
// runtime reads it as it always has.
bool leaveTextMode(int fd) {
  if (_isatty(fd) != 0) return false;
  const int before = _setmode(fd, _O_BINARY);
  return before >= 0 && (before & _O_TEXT) != 0;
}

const char* reasonOf(int error) {
  static char reason[256];
  return strerror_s(reason, sizeof reason, error) == 0 ? reason : "unknown error";
}

// The system's words for the last error of a Windows call, in UTF-8, without the
// line end and the full stop that close them (an ideographic one in Chinese).
static const char* lastErrorReason() {
  wchar_t units[256];
  const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                      nullptr, GetLastError(), 0, units, 256, nullptr);
  DWORD end = length;
  while (end > 0 && (units[end - 1] == L'\r' || units[end - 1] == L'\n' || units[end - 1] == L' ' ||
                     units[end - 1] == L'.' || units[end - 1] == L'\x3002')) {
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

// The writes in a row that may succeed without taking anything before a write gives
// up: a file, pipe or console that keeps taking nothing would hold the program for
// ever. It then fails as a write fault, in the system's words.
constexpr int EmptyWritesMost = 3;

// Counts a write that took written bytes or units: false, with the last error set,
// when it is the last empty one in a row that EmptyWritesMost allows.
static bool tookSomething(DWORD written, int& emptyInARow) {
  emptyInARow = written == 0 ? emptyInARow + 1 : 0;
  if (emptyInARow < EmptyWritesMost) return true;
  SetLastError(ERROR_WRITE_FAULT);
  return false;
}

// Writes every byte to the file or pipe behind handle; returns false on failure.
static bool writeFileAll(HANDLE handle, const char* bytes, std::size_t size) {
  int emptyInARow = 0;  // writes that took nothing since the last that took some
  while (size > 0) {
    DWORD written = 0;
    const DWORD chunk = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
    if (systemCalls.writeFile(handle, bytes, chunk, &written, nullptr) == 0) return false;
    if (!tookSomething(written, emptyInARow)) return false;
    bytes += written;
    size -= written;
  }
  return true;
}

// Writes every unit to the console behind handle; returns false on failure.
static bool writeConsoleAll(HANDLE handle, const wchar_t* units, std::size_t count) {
  int emptyInARow = 0;  // writes that took nothing since the last that took some
  while (count > 0) {
    DWORD written = 0;
    const DWORD chunk = count > 0x4000 ? 0x4000 : static_cast<DWORD>(count);
    if (systemCalls.writeConsole(handle, units, chunk, &written, nullptr) == 0) return false;
    if (!tookSomething(written, emptyInARow)) return false;
    units += written;
    count -= written;
  }
  return true;
}

// Writes the little-endian UTF-16 units held in bytes to the console, through an
// array of wchar_t of its own: the bytes are not wchar_t objects.
static bool writeConsoleBytes(HANDLE handle, const char* bytes, std::size_t size) {
  wchar_t units[4096];
  while (size >= 2) {
    const std::size_t count = size / 2 < 4096 ? size / 2 : 4096;
    std::memcpy(units, bytes, 2 * count);
    if (!writeConsoleAll(handle, units, count)) return false;
    bytes += 2 * count;
    size -= 2 * count;
  }
  return true;
}

// Whether the handle is a console, which takes characters rather than bytes.
static bool isConsole(HANDLE handle) {
  DWORD mode = 0;
  return GetConsoleMode(handle, &mode) != 0;
}

const char* writeStandardOutput(const char* bytes, std::size_t size, Encoding encoding) {
  const HANDLE handle = GetStdHandle(STD_OUTPUT_HANDLE);
  const bool written = encoding == Encoding::Utf16 ? writeConsoleBytes(handle, bytes, size)
                                                   : writeFileAll(handle, bytes, size);
  return written ? nullptr : lastErrorReason();
}

// Converts count UTF-16 units to GBK at bytes, which holds two bytes for each; returns
// the bytes written. A character that GBK lacks becomes one '?', never the look-alike
// that the system's best fit would make of it (U+0100 Ā as ā, U+00AD as '-'); so does a
// surrogate pair, a character beyond the BMP, which GBK has none of, rather than a '?'
// for each of its units. The units are compacted in place.
static int gbkFromUnits(wchar_t* units, int count, char* bytes) {
  int kept = 0;
  for (int i = 0; i < count; ++i) {
    const bool pair = units[i] >= 0xD800 && units[i] <= 0xDBFF && i + 1 < count &&
                      units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF;
    units[kept++] = pair ? L'?' : units[i];
    if (pair) ++i;
  }
  return WideCharToMultiByte(936, WC_NO_BEST_FIT_CHARS, units, kept, bytes, 2 * kept, "?", nullptr);
}

void writeStandardError(const char* line, std::size_t size, Encoding bytesEncoding) {
  const HANDLE handle = GetStdHandle(STD_ERROR_HANDLE);
  constexpr int most = ErrorLineBytes;  // units: no UTF-8 byte makes more than one
  wchar_t units[most];
  const int count = MultiByteToWideChar(CP_UTF8, 0, line, static_cast<int>(size), units, most);
  if (count > 0 && isConsole(handle)) {
    writeConsoleAll(handle, units, static_cast<std::size_t>(count));
    return;
  }
  char bytes[2 * most];  // GBK takes at most two bytes for a unit
  const int length =
      count > 0 && bytesEncoding == Encoding::Gbk ? gbkFromUnits(units, count, bytes) : 0;
  if (length > 0) {
    writeFileAll(handle, bytes, static_cast<std::size_t>(length));
  } else {
    writeFileAll(handle, line, size);
  }
}

// A console obeys the ring view's colours once its virtual-terminal mode is on.
bool standardOutputTakesColour() {
  const HANDLE handle = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD mode = 0;
  if (GetConsoleMode(handle, &mode) == 0) return false;
  if ((mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0) return true;
  return SetConsoleMode(handle, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

Encoding encodingOfStandardOutput(bool /*forPeople*/, const Encoding* named) {
  if (isConsole(GetStdHandle(STD_OUTPUT_HANDLE))) return Encoding::Utf16;
  return named != nullptr ? *named : Encoding::Gbk;
}

Encoding defaultErrorEncoding() {
  return Encoding::Gbk;
}

bool userReadsChinese() {
  return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_CHINESE;
}
