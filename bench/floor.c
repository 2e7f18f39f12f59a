/* The floor for the benchmark: the least work that writes sqqueue's bytes, and its exit
 * status, for a well-formed session read from a file or a pipe, while it keeps the
 * queue's record as any program holding it must: rear, front and 100 slots of 32-bit
 * values, each value computed from its digits, a removed element's slot set to 0.
 *
 * Where a pass's work goes, and why there is no less of it:
 *  - The input is read in blocks, a NUL after the last byte. No pass looks further than
 *    Margin bytes ahead of where it starts unless it leaves the common path, and the
 *    loop refills before fewer remain, so a common pass tests no bound of the input.
 *    The choice and the one blank after it are one look-up of their two bytes. An
 *    element's digits are measured in one step (a 16-byte SSE2 comparison) and their
 *    value computed from them in three multiplications, whatever their count.
 *  - The listing is kept as the bytes it writes, "v, v, ..., v, ", one contiguous run:
 *    an insert appends the element's own bytes as they were read, a removal moves the
 *    run's start past the oldest element's; a listing is one block copy.
 *  - Every outcome is one constant string together with the next menu.
 *  - The input and output cursors are the menu loop's locals, kept in registers. The
 *    loop compares the input cursor with one limit per pass; that limit comes at
 *    least every Stride bytes of input, and there the output's space is checked too:
 *    the passes between two checks cannot fill the slack kept after FlushAt.
 *  - The ring view (--show-ring) keeps every slot's cell as it is shown, in a grid of
 *    each width, written at insert and removal: a view copies the grid, writes the two
 *    marks and copies the status line from texts made once for each index.
 *
 * It reads numbers as scanf's %d does (white space, a sign, any number of digits) and
 * takes --show-ring and --slots=N. It refuses what sqqueue would answer with a message
 * (a token that is not a number, an element beyond 32 bits) by exiting with status 3,
 * and it writes nothing before the input has ended or its buffer is nearly full, so it
 * is for sessions from files and pipes only. Built with -fexec-charset=GBK, for x86-64
 * (SSE2, which every x86-64 processor has). */
#include <emmintrin.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#define MaxSize 100
#define Block 65536  /* bytes read at most at once */
#define Margin 32    /* bytes a common pass may read from where it starts */
#define Pad 16       /* readable bytes before the input: loads that end at a token's end */
#define Slack 32     /* readable bytes after the input's NUL: loads of 16 bytes past it */
#define Stride 256   /* input bytes at most between two checks of the output's space */
#define FlushAt 65536
#define PassMost 256 /* output of a pass without a listing or a view, at most */
#define Reserve 4096 /* output of a pass with a listing and a view, at most */
/* A pass takes at least 2 bytes of input, but the last; one more may cross a check.
 * A text is copied in whole blocks of 16 bytes, up to 15 past its end. */
#define OutSize (FlushAt + Reserve + (Stride / 2 + 2) * PassMost + 16)
#define ListSize 32768 /* the listing's run slides forward in it */
#define ListSlack (16 + (Stride / 2 + 2) * 13) /* what the inserts between two checks append */
#define INLINE static inline __attribute__((always_inline)) /* in the loop, no call */
#define COLD __attribute__((noinline, cold))

#define MENU                                                                          \
  "[INFO] 队列菜单：\n\t=========\n\t1. 入队\n\t2. 出队\n\t3. 队列查询\n\t4. 是否队满\n" \
  "\t5. 是否队空\n\t==========\n\t选择内容："
#define NEXT_MENU "\n" MENU
#define INSERT_PROMPT "\n[INSERT] 插入数据："
#define REFUSED INSERT_PROMPT "\t[INFO] 队列插入失败（队满）"

_Static_assert(sizeof(REFUSED NEXT_MENU) - 1 <= PassMost, "the longest outcome fits PassMost");

COLD static void refuse(void) {
  fputs("floor: the input holds what the floor does not read\n", stderr);
  exit(3);
}

/* ---- input -------------------------------------------------------------------------- */

/* Pad bytes, the unread bytes of the last block and what was read after them, a NUL,
 * and Slack bytes. */
static unsigned char inBuffer[Pad + Block + 1 + Slack] __attribute__((aligned(16)));
#define IN (inBuffer + Pad)
/* The uncommon paths' cursor; the menu loop's own is a local, stored here before a
 * call that reads on and taken back after it. */
