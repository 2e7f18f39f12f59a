// The input and output layer under the system's rarer answers, given by calls of the
// test's own put in the table of system_calls.h: a short write is continued to the
// last byte, in order; an interrupted call is made again; a descriptor that is not
// ready is waited for; a failure part-way is reported with the system's reason; a
// write that keeps succeeding with nothing taken ends as a failure. On Windows, a
// partial WriteFile or WriteConsoleW is continued, a pipe being closed
// (ERROR_NO_DATA) is reported, and a console is handed no more units at once than the
// layer's block holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "stream_io.h"
#include "stream_io_platform.h"
#include "system_calls.h"

namespace {

// One answer of a fake call: at most count bytes (or units), or, where error is not
// 0, a failure with that error (an errno value, or a Windows error code). A wait
// (poll) that does not fail is ready.
struct Answer {
  long count;
  int error;
};

constexpr long All = LONG_MAX;  // an answer that takes or gives all it can

// The fake system: its calls, whatever they are, give the answers in turn and then
// All, each write taking at most `most`; and what they saw.
struct FakeSystem {
  std::vector<Answer> answers;
  std::size_t next;
  long most;            // the most one write takes
  std::string taken;    // every byte written, in order
  std::string trace;    // a letter a call: r read; w and e writes to standard output and
                        // error; i and o waits for input and output; f WriteFile,
                        // c WriteConsoleW
  std::size_t readAt;   // how much of Input the reads gave
  std::size_t largest;  // the most units one WriteConsoleW was handed
};
FakeSystem fake;

constexpr char Input[] = "1 42\n3\n0\n";  // what the fake reads give

// Gives the fake its answers and its most for one write, and forgets what it saw.
void startFake(std::vector<Answer> answers, long most = All) {
  fake = FakeSystem{std::move(answers), 0, most, {}, {}, 0, 0};
}

Answer nextAnswer() {
  return fake.next < fake.answers.size() ? fake.answers[fake.next++] : Answer{All, 0};
}

// How many of size bytes (or units) the answer takes. (std::min) in parentheses, as
// this file has <windows.h>, which may define a macro min.
std::size_t countOf(const Answer& answer, std::size_t size) {
  return (std::min)(
      {size, static_cast<std::size_t>(answer.count), static_cast<std::size_t>(fake.most)});
}

// A fake read, on either platform: the next bytes of Input, as many as the next answer
// gives, or -1 with errno set to the answer's error.
long readAnswer(void* to, std::size_t room) {
  fake.trace += 'r';
  const Answer answer = nextAnswer();
  if (answer.error != 0) {
    errno = answer.error;
    return -1;
  }
  const std::size_t count =
      (std::min)({room, static_cast<std::size_t>(answer.count), sizeof Input - 1 - fake.readAt});
  std::memcpy(to, Input + fake.readAt, count);
  fake.readAt += count;
  return static_cast<long>(count);
}

// Bytes of a pattern that does not repeat within 251, so that a byte lost, doubled or
// out of order shows.
std::string patterned(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i % 251);
  return bytes;
}

// A scripted run of one call of the layer.
struct Script {
  const char* what;
  std::vector<Answer> answers;
  const char* trace;  // the calls it makes
  long result;        // the bytes that reach the fake, or that the read returns
  int error;          // 0 for success; else the error reported
};

#ifndef _WIN32

ssize_t fakeRead(int fd, void* to, std::size_t room) {
  EXPECT_EQ(fd, STDIN_FILENO);
  return static_cast<ssize_t>(readAnswer(to, room));
}

ssize_t fakeWrite(int fd, const void* bytes, std::size_t size) {
  EXPECT_TRUE(fd == STDOUT_FILENO || fd == STDERR_FILENO) << fd;
  fake.trace += fd == STDOUT_FILENO ? 'w' : 'e';
  const Answer answer = nextAnswer();
  if (answer.error != 0) {
    errno = answer.error;
    return -1;
  }
  const std::size_t count = countOf(answer, size);
  fake.taken.append(static_cast<const char*>(bytes), count);
  return static_cast<ssize_t>(count);
}

int fakePoll(pollfd* fds, nfds_t count, int timeout) {
  EXPECT_EQ(count, 1U);
  EXPECT_EQ(timeout, -1);  // until ready, however long
  fake.trace += fds->events == POLLIN ? 'i' : fds->events == POLLOUT ? 'o' : '?';
  const Answer answer = nextAnswer();
  if (answer.error != 0) {
    errno = answer.error;
    return -1;
  }
  fds->revents = fds->events;
  return 1;
}

constexpr SystemCalls FakeCalls{fakeRead, fakeWrite, fakePoll};

