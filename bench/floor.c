/* The floor for the benchmark: the least work that writes sqqueue's bytes for a
 * session read from a file or a pipe. It reads the input in 64 KiB blocks, with a NUL
 * after the last byte read so that its scanning loops need no bound; it keeps each
 * element's decimal text beside its slot, written once at insert, so that a listing
 * only copies; every outcome is one constant string together with the next menu; the
 * output goes out in blocks of about 64 KiB, written when nearly full and at the end.
 *
 * It reads numbers as scanf's %d does (white space, a sign, any number of digits) and
 * takes --show-ring and --slots=N. It refuses what sqqueue would answer with a
 * message (a token that is not a number, an element beyond 32 bits) by exiting with
 * status 3, and it writes nothing before the input has ended or the buffer is nearly
 * full, so it is for piped sessions only. Built with -fexec-charset=GBK. */
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#define MaxSize 100
#define Block 65536
#define Reserve 4096 /* more than one pass writes: a listing, a view and a menu */
#define INLINE static inline __attribute__((always_inline)) /* in the loop, no call */

#define MENU                                                                          \
  "[INFO] 队列菜单：\n\t=========\n\t1. 入队\n\t2. 出队\n\t3. 队列查询\n\t4. 是否队满\n" \
  "\t5. 是否队空\n\t==========\n\t选择内容："
#define NEXT_MENU "\n" MENU
#define INSERT_PROMPT "\n[INSERT] 插入数据："


static void refuse(void) {
  fputs("floor: the input holds what the floor does not read\n", stderr);
  exit(3);
}

/* ---- input -------------------------------------------------------------------------- */

/* The block read last, a NUL after it, and slack: a token's digits are copied 12
 * bytes at a time, past their end. */
static unsigned char in[Block + 16];
static const unsigned char* next = in;
static const unsigned char* end = in; /* *end is the NUL */
static int ended;

static int refill(void) {
  ssize_t count = ended ? 0 : read(0, in, Block);
  if (count <= 0) count = 0, ended = 1;
  in[count] = 0;
  next = in;
  end = in + count;
  return count > 0;
}

static int isSpace(unsigned c) { return c == ' ' || c - '\t' <= '\r' - '\t'; }
static int isDigit(unsigned c) { return c - '0' <= 9; }

/* Skips white space across blocks; returns 0 at the end of input. */
INLINE int skipSpace(void) {
  for (;;) {
    while (isSpace(*next)) ++next;
    if (next != end) return 1;
    if (!refill()) return 0;
  }
}

/* A number as %d reads it: its sign and its significant digits. */
struct Token {
  const unsigned char* digits; /* the digits after the leading zeros; 12 bytes readable */
  size_t length;               /* how many (counted on beyond 11) */
  int negative;
};

static int peek(void) { return next != end || refill() ? *next : -1; }

/* A token that reaches the end of the block, taken a byte at a time across blocks. */
static void readSplitToken(struct Token* token) {
  static unsigned char held[16];
  int c = *next, any = 0;
  size_t length = 0;
  token->negative = c == '-';
  if (c == '-' || c == '+') ++next, c = peek();
  for (; c == '0'; ++next, c = peek()) any = 1;
  for (; c >= '0' && c <= '9'; ++next, c = peek()) {
    if (length < 11) held[length] = (unsigned char)c;
    ++length;
  }
  if (!any && length == 0) refuse();
  token->digits = held;
  token->length = length;
}

/* Reads the next number after white space; returns 0 at the end of input. */
INLINE int readToken(struct Token* token) {
  if (!skipSpace()) return 0;
  const unsigned char* p = next;
  const int negative = *p == '-';
  p += negative | (*p == '+');
  const unsigned char* const zeros = p;
  while (*p == '0') ++p;
  const unsigned char* const digits = p;
  while (isDigit(*p)) ++p;
  if (p == end) {
    readSplitToken(token);
    return 1;
  }
  if (p == zeros) refuse();
  next = p;
  token->digits = digits;
  token->length = (size_t)(p - digits);
  token->negative = negative;
  return 1;
}

/* The choice: 1 to 5, or 0 for any other number and at the end of input. */
static int readChoice(void) {
  if (!skipSpace()) return 0;
  const unsigned choice = next[0] - '0';
  if (choice - 1 < 5 && isSpace(next[1])) { /* one digit and a blank: nearly always */
    next += 2;
    return (int)choice;
  }
  struct Token token;
  if (!readToken(&token) || token.negative || token.length != 1) return 0;
  return token.digits[0] <= '5' ? token.digits[0] - '0' : 0;
}

