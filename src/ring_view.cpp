#include "ring_view.h"

#include <cstring>

#include "decimal.h"
#include "stream_io.h"
#include "texts.h"

// ---- the numbers of the ring --------------------------------------------------------

// A number of the ring, 0 to MaxSize (an index, a count, the ring's size): its digits
// and their count, 4 bytes, so that it is put in one copy of a fixed size.
struct RingNumber {
  char digits[3];
  std::uint8_t size;  // digits used: 1 to 3
};

struct RingNumbers {
  RingNumber numbers[MaxSize + 1];  // n at n
};

static_assert(MaxSize == 100, "a ring's numbers take at most three digits");

constexpr RingNumbers ringNumbers() {
  RingNumbers table{};
  for (std::int32_t n = 0; n <= MaxSize; ++n) {
    RingNumber& number = table.numbers[n];
    number.size = n >= 100 ? 3 : n >= 10 ? 2 : 1;
    std::int32_t rest = n;
    for (std::size_t k = number.size; k-- > 0; rest /= 10) {
      number.digits[k] = static_cast<char>('0' + rest % 10);
    }
  }
  return table;
}

static constexpr RingNumbers Numbers = ringNumbers();

// Writes n, 0 to MaxSize, at out; returns the end of its digits. The copy takes 4
// bytes: what passes the digits is written over by what follows, or not kept.
static char* putNumber(char* out, std::int32_t n) {
  const RingNumber& number = Numbers.numbers[n];
  std::memcpy(out, &number, sizeof number);
  return out + number.size;
}

// ---- the view -----------------------------------------------------------------------

// "[RING] front=F rear=R count=N" at out; returns the end. Inline, as formatRing's
// part of the view that follows nearly every pass: out of line, with formatRing, they
// cost a pass with the view some 10 instructions more (bench/README.md).
static inline char* putStatus(char* out, const SqQueue& queue) {
  char* end = putNumber(putText(out, RingStatusFront), queue.front);
  end = putNumber(putText(end, RingStatusRear), queue.rear);
  return putNumber(putText(end, RingStatusCount), countOf(queue));
}

// The cells of the ring's slots: a copy of the kept ones, with front's and rear's
// marks. Returns the end.
template <typename Cell>
static char* putCells(const Cell* cells, const SqQueue& queue, char* out) {
  const std::size_t size = static_cast<std::size_t>(ringSize()) * sizeof(Cell);
  std::memcpy(out, cells, size);
  out[static_cast<std::size_t>(queue.front) * sizeof(Cell) + 2] = 'F';
  out[static_cast<std::size_t>(queue.rear) * sizeof(Cell) + 2] =
      queue.front == queue.rear ? '=' : 'R';
  return out + size;
}

// Whether the view shows the wide cells: while they are kept and a value needs them.
static bool showsWideCells(const QueueTexts& texts) {
  return texts.keepsWideCells && texts.wideValues > 0;
}

// formatRing, inline in the view that follows nearly every pass, for the same reason.
static inline std::size_t putView(const SqQueue& queue, const QueueTexts& texts, char* out) {
  char* const end = showsWideCells(texts) ? putCells(texts.wideCell, queue, out)
                                          : putCells(texts.narrowCell, queue, out);
  return static_cast<std::size_t>(putStatus(end, queue) - out);
}

std::size_t formatRing(const SqQueue& queue, const QueueTexts& texts, char* out) {
  return putView(queue, texts, out);
}

// The cells as putCells puts them, each row's line end CR LF: a copy of each row, its
// last cell's LF made the CR and the LF after it, so that no scan for line ends
// follows. Returns the end.
template <typename Cell, std::size_t Columns>
static char* putCellRowsCrLf(const Cell* cells, const SqQueue& queue, char* out) {
  const auto slots = static_cast<std::size_t>(ringSize());
  char* end = out;
  const auto putRow = [&end](const Cell* row, std::size_t size) {
    std::memcpy(end, row, size);
    end[size - 1] = '\r';
    end[size] = '\n';
    end += size + 1;
  };
  std::size_t first = 0;
  for (; first + Columns <= slots; first += Columns) putRow(cells + first, Columns * sizeof(Cell));
  if (first < slots) putRow(cells + first, (slots - first) * sizeof(Cell));
  const auto markAt = [out](std::int32_t slot) {  // a CR more in each row before it
    const auto i = static_cast<std::size_t>(slot);
    return out + i * sizeof(Cell) + i / Columns + 2;
  };
  *markAt(queue.front) = 'F';
  *markAt(queue.rear) = queue.front == queue.rear ? '=' : 'R';
  return end;
}