// The system's reason for an error, as the layer reports it.
std::string systemReason(int error) {
  return std::strerror(error);
}

#else

int fakeRead(int fd, void* to, unsigned room) {
  EXPECT_EQ(fd, 0);
  return static_cast<int>(readAnswer(to, room));
}

// Takes the bytes (or units of width bytes) that the answer gives, as a Windows
// write does: TRUE with the count written, or FALSE with the last error set.
BOOL fakeWindowsWrite(HANDLE handle, const void* bytes, DWORD size, LPDWORD written,
                      std::size_t width) {
  EXPECT_EQ(handle, GetStdHandle(STD_OUTPUT_HANDLE));
  const Answer answer = nextAnswer();
  if (answer.error != 0) {
    SetLastError(static_cast<DWORD>(answer.error));
    return FALSE;
  }
  const std::size_t count = countOf(answer, size);
  fake.taken.append(static_cast<const char*>(bytes), count * width);
  *written = static_cast<DWORD>(count);
  return TRUE;
}

BOOL WINAPI fakeWriteFile(HANDLE handle, LPCVOID bytes, DWORD size, LPDWORD written,
                          LPOVERLAPPED overlapped) {
  EXPECT_EQ(overlapped, nullptr);
  fake.trace += 'f';
  return fakeWindowsWrite(handle, bytes, size, written, 1);
}

BOOL WINAPI fakeWriteConsole(HANDLE handle, const VOID* units, DWORD count, LPDWORD written,
                             LPVOID reserved) {
  EXPECT_EQ(reserved, nullptr);
  fake.trace += 'c';
  fake.largest = (std::max)(fake.largest, static_cast<std::size_t>(count));
  return fakeWindowsWrite(handle, units, count, written, 2);
}

constexpr SystemCalls FakeCalls{fakeRead, fakeWriteFile, fakeWriteConsole};

// The system's words for a Windows error, in UTF-8, as FormatMessageW gives them.
std::string systemText(int error) {
  wchar_t units[256];
  const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                      nullptr, static_cast<DWORD>(error), 0, units, 256, nullptr);
  char text[3 * 256];
  const int size = WideCharToMultiByte(CP_UTF8, 0, units, static_cast<int>(length), text,
                                       sizeof text, nullptr, nullptr);
  return std::string(text, size > 0 ? static_cast<std::size_t>(size) : 0);
}

// The system's reason for an error, as the layer reports it: its words without what
// closes them, the line end and a full stop.
std::string systemReason(int error) {
  std::string text = systemText(error);
  const std::string ideographicStop = "\xe3\x80\x82";
  while (!text.empty()) {
    if (std::string(". \r\n").find(text.back()) != std::string::npos) {
      text.pop_back();
    } else if (text.size() >= 3 && text.compare(text.size() - 3, 3, ideographicStop) == 0) {
      text.resize(text.size() - 3);
    } else {
      break;
    }
  }
  return text;
}

#endif

// Every test starts with the fake calls in the table and a fake that has seen nothing,
// and leaves the system's own calls there.
struct Faults : testing::Test {
  void SetUp() override {
    saved = systemCalls;
    systemCalls = FakeCalls;
    startFake({});
  }
  void TearDown() override { systemCalls = saved; }
  SystemCalls saved{};
};

// Expects the write of bytes to be reported as the script says, with the bytes before
// any failure at the fake, in order, and the calls the script names.
void expectWrite(const Script& script, const std::string& bytes, Encoding encoding) {
  SCOPED_TRACE(script.what);
  startFake(script.answers);
  const char* const reason = writeStandardOutput(bytes.data(), bytes.size(), encoding);
  EXPECT_EQ(fake.trace, script.trace);
  EXPECT_EQ(fake.taken, bytes.substr(0, static_cast<std::size_t>(script.result)));
  if (script.error == 0) {
    EXPECT_EQ(reason, nullptr) << reason;
  } else {
    ASSERT_NE(reason, nullptr);
    EXPECT_EQ(std::string(reason), systemReason(script.error));
  }
}

// Expects every byte given to reach the fake, in order, whatever the most a write
// takes: every count from all of them down to one, and around the edges of the
// layer's own blocks in 64 KiB.
void expectShortWritesContinued(Encoding encoding, std::size_t unitWidth) {
  const std::string small = patterned(48 * unitWidth);
  const std::string whole = patterned(OutputBufferBytes);
  for (long most = 1; most <= 48; ++most) {
    startFake({}, most);
    EXPECT_EQ(writeStandardOutput(small.data(), small.size(), encoding), nullptr);
    EXPECT_EQ(fake.taken, small) << "at most " << most << " a write";
  }
  for (const long most : {1000L, 4095L, 4096L, 4097L, 16385L, All}) {
    startFake({}, most);
    EXPECT_EQ(writeStandardOutput(whole.data(), whole.size(), encoding), nullptr);
    EXPECT_TRUE(fake.taken == whole) << "at most " << most << " a write";
  }
}