static const unsigned char* next = IN;
static const unsigned char* end = IN; /* *end is the NUL */
static const unsigned char* limit = IN; /* where the loop next checks its room */
static int ended;

/* 1 for the white space %d skips: ' ', \t, \n, \v, \f, \r. */
static unsigned char blank[256];
/* The choice 1 to 5 for its digit and a blank after it, by their two bytes as one
 * little-endian 16-bit number; 0 for every other pair. */
static unsigned char choiceOfPair[65536];

/* Keeps the unread bytes, moved to the start, and reads after them until more than
 * Margin bytes are unread or the input has ended. Returns whether a byte is unread. */
static int refill(void) {
  const size_t kept = (size_t)(end - next);
  memmove(IN, next, kept);
  unsigned char* e = IN + kept;
  while (!ended && e - IN <= Margin) {
    const ssize_t count = read(0, e, (size_t)(IN + Block - e));
    if (count <= 0) {
      ended = 1;
    } else {
      e += count;
    }
  }
  *e = 0;
  next = IN;
  end = e;
  limit = IN; /* the loop checks its room again before the next pass */
  return e != IN;
}

/* Where the loop checks its room next, from p: Stride bytes on, at most, and while
 * the input goes on, no nearer its end than Margin; once it has ended, past it. */
static const unsigned char* nextLimit(const unsigned char* p) {
  const size_t room = (size_t)(end - p);
  const size_t ahead = ended ? room + 1 : room - Margin;
  return p + (ahead < Stride ? ahead : Stride);
}

/* Skips white space across blocks; returns 0 at the end of input. */
static int skipSpace(void) {
  for (;;) {
    while (blank[*next]) ++next;
    if (next != end) return 1;
    if (!refill()) return 0;
  }
}

static int peek(void) { return next != end || refill() ? *next : -1; }

/* A number as %d reads it, its significant digits canonical: a sign only before a
 * value other than 0, "0" for a zero. text points into its own buffer, which has 16
 * readable bytes before and after the text as the common path's loads need. */
struct Token {
  const unsigned char* text;
  size_t length;  /* of the text, the sign included */
  size_t digits;  /* significant digits, 1 for a zero; beyond 10 as 11 */
  int negative;
};

/* Reads the next number after white space byte by byte, across blocks; returns 0 at
 * the end of input, where there is none. */
COLD static int readSlowly(struct Token* token) {
  static unsigned char held[16 + 12 + 16];
  if (!skipSpace()) return 0;
  int c = *next, any = 0;
  const int negative = c == '-';
  size_t length = 0;
  if (c == '-' || c == '+') ++next, c = peek();
  for (; c == '0'; ++next, c = peek()) any = 1;
  for (; c >= '0' && c <= '9'; ++next, c = peek()) {
    if (length < 11) held[16 + 1 + length] = (unsigned char)c;
    ++length;
  }
  if (!any && length == 0) refuse();
  if (length == 0) held[16 + 1] = '0', length = 1;
  const int sign = negative && !(length == 1 && held[16 + 1] == '0');
  held[16] = '-';
  token->text = held + 16 + 1 - sign;
  token->digits = length > 11 ? 11 : length;
  token->length = token->digits + (size_t)sign;
  token->negative = sign;
  return 1;
}

/* The choice after white space, read slowly: 1 to 5, or 0 for any other number,
 * beyond 32 bits too, and at the end of input. */
#define EndOfInput 7 /* the "choice" that the end of the input gives */
COLD static int readChoiceSlowly(void) {
  struct Token token;
  if (!readSlowly(&token)) return EndOfInput;
  if (token.negative || token.digits != 1) return 0;
  return token.text[0] <= '5' ? token.text[0] - '0' : 0;
}

/* The digits from d on, up to 16, the first of them not a 0: one comparison of 16
 * bytes. A number that begins with a 0 counts none, and takes the slow path. */
INLINE unsigned digitRun(const unsigned char* d) {
  const __m128i v = _mm_loadu_si128((const __m128i*)(const void*)d);
  const __m128i x = _mm_sub_epi8(v, _mm_setr_epi8('1', '0', '0', '0', '0', '0', '0', '0', '0',
                                                   '0', '0', '0', '0', '0', '0', '0'));
  const __m128i most = _mm_setr_epi8(8, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9);
  const __m128i digit = _mm_cmpeq_epi8(_mm_min_epu8(x, most), x);
  return (unsigned)__builtin_ctz(~(unsigned)_mm_movemask_epi8(digit));
}