/* Whether ten digits are beyond the magnitude a 32-bit value of that sign can have. */
static int beyondLimit(const unsigned char* digits, int negative) {
  const char* const limit = negative ? "2147483648" : "2147483647";
  for (int i = 0; i < 10; ++i) {
    if (digits[i] != (unsigned char)limit[i]) return digits[i] > (unsigned char)limit[i];
  }
  return 0;
}

/* Reads the element into text as it is listed, followed by ", "; returns the
 * length of its decimal text, or 0 at the end of input. */
static size_t readElement(char* text) {
  struct Token token;
  if (!readToken(&token)) return 0;
  size_t length = token.length;
  if (length >= 10 && (length > 10 || beyondLimit(token.digits, token.negative))) refuse();
  if (length == 0) {
    memcpy(text, "0, ", 3);
    return 1;
  }
  text[0] = '-';
  memcpy(text + token.negative, token.digits, 12);
  length += (size_t)token.negative;
  memcpy(text + length, ", ", 2);
  return length;
}

/* ---- output ------------------------------------------------------------------------- */

static char out[Block];

static char* flush(char* o) {
  for (const char* p = out; p < o;) {
    const ssize_t done = write(1, p, (size_t)(o - p));
    if (done < 0) exit(1);
    p += done;
  }
  return out;
}

#define PUT(literal) (memcpy(o, literal, sizeof literal - 1), o += sizeof literal - 1)

/* ---- the ring view (--show-ring): kept apart, so that its layout can change alone -- */
/* Its parts: the legend, the cells that ringStore and ringClear keep (the menu loop
 * calls them only with the view) and putRing, which writes the view. */

/* What the marks mean, once, before the first menu. */
#define LEGEND                                                                      \
  "[RING] 图例：每格是“槽号 位置 元素 值”，格间以 | 分隔；槽之后是状态行。\n"     \
  "[RING] 位置：F = front（队头），R = rear（下次插入的槽，总是空闲），\n"         \
  "[RING]       = 表示 front 与 rear 同槽（队空）。\n"                              \
  "[RING] 元素：* 表示存有元素的槽；其余是空闲槽，出队后的槽为 0。\n"

/* Each slot's cell as it is shown, in both widths: index, two marks, the value right
 * aligned, and the bar or line end after it. Inserts and removals keep them. */
static char wideCells[MaxSize][16];  /* 5 to a row */
static char narrowCells[MaxSize][8]; /* 10 to a row, while every value fits 3 columns */
static int wideValues;               /* elements whose text is longer than 3 */
static const char Pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

static void setCell(char* cell, size_t width, char mark, const char* text, size_t length) {
  cell[3] = mark;
  memset(cell + 4, ' ', width - length);
  memcpy(cell + 4 + width - length, text, length);
}

static void ringStart(int slots) {
  for (int i = 0; i < slots; ++i) {
    memcpy(wideCells[i], Pairs + 2 * i, 2);
    memcpy(narrowCells[i], Pairs + 2 * i, 2);
    wideCells[i][2] = narrowCells[i][2] = ' ';
    setCell(wideCells[i], 11, ' ', "0", 1);
    setCell(narrowCells[i], 3, ' ', "0", 1);
    wideCells[i][15] = (i + 1) % 5 == 0 ? '\n' : '|';
    narrowCells[i][7] = (i + 1) % 10 == 0 ? '\n' : '|';
  }
}

static void ringStore(int slot, const char* text, size_t length) {
  setCell(wideCells[slot], 11, '*', text, length);
  if (length <= 3) setCell(narrowCells[slot], 3, '*', text, length);
  wideValues += length > 3;
}

static void ringClear(int slot, size_t length) {
  setCell(wideCells[slot], 11, ' ', "0", 1);
  setCell(narrowCells[slot], 3, ' ', "0", 1);
  wideValues -= length > 3;
}

static char* putSmall(char* o, int n) { /* 0 to 99 */
  if (n < 10) {
    *o++ = (char)('0' + n);
    return o;
  }
  memcpy(o, Pairs + 2 * n, 2);
  return o + 2;
}

static char* putRing(char* o, int front, int rear, int slots) {
  const size_t stride = wideValues ? 16 : 8;
  memcpy(o, wideValues ? wideCells[0] : narrowCells[0], (size_t)slots * stride);
  o[(size_t)front * stride + 2] = 'F';
  o[(size_t)rear * stride + 2] = front == rear ? '=' : 'R';
  o += (size_t)slots * stride;
  o[-1] = '\n';
  PUT("[RING] front=");
  o = putSmall(o, front);
  PUT(" rear=");
  o = putSmall(o, rear);
  PUT(" count=");
  o = putSmall(o, rear >= front ? rear - front : rear - front + slots);
  *o++ = '\n';
  return o;
}

