// The input and output layer's calls on Unix: read, write and poll on the standard
// descriptors, made through the table of system_calls.h, and the locale's character
// set for terminals.
#include <langinfo.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstring>

#include "stream_io.h"
#include "stream_io_platform.h"
#include "system_calls.h"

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

// Writes every byte to fd, continuing short writes; returns false, with errno set, on
// a failure.
static bool writeAll(int fd, const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t count = systemCalls.write(fd, bytes, size);
    if (count >= 0) {
      bytes += count;
      size -= static_cast<std::size_t>(count);
    } else if (errno != EINTR && !waitedForNonBlocking(fd, POLLOUT)) {
      return false;
    }
  }
  return true;
}

const char* writeStandardOutput(const char* bytes, std::size_t size, Encoding /*encoding*/) {
  return writeAll(STDOUT_FILENO, bytes, size) ? nullptr : reasonOf(errno);
}

// The line is UTF-8, as Unix terminals and logs take it.
void writeStandardError(const char* line, std::size_t size, Encoding /*bytesEncoding*/) {
  writeAll(STDERR_FILENO, line, size);
}

const char* reasonOf(int error) {
  return std::strerror(error);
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
