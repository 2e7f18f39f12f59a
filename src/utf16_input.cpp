#include "utf16_input.h"

#include <cstring>

InputOrder orderOfMark(const char* bytes, std::size_t count) {
  if (count < 2) return InputOrder::Bytes;
  const auto first = static_cast<unsigned char>(bytes[0]);
  const auto second = static_cast<unsigned char>(bytes[1]);
  if (first == 0xFF && second == 0xFE) return InputOrder::LittleEndian;
  if (first == 0xFE && second == 0xFF) return InputOrder::BigEndian;
  return InputOrder::Bytes;
}

// The unit of the two bytes, in the decoder's order.
static unsigned unitOf(InputOrder order, char first, char second) {
  const auto a = static_cast<unsigned char>(first);
  const auto b = static_cast<unsigned char>(second);
  return order == InputOrder::LittleEndian ? a | (b << 8U) : (a << 8U) | b;
}

// The byte that stands for the unit, or -1 for none: the low surrogate of a pair whose
// high one already stood for the character.
static int byteOf(Utf16Decoder& decoder, unsigned unit) {
  const bool endsPair = decoder.afterHighSurrogate && unit >= 0xDC00 && unit <= 0xDFFF;
  decoder.afterHighSurrogate = unit >= 0xD800 && unit <= 0xDBFF;
  if (endsPair) return -1;
  return unit < 0x80 ? static_cast<int>(unit) : OtherCharacter;
}

// Each unit is read before its byte is written, and no unit gives more than one byte
// for its two, so the bytes written never reach those still to be read.
std::size_t decodeUtf16(Utf16Decoder& decoder, char* bytes, std::size_t count) {
  std::size_t from = 0;
  std::size_t to = 0;
  if (decoder.holdsHalf && count > 0) {
    const int byte =
        byteOf(decoder, unitOf(decoder.order, static_cast<char>(decoder.half), bytes[0]));
    decoder.holdsHalf = false;
    from = 1;
    if (byte >= 0) bytes[to++] = static_cast<char>(byte);
  }
  for (; from + 1 < count; from += 2) {
    const int byte = byteOf(decoder, unitOf(decoder.order, bytes[from], bytes[from + 1]));
    if (byte >= 0) bytes[to++] = static_cast<char>(byte);
  }
  if (from < count) {
    decoder.holdsHalf = true;
    decoder.half = static_cast<unsigned char>(bytes[from]);
  }
  return to;
}

std::size_t finishUtf16(Utf16Decoder& decoder, char* bytes) {
  if (!decoder.holdsHalf) return 0;
  decoder.holdsHalf = false;
  bytes[0] = static_cast<char>(OtherCharacter);
  return 1;
}

std::size_t beforeCtrlZ(const char* bytes, std::size_t count) {
  const void* const ctrlZ = std::memchr(bytes, 0x1A, count);
  return ctrlZ != nullptr ? static_cast<std::size_t>(static_cast<const char*>(ctrlZ) - bytes)
                          : count;
}