/* The low digit of each of the last 8 bytes before the digits' end, for a count of
 * digits: the bytes before the first digit cleared. */
static const uint64_t LowDigits[11] = {
    0, 0x0F00000000000000, 0x0F0F000000000000, 0x0F0F0F0000000000, 0x0F0F0F0F00000000,
    0x0F0F0F0F0F000000, 0x0F0F0F0F0F0F0000, 0x0F0F0F0F0F0F0F00, 0x0F0F0F0F0F0F0F0F,
    0x0F0F0F0F0F0F0F0F, 0x0F0F0F0F0F0F0F0F};

/* The value of the digits that end at e, 1 to 8 of them: each two, then each four,
 * then all eight joined, one multiplication each (the first digit in the lowest byte,
 * as the bytes are loaded). */
INLINE uint64_t eightDigits(const unsigned char* e, size_t count) {
  uint64_t v;
  memcpy(&v, e - 8, 8);
  v &= LowDigits[count];
  v = (v * 2561) >> 8;
  v = ((v & 0x00FF00FF00FF00FF) * 6553601) >> 16;
  return (uint32_t)(((v & 0x0000FFFF0000FFFF) * 42949672960001) >> 32);
}

/* The value of count (1 to 10) digits that end at e, beyond 32 bits refused. */
INLINE uint32_t magnitudeOf(const unsigned char* e, size_t count, int negative) {
  uint64_t v = eightDigits(e, count);
  if (count > 8) {
    const uint64_t high = (e[-9] & 15u) + (count == 10 ? (e[-10] & 15u) * 10 : 0);
    v += high * 100000000;
    if (v > 2147483647u + (unsigned)negative) refuse();
  }
  return (uint32_t)v;
}

/* ---- output ------------------------------------------------------------------------- */

static char out[OutSize];

static char* flush(char* o) {
  for (const char* p = out; p < o;) {
    const ssize_t done = write(1, p, (size_t)(o - p));
    if (done < 0) exit(1);
    p += done;
  }
  return out;
}

/* Copies size bytes of a text padded to 16-byte blocks, a block at a time: each block
 * one load and one store, whatever the compiler would choose for a copy of that size
 * (in a path it thinks rare, a byte-by-byte string move). */
INLINE char* putBlocks(char* o, const char* text, size_t size) {
#pragma GCC unroll 16
  for (size_t i = 0; i < size; i += 16) {
    _mm_storeu_si128((__m128i*)(void*)(o + i), _mm_load_si128((const __m128i*)(const void*)(text + i)));
  }
  return o + size;
}
#define PUT(literal)                                                                  \
  ({                                                                                  \
    static const char padded[(sizeof literal + 15) / 16 * 16] __attribute__((aligned(16))) = \
        literal;                                                                      \
    o = putBlocks(o, padded, sizeof literal - 1);                                     \
  })

/* ---- the ring view (--show-ring): kept apart, so that its layout can change alone -- */
/* Its parts: the legend; the cells, kept by ringStore and ringClear (the menu loop
 * calls them only with the view); the status texts and the arithmetic of every move,
 * made by ringStart for the ring's size, one text per index; and putRing, which
 * copies the cells, writes the two marks and copies the status line. */

/* What the view shows, once, before the empty ring and the first menu. */
#define LEGEND                                                                       \
  "[RING] 每格是槽号、标记和值，如 05F*-21。F 即 front，R 即 rear，= 为二者同槽，\n"   \
  "[RING] * 为有元素；R 的槽总空着。过宽的值只显示数量级，如 5e3 即 5000～5999，\n"   \
  "[RING] -e4 即 -99999～-10000，准确值见选择 3。% 表示取余；详见 sqqueue --help。\n"

/* With the view, the line that ends the session after a choice other than 1 to 5. */
#define SESSION_END "\n[INFO] 会话结束：所选编号不在 1 到 5 之间。\n"

/* The ends of a check's arithmetic: front met, or not, before front's index. */
#define EQUALS_FRONT "，等于 front\n"
#define FRONT_WHEREAS "，而 front 是 "

