// The ring view copied from the slots' kept cells against the one the record alone
// defines (reference_ring_view.h): on random walks of inserts and removals across the
// wrap, in rings either side of where wide cells give way to orders of magnitude, with
// values of every width, the two are byte for byte the same after every step; and the
// view as the program writes it, in every encoding and wherever the output's buffer
// stands, is the same view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "gbk_table.h"
#include "output_encoding.h"
#include "queue_texts.h"
#include "queue_with_texts.h"
#include "reference_ring_view.h"
#include "ring_size_for_test.h"
#include "ring_view.h"
#include "sq_queue.h"
#include "stream_io.h"

namespace {

// A value that fits a narrow cell half the time, else one of 1 to 10 digits and either
// sign, a limit now and then, so that the view keeps switching between its layouts and
// shows every order of magnitude.
datatype randomValue(std::mt19937& random) {
  static constexpr datatype edges[] = {-99, 999, -100, 1000, 0, INT32_MIN, INT32_MAX, 100, -10};
  switch (random() % 4) {
    case 0: return edges[random() % (sizeof edges / sizeof edges[0])];
    case 1: {
      std::int64_t low = 1;  // the least value of as many digits
      for (int digits = std::uniform_int_distribution<int>(1, 10)(random); digits > 1; --digits) {
        low *= 10;
      }
      const std::int64_t value =
          std::uniform_int_distribution<std::int64_t>(low, 10 * low - 1)(random);
      return static_cast<datatype>(
          std::clamp<std::int64_t>(random() % 2 == 0 ? value : -value, INT32_MIN, INT32_MAX));
    }
    default: return std::uniform_int_distribution<datatype>(-99, 999)(random);
  }
}

// The program's rows and status line, in the ring of ringSize() slots.
std::string viewFromTexts(const SqQueue& queue, const QueueTexts& texts) {
  char text[RingViewSpace];
  const std::size_t size = formatRing(queue, texts, text);
  EXPECT_LE(size, RingViewCapacity);
  return std::string(text, size);
}

void walk(std::int32_t slots, unsigned seed) {
  SCOPED_TRACE(slots);
  const RingSizeForTest ring(slots);
  std::mt19937 random(seed);
  QueueWithTexts kept = queueOf(0, 0, 0, {});
  SqQueue& queue = kept.queue;
  QueueTexts& texts = kept.texts;
  int wrapped = 0, wide = 0, narrow = 0;
  for (int step = 0; step < 3000; ++step) {
    // Long runs of one kind, so that the ring fills, empties and wraps.
    const bool inserting =
        (step / (2 * slots + 5)) % 2 == 0 ? random() % 4 != 0 : random() % 4 == 0;
    if (inserting) {
      enQueueWithText(queue, texts, randomValue(random));
    } else {
      deQueueWithText(queue, texts);
    }
    wrapped += queue.rear < queue.front;
    (texts.wideValues > 0 ? wide : narrow) += 1;
    ASSERT_EQ(viewFromTexts(queue, texts), referenceRing(queue, slots)) << "step " << step;
  }
  EXPECT_GT(wrapped, 50);
  EXPECT_GT(wide, 50);
  EXPECT_GT(narrow, 50);
}

TEST(RingViewFromTexts, MatchesTheRecordsOnRandomWalksAcrossTheWrap) {
  for (const std::int32_t slots : {2, 3, 5, 11, 54, 55, 56, 100}) walk(slots, 7100 + slots);
}

// The widest values, and a full ring of them, where the view is costliest.
TEST(RingViewFromTexts, MatchesTheRecordsOnAFullRingOfTheWidestValues) {
  for (const std::int32_t slots : {2, 55, 56, 100}) {
    SCOPED_TRACE(slots);
    const RingSizeForTest ring(slots);
    QueueWithTexts kept = queueOf(0, 0, 0, {});
    SqQueue& queue = kept.queue;
    QueueTexts& texts = kept.texts;
    while (enQueueWithText(queue, texts, INT32_MIN) == 1) {
    }
    EXPECT_EQ(viewFromTexts(queue, texts), referenceRing(queue, slots));
    deQueueWithText(queue, texts);
    enQueueWithText(queue, texts, INT32_MAX);  // into the slot before front: the ring wraps
    EXPECT_EQ(viewFromTexts(queue, texts), referenceRing(queue, slots));
  }
}

// Inserts value count times, each insert followed by the removal of the oldest while
// the queue holds more than held elements, so that it never empties.
void insertHolding(SqQueue& queue, QueueTexts& texts, datatype value, int count, int held) {
  for (int k = 0; k < count; ++k) {
    ASSERT_EQ(enQueueWithText(queue, texts, value), 1);
    if (countOf(queue) > held) deQueueWithText(queue, texts);
  }
}

// The run of kept texts ends exactly at the end of its room only after an insert from
// RunBytes - 13 bytes of a text of 13, the widest: from an empty queue, 628 texts of
// 13 bytes and 5 of 3 take 8179 bytes and no move. The next insert must move the run
// back first: a negative value must not spill into slot 00's cell, nor may the widest
// values after it, whatever room lies past the run. In a small ring the wide value
// shows wide cells, so the view is seen again after it has gone.
void expectViewsAfterTheRoomsEnd(std::int32_t slots, int held, datatype next) {
  static_assert(RunBytes == 628 * 13 + 5 * 3 + 13, "the inserts below end at the room's end");
  const RingSizeForTest ring(slots);
  QueueWithTexts kept = queueOf(0, 0, 0, {});
  SqQueue& queue = kept.queue;
  QueueTexts& texts = kept.texts;
  insertHolding(queue, texts, INT32_MIN, 628, held);
  insertHolding(queue, texts, 7, 5, held);
  insertHolding(queue, texts, INT32_MIN, 1, held);
  ASSERT_EQ(texts.end, RunBytes) << "the run ends at the end of its room";
  for (const datatype value : {next, INT32_MIN, INT32_MIN}) {
    insertHolding(queue, texts, value, 1, held);
    ASSERT_EQ(viewFromTexts(queue, texts), referenceRing(queue, slots)) << "after " << value;
  }
  ASSERT_LT(texts.end, RunBytes) << "the run has moved back";
  while (countOf(queue) > 1) {
    deQueueWithText(queue, texts);
    ASSERT_EQ(viewFromTexts(queue, texts), referenceRing(queue, slots))
        << countOf(queue) << " left";
  }
}

TEST(RingViewFromTexts, StaysTheRecordsAfterTheRunEndsAtTheEndOfItsRoom) {
  const struct {
    std::int32_t slots;
    int held;  // the most elements the queue holds on the way
  } ways[] = {{100, 1}, {100, 98}, {5, 1}, {5, 3}};
  for (const auto& way : ways) {
    for (const datatype next : {-7, -99, INT32_MIN, 5}) {
      SCOPED_TRACE(testing::Message()
                   << way.slots << " slots, " << way.held << " held, then " << next);
      expectViewsAfterTheRoomsEnd(way.slots, way.held, next);
    }
  }
}

// ---- the view as it is written ------------------------------------------------------

// Appends the character c as UTF-8; the texts use the Basic Multilingual Plane only.
void appendUtf8(std::string& utf8, char32_t c) {
  if (c < 0x80) {
    utf8 += static_cast<char>(c);
  } else if (c < 0x800) {
    utf8 += static_cast<char>(0xC0 | c >> 6U);
    utf8 += static_cast<char>(0x80 | (c & 0x3FU));
  } else {
    utf8 += static_cast<char>(0xE0 | c >> 12U);
    utf8 += static_cast<char>(0x80 | (c >> 6U & 0x3FU));
    utf8 += static_cast<char>(0x80 | (c & 0x3FU));
  }
}

// The characters of output in encoding as UTF-8, each line end a "\n": GBK decoded by
// the table the texts were encoded with, UTF-16 unit by unit.
std::string utf8Of(const std::string& bytes, Encoding encoding) {
  std::string utf8;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    char32_t c = byte;
    if (encoding == Encoding::Utf16) {
      c = byte | static_cast<char32_t>(static_cast<unsigned char>(bytes[++i])) << 8U;
    } else if (encoding == Encoding::Gbk && byte >= 0x80) {
      const unsigned code = byte << 8U | static_cast<unsigned char>(bytes[++i]);
      for (const GbkEntry& entry : GbkTable) {
        if (entry.code == code) c = entry.unicode;
      }
    }
    if (LineEndIsCrLf && c == '\r') continue;  // each CR LF is the program's "\n"
    if (encoding == Encoding::Utf8) {
      utf8 += bytes[i];
    } else {
      appendUtf8(utf8, c);
    }
  }
  return utf8;
}

