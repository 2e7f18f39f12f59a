// The system's calls under the input and output layer, in a table. The platform's
// file (stream_io_posix.cpp, stream_io_win.cpp) defines it, set to the system's own
// calls before any code runs, and reads and writes through it alone; a unit test puts
// calls of its own in their place, to see how the layer takes what the system rarely
// does: an interrupted call, a short write, a descriptor that is not ready, a pipe
// being closed. Only a flush or a read goes through the table, never a text, so an
// indirect call costs nothing the menu loop would notice.
//
// Only the platform's file and the tests include this header: it brings in the
// system's own headers, which the rest of the program does without.
#ifndef SQQUEUE_SYSTEM_CALLS_H
#define SQQUEUE_SYSTEM_CALLS_H

#ifdef _WIN32
#include <windows.h>
#else
#include <poll.h>
#include <sys/types.h>
#endif

#include <cstddef>

// Each member has the type of the call it stands for, so that the system's own fits.
struct SystemCalls {
#ifdef _WIN32
  int (*read)(int fd, void* to, unsigned room);  // the C runtime's _read
  BOOL(WINAPI* writeFile)
  (HANDLE handle, LPCVOID bytes, DWORD size, LPDWORD written,
   LPOVERLAPPED overlapped);  // WriteFile
  BOOL(WINAPI* writeConsole)
  (HANDLE handle, const VOID* units, DWORD count, LPDWORD written,
   LPVOID reserved);  // WriteConsoleW
#else
  ssize_t (*read)(int fd, void* to, std::size_t room);
  ssize_t (*write)(int fd, const void* bytes, std::size_t size);
  int (*poll)(pollfd* fds, nfds_t count, int timeout);
#endif
};

extern SystemCalls systemCalls;

#endif  // SQQUEUE_SYSTEM_CALLS_H
