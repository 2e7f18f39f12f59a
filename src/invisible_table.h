// The characters that standard error's lines show as '?', as ranges sorted by code
// point: Unicode's controls (Cc), format characters (Cf), and line and paragraph
// separators (Zl, Zp), which a terminal may obey, show as nothing, or break the line
// at, rather than show. Written by tools/invisible_table.py from Python's unicodedata
// (Unicode 14.0.0).
#ifndef SQQUEUE_INVISIBLE_TABLE_H
#define SQQUEUE_INVISIBLE_TABLE_H

struct InvisibleRange {
  char32_t first, last;  // the range's first and last code points
};

inline constexpr InvisibleRange InvisibleRanges[] = {
    {0x0000, 0x001F},    // Cc
    {0x007F, 0x009F},    // Cc
    {0x00AD, 0x00AD},    // Cf
    {0x0600, 0x0605},    // Cf
    {0x061C, 0x061C},    // Cf
    {0x06DD, 0x06DD},    // Cf
    {0x070F, 0x070F},    // Cf
    {0x0890, 0x0891},    // Cf
    {0x08E2, 0x08E2},    // Cf
    {0x180E, 0x180E},    // Cf
    {0x200B, 0x200F},    // Cf
    {0x2028, 0x202E},    // Zl, Zp, Cf
    {0x2060, 0x2064},    // Cf
    {0x2066, 0x206F},    // Cf
    {0xFEFF, 0xFEFF},    // Cf
    {0xFFF9, 0xFFFB},    // Cf
    {0x110BD, 0x110BD},  // Cf
    {0x110CD, 0x110CD},  // Cf
    {0x13430, 0x13438},  // Cf
    {0x1BCA0, 0x1BCA3},  // Cf
    {0x1D173, 0x1D17A},  // Cf
    {0xE0001, 0xE0001},  // Cf
    {0xE0020, 0xE007F},  // Cf
};

#endif  // SQQUEUE_INVISIBLE_TABLE_H
