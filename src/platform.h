// What the platforms differ in at compile time, each platform's answers in one block:
// the line end, the help's extra spelling, where the help sends its user, what a
// console takes, and the processor's 16-byte moves. Everything else a platform does is in its own
// files, under stream_io_platform.h; a new platform adds a block here and those files.
#ifndef SQQUEUE_PLATFORM_H
#define SQQUEUE_PLATFORM_H

#ifdef _WIN32

// Whether a line ends with CR LF, as on Windows consoles, pipes and files, rather than
// with LF alone.
inline constexpr bool LineEndIsCrLf = true;

// Whether "/?" asks for the help, as Windows programs take it.
inline constexpr bool SlashQuestionAsksForHelp = true;

// Whether the program is read about in manual pages, or in the README.txt beside it,
// as on Windows, which has no manual pages: where the help sends its user.
#define SQQUEUE_MANUAL_PAGES 0

// Whether a console is sent the characters themselves (UTF-16), whatever its code
// page, and pipes and files GBK whatever the locale, as on Windows; or every output is
// bytes in the encoding that the locale or --encoding gives, as on Unix.
#define SQQUEUE_CONSOLE_TAKES_CHARACTERS 1

#else

inline constexpr bool LineEndIsCrLf = false;
inline constexpr bool SlashQuestionAsksForHelp = false;
#define SQQUEUE_MANUAL_PAGES 1
#define SQQUEUE_CONSOLE_TAKES_CHARACTERS 0

#endif

// SSE2's own moves where the processor has them: every x86-64 one. ARM64EC, which
// defines _M_X64 too, only emulates them.
#if (defined(__SSE2__) || defined(_M_X64)) && !defined(_M_ARM64EC)
#define SQQUEUE_SSE2_MOVES 1
#endif

#endif  // SQQUEUE_PLATFORM_H
