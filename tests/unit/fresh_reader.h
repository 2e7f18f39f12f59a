// A reader made fresh over a descriptor, as standardInput starts: nothing read, no end
// and no error seen, bytes, and the NUL at 0 that the reader's loops stop at. The
// bytes after it are left as they were, stale, as a test may want them.
#ifndef SQQUEUE_TESTS_FRESH_READER_H
#define SQQUEUE_TESTS_FRESH_READER_H

#include "number_reader.h"

inline void resetReader(InputBuffer& in, int fd) {
  in.fd = fd;
  in.next = 0;
  in.end = 0;
  in.ended = false;
  in.error = 0;
  in.endsAtCtrlZ = false;
  in.utf16 = Utf16Decoder{};
  in.bytes[0] = '\0';
}

#endif  // SQQUEUE_TESTS_FRESH_READER_H