/* Wide cells only for rings of up to 11 rows of 5: the program takes the 11 rows from
 * its menu's lines (src/screen_budget.h); the floor writes the same menu. */
#define WideSlotsMost 55

/* Each slot's cell as it is shown, in both widths: index, two marks, the value right
 * aligned, and the bar or line end after it, the last slot's a line end. A narrow cell
 * holds a value that does not fit 3 columns as its order of magnitude. */
static char narrowCells[MaxSize][8] __attribute__((aligned(16))); /* 10 to a row */
static __m128i wideCells[MaxSize];  /* 5 to a row, kept only while they may be shown */
static __m128i wideHeld[MaxSize];   /* a wide cell with the element mark, no value */
static __m128i wideFree[MaxSize];   /* a wide cell of a free slot */
static __m128i keepWide[12];        /* the last n of a wide cell's value columns */
static int wideValues;              /* elements wider than 3 characters, while kept */
static const char Pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

/* A text copied whole, its length byte too, in 16-byte moves; the bytes after its
 * length are overwritten by what follows it. */
struct Piece {
  char text[47];
  unsigned char length;
};
struct ShortPiece {
  char text[15];
  unsigned char length;
};

static struct ShortPiece frontTexts[MaxSize]; /* "[RING] front=F" */
static struct ShortPiece rearTexts[MaxSize];  /* " rear=R count=" */
static struct ShortPiece counts[MaxSize];     /* the count's digits */
static struct ShortPiece lineEnds[MaxSize];   /* front's digits and the line end */
/* Each move's arithmetic, by the index that tells it: the new rear of an insert, the
 * new front of a removal (after the value removed), the rear of a check; a full
 * check's ends before its verdict, and one not met before front's index, which
 * lineEnds gives. */
static struct Piece insertTexts[MaxSize], removeTexts[MaxSize];
static struct Piece fullTexts[MaxSize], notFullTexts[MaxSize];
static struct Piece emptyTexts[MaxSize], notEmptyTexts[MaxSize];
/* A count's: "  元素个数：count = (R - ", then "F + N) % N = ", then the count. */
static struct Piece countOpenings[MaxSize], countMiddles[MaxSize];

static char* putSmall(char* o, int n) { /* 0 to 100 */
  if (n == 100) return memcpy(o, "100", 3), o + 3;
  if (n < 10) return *o = (char)('0' + n), o + 1;
  memcpy(o, Pairs + 2 * n, 2);
  return o + 2;
}

static char* putString(char* o, const char* s) {
  const size_t length = strlen(s);
  memcpy(o, s, length);
  return o + length;
}

/* Makes a piece of a string, a number, a string, a number and a string; a number
 * below 0 is left out. */
static void makePiece(char* text, unsigned char* length, const char* a, int m, const char* b, int n,
                      const char* c) {
  char line[96];
  char* o = putString(line, a);
  if (m >= 0) o = putSmall(o, m);
  o = putString(o, b);
  if (n >= 0) o = putSmall(o, n);
  o = putString(o, c);
  memcpy(text, line, (size_t)(o - line));
  *length = (unsigned char)(o - line);
}
#define MAKE(piece, a, m, b, n, c) makePiece((piece).text, &(piece).length, a, m, b, n, c)

/* "(a + 1) % N = b" in the middle of a piece. */
static void makeStep(struct Piece* piece, const char* label, int a, const char* slots, int b,
                     const char* verdict) {
  char middle[32];
  memcpy(middle, " + 1) % ", 8);
  strcpy(middle + 8, slots);
  strcat(middle, " = ");
  MAKE(*piece, label, a, middle, b, verdict);
}