// ---- the output ---------------------------------------------------------------------

static_assert(RingViewCrLfSpace <= AsciiSpaceMost, "a view goes to the buffer at once");

// The most bytes of ASCII the arithmetic puts at once: its longest formula,
// "count = (99 - 99 + 100) % 100 = 99", its line end, and the 3 bytes a number's copy
// may pass them by.
constexpr std::size_t FormulaSpace = (sizeof("count = (99 - 99 + 100) % 100 = 99") - 1) + 1 + 3;

// "(a + 1) % slots = b" at out; returns the end.
static char* putStep(char* out, std::int32_t a, std::int32_t slots, std::int32_t b) {
  char* end = putText(putNumber(putText(out, RingStepOpening), a), RingStepPlusOne);
  return putNumber(putText(putNumber(end, slots), RingEquals), b);
}

// Appends the formula put at reserveAscii's answer, up to end, and the line end: an LF
// put with it where that is the line end, else a text of its own, so that the formula,
// ASCII that holds none, is never scanned for one.
template <Encoding E>
static void takeFormulaAndLineEnd(char* end) {
  if constexpr (LineEndIsCrLf) {
    commitAscii(end);
    writeText<E, LineEnd>();
  } else {
    *end = '\n';
    commitAscii(end + 1);
  }
}

// The formula of an insert or a removal and the line end: "name = (P + 1) % N = I",
// where name is the index moved, I where it stands now and P where it stood.
template <Encoding E, std::size_t N>
static void writeMove(const char (&name)[N], std::int32_t index) {
  char* const out = reserveAscii(FormulaSpace, LineEnds::AsWritten);
  takeFormulaAndLineEnd<E>(putStep(putText(out, name), previousSlot(index), ringSize(), index));
}

// The index at the end of a line of arithmetic, then the line end.
template <Encoding E>
static void writeIndexAndLineEnd(std::int32_t index) {
  takeFormulaAndLineEnd<E>(putNumber(reserveAscii(FormulaSpace, LineEnds::AsWritten), index));
}

// The end of the arithmetic of a check that found something other than front: the
// words that say so, and front's index, then the line end.
template <Encoding E>
static void writeFrontWhereas(std::int32_t front) {
  writeText<E, RingFrontWhereas>();
  writeIndexAndLineEnd<E>(front);
}

// The end of a check's formula after its "% ": "N = I".
static void writeModulo(std::int32_t slots, std::int32_t index) {
  char* const out = reserveAscii(FormulaSpace, LineEnds::AsWritten);
  commitAscii(putNumber(putText(putNumber(out, slots), RingEquals), index));
}

// An insert's arithmetic: "  存入 P 号槽：", P the slot it filled, where rear stood,
// then the formula. Where the output is bytes, the opening's words, P and the formula
// go into one room of the buffer, where a room and a text for each cost a pass with
// the view some 15 instructions more; UTF-16 takes the words as texts.
template <Encoding E>
static void writeFilled(std::int32_t rear) {
  const std::int32_t slot = previousSlot(rear);
  if constexpr (E == Encoding::Utf16) {
    writeText<E, RingInsertLabel>();
    commitAscii(putNumber(reserveAscii(FormulaSpace, LineEnds::AsWritten), slot));
    writeText<E, RingInsertSlot>();
    writeMove<E>(RingInsertFormula, rear);
  } else {
    constexpr auto form = static_cast<std::size_t>(E);
    constexpr std::size_t label = RingInsertLabel.size[form];
    constexpr std::size_t words = RingInsertSlot.size[form];
    char* out =
        reserveAscii(label + sizeof(RingNumber) + words + FormulaSpace, LineEnds::AsWritten);
    std::memcpy(out, RingInsertLabel.bytes[form], label);
    out = putNumber(out + label, slot);
    std::memcpy(out, RingInsertSlot.bytes[form], words);
    out = putStep(putText(out + words, RingInsertFormula), slot, ringSize(), rear);
    takeFormulaAndLineEnd<E>(out);
  }
}