TEST_F(Faults, ReadsAreRetriedWaitedForAndReported) {
  const Script scripts[] = {
      {"all at hand", {}, "r", sizeof Input - 1, 0},
      {"a short read is returned as it is", {{2, 0}}, "r", 2, 0},
      {"the end of input", {{0, 0}}, "r", 0, 0},
      {"a failure", {{0, EIO}}, "r", -1, EIO},
#ifndef _WIN32
      {"EINTR is retried", {{0, EINTR}, {0, EINTR}}, "rrr", sizeof Input - 1, 0},
      {"EAGAIN waits for input", {{0, EAGAIN}, {1, 0}, {3, 0}}, "rir", 3, 0},
      {"an interrupted wait waits again", {{0, EAGAIN}, {0, EINTR}}, "riir", sizeof Input - 1, 0},
      {"a failed wait", {{0, EAGAIN}, {0, ENOMEM}}, "ri", -1, ENOMEM},
#endif
  };
  for (const Script& script : scripts) {
    SCOPED_TRACE(script.what);
    startFake(script.answers);
    char to[64];
    int error = 0;
    const long count = readInput(0, to, sizeof to, error);
    EXPECT_EQ(count, script.result);
    EXPECT_EQ(fake.trace, script.trace);
    EXPECT_EQ(error, script.error);
    const std::size_t got = count > 0 ? static_cast<std::size_t>(count) : 0;
    EXPECT_EQ(std::string(to, got), std::string(Input, got));
  }
}

#ifndef _WIN32

TEST_F(Faults, ShortWritesAreContinuedToTheLastByte) {
  expectShortWritesContinued(Encoding::Gbk, 1);
}

TEST_F(Faults, InterruptedWritesAreRetriedAndUnreadyOnesWaitedFor) {
  const std::string bytes = patterned(20);
  const Script scripts[] = {
      {"EINTR is retried", {{0, EINTR}}, "ww", 20, 0},
      {"EINTR after a short write", {{5, 0}, {0, EINTR}}, "www", 20, 0},
      {"EAGAIN waits for output, then writes", {{0, EAGAIN}, {1, 0}}, "wow", 20, 0},
      {"an interrupted wait waits again", {{0, EAGAIN}, {0, EINTR}}, "woow", 20, 0},
      {"short, unready, short, interrupted",
       {{3, 0}, {0, EAGAIN}, {1, 0}, {4, 0}, {0, EINTR}},
       "wwowww",
       20,
       0},
  };
  for (const Script& script : scripts) expectWrite(script, bytes, Encoding::Gbk);
}

TEST_F(Faults, AFailurePartWayIsReportedWithTheSystemsReason) {
  const std::string bytes = patterned(20);
  const Script scripts[] = {
      {"at the first write", {{0, EPIPE}}, "w", 0, EPIPE},
      {"after a short write", {{7, 0}, {0, EIO}}, "ww", 7, EIO},
      {"after an interrupted one", {{7, 0}, {0, EINTR}, {6, 0}, {0, ENOSPC}}, "wwww", 13, ENOSPC},
      {"a failed wait", {{7, 0}, {0, EAGAIN}, {0, ENOMEM}}, "wwo", 7, ENOMEM},
  };
  for (const Script& script : scripts) expectWrite(script, bytes, Encoding::Gbk);
}

// A write that succeeds with nothing taken is made again, and a third in a row, with
// no byte taken since the first, ends the write as an I/O error.
TEST_F(Faults, WritesThatTakeNothingEndAfterThreeInARow) {
  const std::string bytes = patterned(20);
  const Script scripts[] = {
      {"nothing twice, then the rest", {{0, 0}, {0, 0}}, "www", 20, 0},
      {"nothing twice after each short write",
       {{0, 0}, {0, 0}, {4, 0}, {0, 0}, {0, 0}, {1, 0}},
       "wwwwwww",
       20,
       0},
      {"nothing three times", {{0, 0}, {0, 0}, {0, 0}}, "www", 0, EIO},
      {"nothing three times after a short write", {{7, 0}, {0, 0}, {0, 0}, {0, 0}}, "wwww", 7, EIO},
      {"nothing, interrupted, nothing twice", {{0, 0}, {0, EINTR}, {0, 0}, {0, 0}}, "wwww", 0, EIO},
  };
  for (const Script& script : scripts) expectWrite(script, bytes, Encoding::Gbk);
}