static void ringStart(int slots) {
  char n[4];
  n[putSmall(n, slots) - n] = 0;
  char countMiddle[24] = " + ";
  strcat(strcat(strcat(strcat(countMiddle, n), ") % "), n), " = ");
  for (int i = 0; i < 12; ++i) {
    char keep[16] = {0};
    memset(keep + 15 - i, 0xFF, (size_t)i);
    memcpy(&keepWide[i], keep, 16);
  }
  for (int i = 0; i < slots; ++i) {
    const int before = i == 0 ? slots - 1 : i - 1, after = i + 1 == slots ? 0 : i + 1;
    const char end = i + 1 == slots ? '\n' : '|';
    char wide[16];
    memcpy(wide, Pairs + 2 * i, 2);
    memcpy(wide + 2, "            0", 13);
    wide[15] = (i + 1) % 5 == 0 ? '\n' : end;
    memcpy(&wideFree[i], wide, 16);
    memcpy(&wideCells[i], wide, 16);
    wide[3] = '*';
    wide[14] = ' ';
    memcpy(&wideHeld[i], wide, 16);
    memcpy(narrowCells[i], Pairs + 2 * i, 2);
    memcpy(narrowCells[i] + 2, "    0", 5);
    narrowCells[i][7] = (i + 1) % 10 == 0 ? '\n' : end;
    MAKE(frontTexts[i], "[RING] front=", i, "", -1, "");
    MAKE(rearTexts[i], " rear=", i, " count=", -1, "");
    MAKE(counts[i], "", i, "", -1, "");
    MAKE(lineEnds[i], "", i, "\n", -1, "");
    char filled[48];
    snprintf(filled, sizeof filled, "  存入 %d 号槽：rear = (", before);
    makeStep(&insertTexts[i], filled, before, n, i, "\n");
    makeStep(&removeTexts[i], "：front = (", before, n, i, "\n");
    MAKE(fullTexts[i], "  队满：(rear + 1) % ", slots, " = ", after, "");
    MAKE(notFullTexts[i], "  未满：(rear + 1) % ", slots, " = ", after, "");
    MAKE(emptyTexts[i], "  队空：rear 与 front 都等于 ", i, "\n", -1, "");
    MAKE(notEmptyTexts[i], "  未空：rear 是 ", i, "，而 front 是 ", -1, "");
    MAKE(countOpenings[i], "  元素个数：count = (", i, " - ", -1, "");
    MAKE(countMiddles[i], "", i, countMiddle, -1, "");
  }
}

/* An element's text, from text to end, in its slot's cells: 3 characters or fewer
 * right-aligned behind blanks, by masks of the 4 bytes that end at end; a wider one as
 * its first character, 'e' and its exponent. Readable: 16 bytes before end. */
static const uint32_t KeepNarrow[4] = {0, 0xFF000000, 0xFFFF0000, 0xFFFFFF00};
INLINE void ringStore(int slot, const unsigned char* text, const unsigned char* end,
                      size_t digits, int wideShown) {
  const size_t length = (size_t)(end - text);
  uint32_t cell;
  if (length <= 3) {
    memcpy(&cell, end - 4, 4);
    cell = (cell & KeepNarrow[length]) | (0x2020202Au & ~KeepNarrow[length]);
  } else { /* "*5e3", "*-e9" */
    cell = '*' | (uint32_t)text[0] << 8 | 'e' << 16 | (uint32_t)('0' + digits - 1) << 24;
  }
  memcpy(narrowCells[slot] + 3, &cell, 4);
  if (wideShown) {
    const __m128i keep = keepWide[length];
    const __m128i value = _mm_loadu_si128((const __m128i*)(const void*)(end - 15));
    wideCells[slot] = _mm_or_si128(_mm_and_si128(value, keep), _mm_andnot_si128(keep, wideHeld[slot]));
    wideValues += length > 3;
  }
}

INLINE void ringClear(int slot, size_t length, int wideShown) {
  memcpy(narrowCells[slot] + 3, "   0", 4);
  if (wideShown) {
    wideCells[slot] = wideFree[slot];
    wideValues -= length > 3;
  }
}

/* Copies a piece, 16 bytes at a time: a move of 16 bytes is one load and one store. */
INLINE char* putPiece(char* o, const void* piece, size_t size) {
  const char* const from = piece;
  memcpy(o, from, 16);
  if (size > 16) {
    memcpy(o + 16, from + 16, 16);
    memcpy(o + 32, from + 32, 16);
  }
  return o + (unsigned char)from[size - 1];
}
#define PUT_PIECE(piece) (o = putPiece(o, &(piece), sizeof(piece)))

/* The cells and the status line up to its arithmetic, which the caller puts. */
INLINE char* putRing(char* o, int front, int rear, int slots, int wideShown) {
  if (wideShown && wideValues) {
    memcpy(o, wideCells, (size_t)slots * 16);
    o[(size_t)front * 16 + 2] = 'F';
    o[(size_t)rear * 16 + 2] = front == rear ? '=' : 'R';
    o += (size_t)slots * 16;
  } else {
    memcpy(o, narrowCells, (size_t)slots * 8);
    o[(size_t)front * 8 + 2] = 'F';
    o[(size_t)rear * 8 + 2] = front == rear ? '=' : 'R';
    o += (size_t)slots * 8;
  }
  PUT_PIECE(frontTexts[front]);
  PUT_PIECE(rearTexts[rear]);
  PUT_PIECE(counts[rear >= front ? rear - front : rear - front + slots]);
  return o;
}