// What write writes to standard output in encoding, as UTF-8, after used bytes of
// output that fill the buffer as far, put straight into it: the character 'x', of
// which UTF-16 takes two bytes each.
template <typename Write>
std::string writtenIn(Encoding encoding, std::size_t used, const Write& write) {
  setOutputEncoding(encoding);
  const std::size_t unit = encoding == Encoding::Utf16 ? 2 : 1;
  const std::size_t filler = used / unit;
  testing::internal::CaptureStdout();
  for (std::size_t i = 0; i < filler * unit; ++i)
    outputBuffer.bytes[i] = i % unit == 0 ? 'x' : '\0';
  outputBuffer.used = filler * unit;
  write();
  flushOutput();
  const std::string written = testing::internal::GetCapturedStdout();
  setOutputEncoding(Encoding::Gbk);
  return utf8Of(written, encoding).substr(filler);
}

// The view as showRing writes it is the kept one, then the arithmetic, in every
// encoding: in an empty buffer, in the room left at the buffer's end when it just fits
// and when it does not, where its rows would fit only as they are, not grown (UTF-16
// takes twice their bytes: the sanitizers see a write past the buffer), and after a
// full buffer.
TEST(RingViewFromTexts, IsWrittenFromTheTextsInEveryEncodingWhereverTheBufferStands) {
  const Encoding encodings[] = {Encoding::Gbk, Encoding::Utf8,
#ifndef _WIN32  // UTF-16 goes to consoles only there
                                Encoding::Utf16
#endif
  };
  const RingMove moves[] = {RingMove::Insert, RingMove::Remove, RingMove::FullCheck,
                            RingMove::EmptyCheck, RingMove::Listing};
  for (const std::int32_t slots : {5, 100}) {
    SCOPED_TRACE(slots);
    const RingSizeForTest ring(slots);
    QueueWithTexts kept = queueOf(0, 0, 0, {});
    SqQueue& queue = kept.queue;
    QueueTexts& texts = kept.texts;
    for (int k = 0; k < slots - 1; ++k) enQueueWithText(queue, texts, k % 3 == 0 ? -k : 1000 * k);
    for (int k = 0; k < slots / 2; ++k) deQueueWithText(queue, texts);
    enQueueWithText(queue, texts, INT32_MIN);  // the ring wraps
    for (const Encoding encoding : encodings) {
      SCOPED_TRACE(static_cast<int>(encoding));
      setOutputEncoding(encoding);
      // The room the rows take: as they are, converted, or with their CRs put in.
      const std::size_t rows = LineEndIsCrLf && encoding != Encoding::Utf16
                                   ? RingViewCrLfSpace
                                   : asciiGrowth(LineEnds::Convert) * RingViewSpace;
      const std::size_t unit = encoding == Encoding::Utf16 ? 2 : 1;
      for (const RingMove move : moves) {
        SCOPED_TRACE(static_cast<int>(move));
        const std::string arithmetic =
            writtenIn(encoding, 0, [&] { writeRingArithmetic(queue, move); });
        EXPECT_EQ(arithmetic,
                  writtenIn(Encoding::Utf8, 0, [&] { writeRingArithmetic(queue, move); }));
        for (const std::size_t used :
             {std::size_t{0}, OutputBufferBytes - rows, OutputBufferBytes - rows + unit,
              OutputBufferBytes - RingViewSpace, OutputBufferBytes}) {
          EXPECT_EQ(writtenIn(encoding, used, [&] { showRing(queue, texts, move); }),
                    referenceRing(queue, slots) + arithmetic)
              << "after " << used << " bytes";
        }
      }
    }
  }
}

}  // namespace
