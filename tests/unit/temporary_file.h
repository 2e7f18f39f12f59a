// A temporary file for the unit tests, where any user may write.
#ifndef SQQUEUE_TESTS_TEMPORARY_FILE_H
#define SQQUEUE_TESTS_TEMPORARY_FILE_H

#ifdef _WIN32
#include <windows.h>
#endif

#include <cstdio>

// A temporary file that goes when it is closed. On Windows std::tmpfile may make it in
// the drive's root, where a user without administrator rights cannot write: there it
// is a new file in the user's temporary folder, opened for deletion on close ("D").
inline std::FILE* temporaryFile() {
#ifdef _WIN32
  wchar_t folder[MAX_PATH + 1];
  wchar_t name[MAX_PATH + 1];
  const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
  if (length == 0 || length > MAX_PATH || GetTempFileNameW(folder, L"sqq", 0, name) == 0) {
    return nullptr;
  }
  return _wfopen(name, L"w+bD");
#else
  return std::tmpfile();
#endif
}

#endif  // SQQUEUE_TESTS_TEMPORARY_FILE_H
