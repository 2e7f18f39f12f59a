/* The floor for the benchmark: the least work that writes sqqueue's bytes for a
 * session read from a file or a pipe. It reads the input in 64 KiB blocks, with a NUL
 * after the last byte read so that its scanning loops need no bound; it keeps each
 * element's decimal text beside its slot, written once at insert, so that a listing
 * only copies; every outcome is one constant string together with the next menu; the
 * ring view copies cells kept at insert and removal and a status line of texts made
 * once for the ring's size; the output goes out in blocks of about 64 KiB, written
 * when nearly full and at the end.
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
/* Its parts: the legend; the cells that ringStore and ringClear keep (the menu loop
 * calls them only with the view); the status texts and the arithmetic of every move,
 * made by ringStart for the ring's size, one text per index; and putRing, which
 * copies the cells, writes the two marks and copies the status line. */

/* What the view shows, once, before the first menu. */
#define LEGEND                                                                    \
  "[RING] 图例：每格紧挨着写槽号、位置标记、元素标记和值，格间用 | 隔开，\n"      \
  "[RING] 如“05 *-21”：05 号槽，不是 front 也不是 rear，存有元素，值为 -21。\n"  \
  "[RING] 位置标记：F 是 front（队头），R 是 rear（下次入队的槽），\n"            \
  "[RING] = 是 front 与 rear 同槽（队空）。元素标记：* 表示槽中存有元素。\n"      \
  "[RING] 空闲的槽都显示 0：开始时全为 0，出队时清 0。总有一个槽空着（R），\n"   \
  "[RING] 所以 N 个槽的环最多存 N - 1 个元素。槽多而值太宽时只显示数量级：\n"     \
  "[RING] 5e3 是 5000 到 5999，-e4 是 -10000 到 -99999；确切的值见选择 3。\n"     \
  "[RING] 状态行末尾是这一步的算术：N 是槽数，% 是取余。\n"

#define WideSlotsMost 55 /* wide cells only for rings of up to 11 rows of 5 */

/* Each slot's cell as it is shown, in both widths: index, two marks, the value right
 * aligned, and the bar or line end after it. Inserts and removals keep them. A narrow
 * cell holds a value that does not fit 3 columns as its order of magnitude. */
static char wideCells[MaxSize][16];  /* 5 to a row, only while some value is wide */
static char narrowCells[MaxSize][8]; /* 10 to a row */
static int wideValues;               /* elements whose text is longer than 3 */
static int wideShown;                /* whether the ring is small enough for wide cells */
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
static char numbers[MaxSize][2];              /* n's digits; 1 + (n >= 10) of them */
/* Each move's arithmetic, by the index that tells it: the new rear of an insert, the
 * new front of a removal, the rear of a check. */
static struct Piece insertTexts[MaxSize], removeTexts[MaxSize];
static struct Piece fullTexts[MaxSize], notFullTexts[MaxSize];
static struct Piece emptyTexts[MaxSize], notEmptyTexts[MaxSize];
/* A count's: "  个数：count = (R - ", then "F + N) % N = ", then the count. */
static struct Piece countOpenings[MaxSize], countMiddles[MaxSize];

static char* putSmall(char* o, int n) { /* 0 to 100 */
  if (n == 100) return memcpy(o, "100", 3), o + 3;
  memcpy(o, numbers[n], 2);
  return o + 1 + (n >= 10);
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
  char line[64];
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
  for (int i = 0; i < MaxSize; ++i) {
    numbers[i][0] = (char)(i < 10 ? '0' + i : Pairs[2 * i]);
    numbers[i][1] = Pairs[2 * i + 1];
  }
  char n[4];
  n[putSmall(n, slots) - n] = 0;
  char countMiddle[24] = " + ";
  strcat(strcat(strcat(strcat(countMiddle, n), ") % "), n), " = ");
  wideShown = slots <= WideSlotsMost;
  for (int i = 0; i < slots; ++i) {
    const int before = i == 0 ? slots - 1 : i - 1, after = i + 1 == slots ? 0 : i + 1;
    memcpy(wideCells[i], Pairs + 2 * i, 2);
    memcpy(wideCells[i] + 2, "            0", 13);
    wideCells[i][15] = (i + 1) % 5 == 0 ? '\n' : '|';
    memcpy(narrowCells[i], Pairs + 2 * i, 2);
    memcpy(narrowCells[i] + 2, "    0", 5);
    narrowCells[i][7] = (i + 1) % 10 == 0 ? '\n' : '|';
    MAKE(frontTexts[i], "[RING] front=", i, "", -1, "");
    MAKE(rearTexts[i], " rear=", i, " count=", -1, "");
    makeStep(&insertTexts[i], "  入队：rear = (", before, n, i, "\n");
    makeStep(&removeTexts[i], "  出队：front = (", before, n, i, "\n");
    makeStep(&fullTexts[i], "  队满：(", i, n, after, "，等于 front\n");
    makeStep(&notFullTexts[i], "  未满：(", i, n, after, "，不等于 front\n");
    MAKE(emptyTexts[i], "  队空：rear = ", i, "，等于 front\n", -1, "");
    MAKE(notEmptyTexts[i], "  未空：rear = ", i, "，不等于 front\n", -1, "");
    MAKE(countOpenings[i], "  个数：count = (", i, " - ", -1, "");
    MAKE(countMiddles[i], "", i, countMiddle, -1, "");
  }
}