// A removal's arithmetic: the label, the value that left, "：" and the formula. Where
// the output is bytes, the value, the colon's bytes and the formula go into one room of
// the buffer, where a room and a text for each cost a pass with the view some 10
// instructions more; UTF-16 takes the colon as a text.
template <Encoding E>
static void writeRemoved(datatype removed, std::int32_t front) {
  writeText<E, RingRemoveLabel>();
  if constexpr (E == Encoding::Utf16) {
    char* const out = reserveAscii(sizeof "-2147483648" - 1, LineEnds::AsWritten);
    commitAscii(putDecimal(out, removed));
    writeText<E, RingRemoveValue>();
    writeMove<E>(RingRemoveFormula, front);
  } else {
    constexpr auto form = static_cast<std::size_t>(E);
    constexpr std::size_t colon = RingRemoveValue.size[form];
    char* out = putDecimal(reserveAscii(11 + colon + FormulaSpace, LineEnds::AsWritten), removed);
    std::memcpy(out, RingRemoveValue.bytes[form], colon);
    out = putStep(putText(out + colon, RingRemoveFormula), previousSlot(front), ringSize(), front);
    takeFormulaAndLineEnd<E>(out);
  }
}

// writeRingArithmetic in the encoding E, the output's, so that each text is a copy of
// a size known to the compiler (writeText<E, T>).
template <Encoding E>
static void writeMoveArithmetic(const SqQueue& queue, RingMove move, datatype removed) {
  const std::int32_t slots = ringSize();
  const std::int32_t front = queue.front;
  const std::int32_t rear = queue.rear;
  switch (move) {
    case RingMove::Insert: writeFilled<E>(rear); break;
    case RingMove::Remove: writeRemoved<E>(removed, front); break;
    case RingMove::FullCheck: {
      // "(rear + 1) % N = I", then whether I is front.
      const std::int32_t next = nextSlot(rear);
      if (next == front) {
        writeText<E, RingFullLabel>();
        writeModulo(slots, next);
        writeText<E, RingEqualsFront>();
      } else {
        writeText<E, RingNotFullLabel>();
        writeModulo(slots, next);
        writeFrontWhereas<E>(front);
      }
      break;
    }
    case RingMove::EmptyCheck:
      if (rear == front) {
        writeText<E, RingEmptyLabel>();
        writeIndexAndLineEnd<E>(rear);
      } else {
        writeText<E, RingNotEmptyLabel>();
        commitAscii(putNumber(reserveAscii(FormulaSpace, LineEnds::AsWritten), rear));
        writeFrontWhereas<E>(front);
      }
      break;
    case RingMove::Listing: {
      writeText<E, RingCountLabel>();
      char* end = putNumber(
          putText(reserveAscii(FormulaSpace, LineEnds::AsWritten), RingCountOpening), rear);
      end = putNumber(putText(putNumber(putText(end, RingMinus), front), RingPlus), slots);
      end = putNumber(putText(putNumber(putText(end, RingCountModulo), slots), RingEquals),
                      countOf(queue));
      takeFormulaAndLineEnd<E>(end);
      break;
    }
  }
}

void writeRingArithmetic(const SqQueue& queue, RingMove move, datatype removed) {
  switch (outputEncoding()) {
    case Encoding::Gbk: writeMoveArithmetic<Encoding::Gbk>(queue, move, removed); break;
    case Encoding::Utf8: writeMoveArithmetic<Encoding::Utf8>(queue, move, removed); break;
    case Encoding::Utf16: writeMoveArithmetic<Encoding::Utf16>(queue, move, removed); break;
  }
}