/* ---- the menu loop ------------------------------------------------------------------ */

/* The record's slots, rear and front being the loop's locals. Of external linkage, so
 * that the compiler must make every store to them, and so compute every value, though
 * the floor itself writes its output from the kept texts. */
int32_t data[MaxSize];
static unsigned char sizes[MaxSize];  /* the bytes each element takes in the listing */
static char listing[ListSize];        /* the listing's run slides forward in it */

/* The outcome, then the view when it is shown with the arithmetic that arithmetic
 * puts at o, then the next menu; alone ends with the line end before the view,
 * thenMenu is the same outcome with the next menu. */
#define REPLY2(alone, thenMenu, arithmetic)           \
  do {                                                \
    if (ring) {                                       \
      PUT(alone);                                     \
      o = putRing(o, front, rear, slots, wideShown);  \
      arithmetic;                                     \
      PUT(NEXT_MENU);                                 \
    } else {                                          \
      PUT(thenMenu);                                  \
    }                                                 \
  } while (0)
#define REPLY(outcome, arithmetic) REPLY2(outcome, outcome NEXT_MENU, arithmetic)

/* The menu loop, inlined once without the view, and with it for rings that may show
 * wide cells and for those that never do. */
INLINE char* runMenu(char* o, const int ring, const int wideShown, const int slots) {
  const unsigned char* p = next;
  int front = 0, rear = 0;
  char* first = listing; /* the listing's run, its elements each followed by ", " */
  char* last = listing;
  for (;;) {
    if (p >= limit) { /* at least every Stride bytes, and before the input's margin */
      if (o > out + FlushAt) o = flush(o);
      if (!ended && end - p <= Margin) next = p, refill(), p = next;
      limit = nextLimit(p);
      if (last > listing + ListSize - ListSlack) {
        memmove(listing, first, (size_t)(last - first));
        last -= first - listing;
        first = listing;
      }
    }
    if (ring && o > out + FlushAt) o = flush(o);
    unsigned choice = choiceOfPair[p[0] | p[1] << 8];
    if (choice) {
      p += 2;
    } else {
      next = p, choice = (unsigned)readChoiceSlowly();
      if (!ended && end - next <= Margin) refill(); /* the element's read needs the margin */
      p = next + blank[*next];
    }
    switch (choice) {
    case 1: {
      const unsigned char* text = p; /* the element as it is listed: its sign, its digits */
      const int negative = *p == '-';
      const unsigned char* const digits = p + negative;
      size_t count = digitRun(digits);
      const unsigned char* textEnd = digits + count;
      if (count - 1 < 10) {
        p = textEnd + blank[*textEnd];
      } else { /* a zero, leading zeros, a '+', more blanks, a token across blocks */
        struct Token token;
        next = p;
        if (!readSlowly(&token)) return PUT(INSERT_PROMPT "\n"), o;
        p = next + blank[*next]; /* its blank, so that the next choice's read is the common one */
        text = token.text;
        textEnd = text + token.length;
        count = token.digits;
        if (count > 10) refuse();
      }
      const int after = rear + 1 == slots ? 0 : rear + 1;
      if (after != front) {
        const uint32_t magnitude = magnitudeOf(textEnd, count, *text == '-');
        data[rear] = (int32_t)(*text == '-' ? 0u - magnitude : magnitude);
        const size_t length = (size_t)(textEnd - text);
        memcpy(last, text, 16);
        memcpy(last + length, ", ", 2);
        last += length + 2;
        sizes[rear] = (unsigned char)(length + 2);
        if (ring) ringStore(rear, text, textEnd, count, wideShown);
        rear = after;
        REPLY(INSERT_PROMPT "\t[INFO] 队列插入成功\n", PUT_PIECE(insertTexts[rear]));
      } else {
        if (count > 8) (void)magnitudeOf(textEnd, count, *text == '-');
        REPLY2(REFUSED "\n", REFUSED NEXT_MENU, (PUT_PIECE(fullTexts[rear]), PUT(EQUALS_FRONT)));
      }
      break;
    }
    case 2:
      if (rear != front) {
        data[front] = 0;
        if (ring) ringClear(front, sizes[front] - 2u, wideShown);
        const char* const leaving = first; /* its listed text names it in the view */
        const size_t leavingLength = sizes[front] - 2u;
        first += sizes[front];
        front = front + 1 == slots ? 0 : front + 1;
        REPLY("\n[INFO] 出队成功\n", (PUT("  取出 "), memcpy(o, leaving, 16), o += leavingLength,
                                     PUT_PIECE(removeTexts[front])));
      } else {
        REPLY("\n[INFO] 出队失败（队空）\n", PUT_PIECE(emptyTexts[rear]));
      }
      break;
    case 3:
      if (o > out + FlushAt) o = flush(o);
      PUT("\n[SELECT] 队列列表：[ ");
      if (first != last) {
        memcpy(o, first, (size_t)(last - first));
        o += last - first - 2;
        PUT(" ");
      }
      if (ring) {
        PUT("]\n");
        o = putRing(o, front, rear, slots, wideShown);
        PUT_PIECE(countOpenings[rear]);
        PUT_PIECE(countMiddles[front]);
        PUT_PIECE(lineEnds[rear >= front ? rear - front : rear - front + slots]);
        PUT(NEXT_MENU);
      } else {
        PUT("]\n" NEXT_MENU);
      }
      break;
    case 4:
      if ((rear + 1 == slots ? 0 : rear + 1) == front) {
        REPLY("\n[SELECT] 队满\n", (PUT_PIECE(fullTexts[rear]), PUT(EQUALS_FRONT)));
      } else {
        REPLY("\n[SELECT] 未满\n",
              (PUT_PIECE(notFullTexts[rear]), PUT(FRONT_WHEREAS), PUT_PIECE(lineEnds[front])));
      }
      break;
    case 5:
      if (rear == front) {
        REPLY("\n[SELECT] 队空\n", PUT_PIECE(emptyTexts[rear]));
      } else {
        REPLY("\n[SELECT] 未空\n", (PUT_PIECE(notEmptyTexts[rear]), PUT_PIECE(lineEnds[front])));
      }
      break;
    case EndOfInput:
      return PUT("\n"), o;
    default:
      if (ring) return PUT(SESSION_END), o;
      return PUT("\n"), o;
    }
  }
}

