// Where the compiler must inline a function, or must not, whatever its own measure of
// the function's size says: in the menu loop, where a call's saved registers and
// stack checks would cost more than the work they surround.
#ifndef SQQUEUE_INLINING_H
#define SQQUEUE_INLINING_H

#if defined(_MSC_VER) && !defined(__clang__)
#define SQQUEUE_ALWAYS_INLINE __forceinline
#define SQQUEUE_NEVER_INLINE __declspec(noinline)
#else
#define SQQUEUE_ALWAYS_INLINE inline __attribute__((always_inline))
#define SQQUEUE_NEVER_INLINE __attribute__((noinline))
#endif

#endif  // SQQUEUE_INLINING_H