// The rows and the status line, without its line end, from the slots' kept texts
// (formatRing; where lines end with CR LF and the output is bytes, the same with each
// row's CR put in as it is copied).
static void drawRows(const SqQueue& queue, const QueueTexts& texts) {
  if (LineEndIsCrLf && outputEncoding() != Encoding::Utf16) {
    char* const space = reserveAscii(RingViewCrLfSpace, LineEnds::AsWritten);
    char* const end =
        showsWideCells(texts)
            ? putCellRowsCrLf<WideCell, WideColumns>(texts.wideCell, queue, space)
            : putCellRowsCrLf<NarrowCell, NarrowColumns>(texts.narrowCell, queue, space);
    commitAscii(putStatus(end, queue));
  } else {
    char* const space = reserveAscii(RingViewSpace, LineEnds::Convert);
    commitAscii(space + putView(queue, texts, space));
  }
}

char* putRingStatus(char* out, const SqQueue& queue) {
  return putStatus(out, queue);
}

// ---- colour --------------------------------------------------------------------------

// The colours of the ring view, in ANSI's Select Graphic Rendition: an opening, the
// codes of front (bold green), rear (bold cyan) or both (bold yellow), the changed
// slot in reverse video, the closing; and the end, which restores the defaults.
static constexpr char RingColourOpening[] = "\x1b[";
static constexpr char RingColourFront[] = "1;32";
static constexpr char RingColourRear[] = "1;36";
static constexpr char RingColourBoth[] = "1;33";
static constexpr char RingColourChanged[] = "7";
static constexpr char RingColourAlsoChanged[] = ";7";
static constexpr char RingColourClosing[] = "m";
static constexpr char RingColourEnd[] = "\x1b[0m";

std::int32_t changedSlot(const SqQueue& queue, RingMove move) {
  if (move == RingMove::Insert) return previousSlot(queue.rear);
  if (move == RingMove::Remove) return previousSlot(queue.front);
  return -1;
}

char* putSlotColour(char* out, const SqQueue& queue, std::int32_t slot, std::int32_t changed) {
  const bool front = slot == queue.front;
  const bool rear = slot == queue.rear;
  if (!front && !rear && slot != changed) return out;
  char* end = putText(out, RingColourOpening);
  if (front && rear) {
    end = putText(end, RingColourBoth);
  } else if (front) {
    end = putText(end, RingColourFront);
  } else if (rear) {
    end = putText(end, RingColourRear);
  }
  if (slot == changed && (front || rear)) {
    end = putText(end, RingColourAlsoChanged);
  } else if (slot == changed) {
    end = putText(end, RingColourChanged);
  }
  return putText(end, RingColourClosing);
}

char* putColourEnd(char* out) {
  return putText(out, RingColourEnd);
}

// The rows as drawRows draws them, front's, rear's and the changed slot's cells
// coloured, written plainly: the view is for a person at a terminal.
static void drawRowsInColour(const SqQueue& queue, const QueueTexts& texts, std::int32_t changed) {
  char view[RingViewSpace];
  const std::size_t size = formatRing(queue, texts, view);
  const std::size_t cell = showsWideCells(texts) ? sizeof(WideCell) : sizeof(NarrowCell);
  const std::size_t cells = static_cast<std::size_t>(ringSize()) * cell;
  char* end = reserveAscii(size + 3 * (RingColourBytes + RingColourEndBytes), LineEnds::Convert);
  for (std::int32_t slot = 0; slot < ringSize(); ++slot) {
    const char* const from = view + static_cast<std::size_t>(slot) * cell;
    char* const text = putSlotColour(end, queue, slot, changed);
    const bool coloured = text != end;
    std::memcpy(text, from, cell - 1);  // the cell without its bar or line end
    end = text + (cell - 1);
    if (coloured) end = putColourEnd(end);
    *end++ = from[cell - 1];
  }
  std::memcpy(end, view + cells, size - cells);  // the status line
  commitAscii(end + (size - cells));
}

// Every view's arithmetic is written here, after its drawing, in one place.
void showRingAs(const RingShow& show, const SqQueue& queue, const QueueTexts& texts, RingMove move,
                datatype removed) {
  if (show.circle) {
    drawCircle(queue, changedSlot(queue, move), show.colour);
  } else if (show.colour) {
    drawRowsInColour(queue, texts, changedSlot(queue, move));
  } else {
    drawRows(queue, texts);
  }
  writeRingArithmetic(queue, move, removed);
}

void showRing(const SqQueue& queue, const QueueTexts& texts, RingMove move, datatype removed) {
  showRingAs(RingShow{true, false, false}, queue, texts, move, removed);
}
