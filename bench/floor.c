/* The floor for the benchmark: what the menu loop cannot do for less. It reads the
 * input in 64 KiB blocks, parses each number in a plain loop, keeps the same ring,
 * and copies the same output bytes from constant strings into a 64 KiB buffer,
 * written out when full and at the end; each element's decimal text is kept beside
 * its slot, as it was typed, so a listing only copies bytes. It reads the benchmark session's
 * well-formed input only; its output is checked against sqqueue's, byte for byte,
 * before anything is measured. Built with -fexec-charset=GBK. */
#include <string.h>
#include <unistd.h>

#define MaxSize 100
#define Block 65536

static char in[Block];
static size_t inNext, inEnd;
static char out[Block];
static size_t outUsed;

static int nextByte(void) {
  if (inNext == inEnd) {
    ssize_t count = read(0, in, sizeof in);
    if (count <= 0) return -1;
    inNext = 0;
    inEnd = (size_t)count;
  }
  return (unsigned char)in[inNext++];
}

/* The next number, its text (as typed) in text and its length in length; the byte
 * after it is consumed too (the session puts a blank or a line end after every
 * number). */
static int readNumber(char *text, size_t *length) {
  int c = nextByte();
  while (c == ' ' || c == '\n') c = nextByte();
  size_t n = 0;
  int negative = c == '-';
  if (negative) {
    text[n++] = '-';
    c = nextByte();
  }
  long value = 0;
  for (; c >= '0' && c <= '9'; c = nextByte()) {
    text[n++] = (char)c;
    value = value * 10 + (c - '0');
  }
  *length = n;
  return (int)(negative ? -value : value);
}

static void flush(void) {
  size_t done = 0;
  while (done < outUsed) done += (size_t)write(1, out + done, outUsed - done);
  outUsed = 0;
}

static inline void put(const char *bytes, size_t size) {
  if (outUsed + size > sizeof out) flush();
  memcpy(out + outUsed, bytes, size);
  outUsed += size;
}

#define PUT(literal) put(literal, sizeof literal - 1)

/* Appends an element's text: a fixed 16-byte copy, of which length bytes count. */
static inline void putText(const char *text, size_t length) {
  if (outUsed + 16 > sizeof out) flush();
  memcpy(out + outUsed, text, 16);
  outUsed += length;
}

#define MENU                                                                          \
  "[INFO] 队列菜单：\n\t=========\n\t1. 入队\n\t2. 出队\n\t3. 队列查询\n\t4. 是否队满\n" \
  "\t5. 是否队空\n\t==========\n\t选择内容："

int main(void) {
  char texts[MaxSize][16]; /* each element's decimal text */
  size_t lengths[MaxSize];
  char text[16];
  size_t length = 0;
  int rear = 0, front = 0;
  PUT(MENU);
  for (;;) {
    int ch = readNumber(text, &length);
    if (ch < 1 || ch > 5) {
      PUT("\n");
      break;
    }
    if (ch == 1) {
      PUT("\n[INSERT] 插入数据：");
      readNumber(text, &length);
      if ((rear + 1) % MaxSize != front) {
        memcpy(texts[rear], text, sizeof text);
        lengths[rear] = length;
        rear = (rear + 1) % MaxSize;
        PUT("\t[INFO] 队列插入成功\n\n" MENU);
      } else {
        PUT("\t[INFO] 队列插入失败（队满）\n" MENU);
      }
    } else if (ch == 2) {
      if (rear != front) {
        front = (front + 1) % MaxSize;
        PUT("\n[INFO] 出队成功\n\n" MENU);
      } else {
        PUT("\n[INFO] 出队失败（队空）\n\n" MENU);
      }
    } else if (ch == 3) {
      PUT("\n[SELECT] 队列列表：[ ");
      if (rear == front) {
        PUT("]\n");
      } else {
        int i = front;
        for (; (i + 1) % MaxSize != rear; i = (i + 1) % MaxSize) {
          putText(texts[i], lengths[i]);
          PUT(", ");
        }
        putText(texts[i], lengths[i]);
        PUT(" ]\n");
      }
      PUT("\n" MENU);
    } else if (ch == 4) {
      if ((rear + 1) % MaxSize == front) {
        PUT("\n[SELECT] 队满\n\n" MENU);
      } else {
        PUT("\n[SELECT] 未满\n\n" MENU);
      }
    } else {
      if (rear == front) {
        PUT("\n[SELECT] 队空\n\n" MENU);
      } else {
        PUT("\n[SELECT] 未空\n\n" MENU);
      }
    }
  }
  flush();
  return 0;
}