int main(int argc, char** argv) {
  int ring = 0, slots = MaxSize;
  for (int i = 1; i < argc; ++i) {
    if (strcmp(argv[i], "--show-ring") == 0 || strcmp(argv[i], "--show-ring=rows") == 0) {
      ring = 1;
    } else if (strncmp(argv[i], "--slots=", 8) == 0 && atoi(argv[i] + 8) >= 2 &&
               atoi(argv[i] + 8) <= MaxSize) {
      slots = atoi(argv[i] + 8);
    } else {
      fputs("floor: takes --show-ring[=rows] and --slots=N only\n", stderr);
      return 2;
    }
  }
  for (const char* s = " \t\n\v\f\r"; *s; ++s) {
    blank[(unsigned char)*s] = 1;
    for (int c = 1; c <= 5; ++c) choiceOfPair[('0' + c) | (unsigned char)*s << 8] = (unsigned char)c;
  }
  char* o = out;
  if (ring) { /* the legend, the empty ring and the menu */
    ringStart(slots);
    PUT(LEGEND);
    o = putRing(o, 0, 0, slots, 0);
    PUT_PIECE(emptyTexts[0]);
    PUT(NEXT_MENU);
  } else {
    PUT(MENU);
  }
  /* A UTF-8 byte-order mark at the very start is skipped, as sqqueue skips it. */
  if (refill() && end - next >= 3 && memcmp(next, "\xEF\xBB\xBF", 3) == 0) next += 3;
  if (!ring && slots == MaxSize) { /* the size a constant: the most common run */
    o = runMenu(o, 0, 0, MaxSize);
  } else if (!ring) {
    o = runMenu(o, 0, 0, slots);
  } else if (slots <= WideSlotsMost) {
    o = runMenu(o, 1, 1, slots);
  } else {
    o = runMenu(o, 1, 0, slots);
  }
  flush(o);
  return 0;
}