/* The element's text (16 bytes readable, length of them its own) goes into its
 * cells right aligned: the text behind 16 blanks, and the cell's last columns of it. */
static void ringStore(int slot, const char* text, size_t length) {
  char line[32];
  memset(line, ' ', 16);
  memcpy(line + 16, text, 16);
  char* const narrow = narrowCells[slot];
  narrow[3] = '*';
  if (length <= 3) {
    memcpy(narrow + 4, line + 13 + length, 3);
  } else { /* "5e3", "-e9": the first character, then the exponent */
    narrow[4] = text[0];
    narrow[5] = 'e';
    narrow[6] = (char)('0' + length - 1 - (text[0] == '-'));
  }
  if (wideShown) {
    wideCells[slot][3] = '*';
    memcpy(wideCells[slot] + 4, line + 5 + length, 11);
    wideValues += length > 3;
  }
}

static void ringClear(int slot, size_t length) {
  memcpy(narrowCells[slot] + 3, "   0", 4);
  if (wideShown) {
    memcpy(wideCells[slot] + 3, "           0", 12);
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
INLINE char* putRing(char* o, int front, int rear, int slots) {
  const size_t stride = wideValues ? 16 : 8;
  memcpy(o, wideValues ? wideCells[0] : narrowCells[0], (size_t)slots * stride);
  o[(size_t)front * stride + 2] = 'F';
  o[(size_t)rear * stride + 2] = front == rear ? '=' : 'R';
  o += (size_t)slots * stride;
  o[-1] = '\n';
  PUT_PIECE(frontTexts[front]);
  PUT_PIECE(rearTexts[rear]);
  const int count = rear >= front ? rear - front : rear - front + slots;
  memcpy(o, numbers[count], 2);
  return o + 1 + (count >= 10);
}

static char* putCount(char* o, int front, int rear, int slots) {
  PUT_PIECE(countOpenings[rear]);
  PUT_PIECE(countMiddles[front]);
  const int count = rear >= front ? rear - front : rear - front + slots;
  memcpy(o, numbers[count], 2);
  o += 1 + (count >= 10);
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

/* The outcome, then the view when it is shown with the arithmetic that arithmetic
 * puts at o, then the next menu; alone ends with the line end before the view,
 * thenMenu is the same outcome with the next menu. */
#define REPLY2(alone, thenMenu, arithmetic) \
  do {                                      \
    if (ring) {                             \
      PUT(alone);                           \
      o = putRing(o, front, rear, slots);   \
      arithmetic;                           \
      PUT(NEXT_MENU);                       \
    } else {                                \
      PUT(thenMenu);                        \
    }                                       \
  } while (0)
#define REPLY(outcome, arithmetic) REPLY2(outcome, outcome NEXT_MENU, arithmetic)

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
        REPLY(INSERT_PROMPT "\t[INFO] 队列插入成功\n", PUT_PIECE(insertTexts[rear]));
      } else {
        REPLY2(INSERT_PROMPT "\t[INFO] 队列插入失败（队满）\n",
               INSERT_PROMPT "\t[INFO] 队列插入失败（队满）" NEXT_MENU, PUT_PIECE(fullTexts[rear]));
      }
    } else if (choice == 2) {
      if (rear != front) {
        if (ring) ringClear(front, lengths[front]);
        front = front + 1 == slots ? 0 : front + 1;
        REPLY("\n[INFO] 出队成功\n", PUT_PIECE(removeTexts[front]));
      } else {
        REPLY("\n[INFO] 出队失败（队空）\n", PUT_PIECE(emptyTexts[rear]));
      }
    } else if (choice == 3) {
      o = putListing(o, front, rear, slots);
      REPLY("", o = putCount(o, front, rear, slots));
    } else if (choice == 4) {
      if ((rear + 1 == slots ? 0 : rear + 1) == front) {
        REPLY("\n[SELECT] 队满\n", PUT_PIECE(fullTexts[rear]));
      } else {
        REPLY("\n[SELECT] 未满\n", PUT_PIECE(notFullTexts[rear]));
      }
    } else if (choice == 5) {
      if (rear == front) {
        REPLY("\n[SELECT] 队空\n", PUT_PIECE(emptyTexts[rear]));
      } else {
        REPLY("\n[SELECT] 未空\n", PUT_PIECE(notEmptyTexts[rear]));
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
