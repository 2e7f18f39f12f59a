// Copies of a size known to the compiler, in the processor's 16-byte moves: the
// platform's part of writing a text, apart from the output buffer's policy.
#ifndef SQQUEUE_COPIES_H
#define SQQUEUE_COPIES_H

#include <cstddef>
#include <cstring>
#include <utility>

#include "platform.h"
#ifdef SQQUEUE_SSE2_MOVES
#include <emmintrin.h>
#endif

// Copies 16 bytes, one load and one store. With SSE2 the load is SSE2's own: a copy
// of 16 bytes of a constant text is otherwise free to become two 8-byte immediates
// and two stores, and MinGW's g++ makes it that, twice the instructions. The moves
// take any alignment.
inline void copy16(char* to, const char* from) {
#ifdef SQQUEUE_SSE2_MOVES
  _mm_storeu_si128(static_cast<__m128i*>(static_cast<void*>(to)),
                   _mm_loadu_si128(static_cast<const __m128i*>(static_cast<const void*>(from))));
#else
  std::memcpy(to, from, 16);
#endif
}

// Copies 16 * sizeof...(I) bytes in moves of 16; with no block, nothing.
template <std::size_t... I>
inline void copyBlocks([[maybe_unused]] char* to, [[maybe_unused]] const char* from,
                       std::index_sequence<I...> /*blocks*/) {
  (copy16(to + 16 * I, from + 16 * I), ...);
}

// Copies Count bytes, a count known to the compiler, in moves of 16 bytes, the last
// of which ends with the last byte and may overlap the one before it. A compiler may
// make a long copy of a constant size one string instruction, which costs a step for
// every byte; these moves cost one for every 16.
template <std::size_t Count>
inline void copyConstant(char* to, const char* from) {
  if constexpr (Count < 16) {
    std::memcpy(to, from, Count);
  } else {
    copyBlocks(to, from, std::make_index_sequence<(Count - 1) / 16>{});
    copy16(to + Count - 16, from + Count - 16);
  }
}

#endif  // SQQUEUE_COPIES_H