TEST_F(Faults, AnErrorLineIsWrittenWholeThroughShortAndInterruptedWrites) {
  startFake({{3, 0}, {0, EINTR}, {0, EAGAIN}, {1, 0}, {5, 0}}, 4);
  writeErrorLine("cannot read standard input", ": ", "Input/output error");
  EXPECT_EQ(fake.taken, "sqqueue: cannot read standard input: Input/output error\n");
  EXPECT_EQ(fake.trace.substr(0, 5), "eeeoe");
}

#else

TEST_F(Faults, PartialWritesToAFileOrPipeAreContinued) {
  expectShortWritesContinued(Encoding::Gbk, 1);
}

TEST_F(Faults, PartialWritesToAConsoleAreContinued) {
  expectShortWritesContinued(Encoding::Utf16, 2);
}

// The layer hands a console its units in blocks of 4,096, copied through an array of
// as many: a write of 4,096 x k + 1 units ends with a block of one, which must go out
// too (the last unit of a flush is the colon of the prompt that waits), whether the
// console takes each block whole or in pieces; and no call is handed more than the
// array holds, whatever the flush's size between one block and two (the replies to a
// line of many choices typed at once go out in one flush).
TEST_F(Faults, AConsoleWriteKeepsItsLastUnitAfterWholeBlocks) {
  constexpr std::size_t blockUnits = 4096;
  const std::size_t unitCounts[] = {1,    4095, 4096, 4097,  4098,  5000, 6143,
                                    6144, 8191, 8193, 28673, 32767, 32768};
  for (const std::size_t units : unitCounts) {
    const std::string bytes = patterned(2 * units);
    for (const long most : {All, 4097L, 1000L}) {
      startFake({}, most);
      EXPECT_EQ(writeStandardOutput(bytes.data(), bytes.size(), Encoding::Utf16), nullptr);
      EXPECT_TRUE(fake.taken == bytes) << fake.taken.size() / 2 << " units of " << units
                                       << " written, at most " << most << " a write";
      EXPECT_LE(fake.largest, blockUnits) << "handed at once, of " << units;
    }
  }
}

TEST_F(Faults, AFailurePartWayIsReportedWithTheSystemsReason) {
  const std::string bytes = patterned(20);
  const Script scripts[] = {
      {"a pipe being closed", {{7, 0}, {0, ERROR_NO_DATA}}, "ff", 7, ERROR_NO_DATA},
      {"a pipe closed", {{0, ERROR_BROKEN_PIPE}}, "f", 0, ERROR_BROKEN_PIPE},
      {"a full disk", {{5, 0}, {0, ERROR_DISK_FULL}}, "ff", 5, ERROR_DISK_FULL},
  };
  for (const Script& script : scripts) expectWrite(script, bytes, Encoding::Gbk);
  const Script console = {
      "a console", {{3, 0}, {0, ERROR_NOT_ENOUGH_MEMORY}}, "cc", 6, ERROR_NOT_ENOUGH_MEMORY};
  expectWrite(console, bytes, Encoding::Utf16);
}

// A write that succeeds with nothing taken is made again, and a third in a row, with
// nothing taken since the first, ends the write as a write fault, to a file or pipe
// and to a console alike.
TEST_F(Faults, WritesThatTakeNothingEndAfterThreeInARow) {
  const std::string bytes = patterned(20);
  const Script files[] = {
      {"nothing twice, then the rest", {{0, 0}, {0, 0}}, "fff", 20, 0},
      {"nothing twice after each short write",
       {{0, 0}, {0, 0}, {4, 0}, {0, 0}, {0, 0}, {1, 0}},
       "fffffff",
       20,
       0},
      {"nothing three times", {{0, 0}, {0, 0}, {0, 0}}, "fff", 0, ERROR_WRITE_FAULT},
      {"nothing three times after a short write",
       {{7, 0}, {0, 0}, {0, 0}, {0, 0}},
       "ffff",
       7,
       ERROR_WRITE_FAULT},
  };
  for (const Script& script : files) expectWrite(script, bytes, Encoding::Gbk);
  const Script consoles[] = {
      {"nothing twice, then the rest", {{0, 0}, {0, 0}}, "ccc", 20, 0},
      {"nothing three times after some units",
       {{3, 0}, {0, 0}, {0, 0}, {0, 0}},
       "cccc",
       6,
       ERROR_WRITE_FAULT},
  };
  for (const Script& script : consoles) expectWrite(script, bytes, Encoding::Utf16);
}

#endif

}  // namespace