/* ---- the menu loop ------------------------------------------------------------------ */

static char texts[MaxSize][16]; /* each element's text, then ", " */
static size_t lengths[MaxSize]; /* the length of each element's text */

static char* putListing(char* o, int front, int rear, int slots) {
  PUT("\n[SELECT] 队列列表：[ ");
  if (front == rear) return PUT("]\n"), o;
  for (int i = front, stop = front < rear ? rear : slots; i < stop; ++i) {
    memcpy(o, texts[i], 16);
    o += lengths[i] + 2;
  }
  for (int i = 0, stop = front < rear ? 0 : rear; i < stop; ++i) {
    memcpy(o, texts[i], 16);
    o += lengths[i] + 2;
  }
  o -= 2;
  return PUT(" ]\n"), o;
}

/* The outcome, then the view when it is shown, then the next menu; alone ends with
 * the line end before the view, thenMenu is the same outcome with the next menu. */
#define REPLY2(alone, thenMenu)           \
  do {                                    \
    if (ring) {                           \
      PUT(alone);                         \
      o = putRing(o, front, rear, slots); \
      PUT(NEXT_MENU);                     \
    } else {                              \
      PUT(thenMenu);                      \
    }                                     \
  } while (0)
#define REPLY(outcome) REPLY2(outcome, outcome NEXT_MENU)

/* The menu loop, inlined once with the view and once without. */
INLINE char* runMenu(char* o, const int ring, int slots) {
  int front = 0, rear = 0;
  for (;;) {
    if (o > out + Block - Reserve) o = flush(o);
    const int choice = readChoice();
    if (choice == 1) {
      const size_t length = readElement(texts[rear]); /* the slot at rear is free */
      const int after = rear + 1 == slots ? 0 : rear + 1;
      if (length == 0) {
        return PUT(INSERT_PROMPT "\n"), o;
      } else if (after != front) {
        lengths[rear] = length;
        if (ring) ringStore(rear, texts[rear], length);
        rear = after;
        REPLY(INSERT_PROMPT "\t[INFO] 队列插入成功\n");
      } else {
        REPLY2(INSERT_PROMPT "\t[INFO] 队列插入失败（队满）\n",
               INSERT_PROMPT "\t[INFO] 队列插入失败（队满）" NEXT_MENU);
      }
    } else if (choice == 2) {
      if (rear != front) {
        if (ring) ringClear(front, lengths[front]);
        front = front + 1 == slots ? 0 : front + 1;
        REPLY("\n[INFO] 出队成功\n");
      } else {
        REPLY("\n[INFO] 出队失败（队空）\n");
      }
    } else if (choice == 3) {
      o = putListing(o, front, rear, slots);
      REPLY("");
    } else if (choice == 4) {
      if ((rear + 1 == slots ? 0 : rear + 1) == front) {
        REPLY("\n[SELECT] 队满\n");
      } else {
        REPLY("\n[SELECT] 未满\n");
      }
    } else if (choice == 5) {
      if (rear == front) {
        REPLY("\n[SELECT] 队空\n");
      } else {
        REPLY("\n[SELECT] 未空\n");
      }
    } else {
      return PUT("\n"), o;
    }
  }
}

int main(int argc, char** argv) {
  int ring = 0, slots = MaxSize;
  for (int i = 1; i < argc; ++i) {
    if (strcmp(argv[i], "--show-ring") == 0) {
      ring = 1;
    } else if (strncmp(argv[i], "--slots=", 8) == 0 && atoi(argv[i] + 8) >= 2 &&
               atoi(argv[i] + 8) <= MaxSize) {
      slots = atoi(argv[i] + 8);
    } else {
      fputs("floor: takes --show-ring and --slots=N only\n", stderr);
      return 2;
    }
  }
  char* o = out;
  if (ring) {
    ringStart(slots);
    PUT(LEGEND);
  }
  PUT(MENU);
  /* A UTF-8 byte-order mark at the very start is skipped, as sqqueue skips it. */
  if (refill() && end - next >= 3 && memcmp(next, "\xEF\xBB\xBF", 3) == 0) next += 3;
  o = ring ? runMenu(o, 1, slots) : runMenu(o, 0, slots);
  flush(o);
  return 0;
}
