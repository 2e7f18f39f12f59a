// The entry point on Windows, which hands the command line over as UTF-16, as typed:
// the narrow one would be in the ANSI code page, which cannot hold every character.
#include <cstddef>

#include "command_line.h"
#include "program.h"

// The longest command line Windows passes, in UTF-16 units, its NUL included.
constexpr std::size_t CommandLineUnits = 32768;

// Each argument becomes UTF-8 in buffers of the program's own: a unit takes at most 3
// bytes, so every argument fits; one that did not would be read as empty, and so
// refused.
int wmain(int argc, wchar_t* argv[]) {
  static char text[3 * CommandLineUnits];
  static const char* arguments[CommandLineUnits / 2 + 1];
  constexpr int mostArguments = static_cast<int>(CommandLineUnits / 2);
  const int count = argc < mostArguments ? argc : mostArguments;
  std::size_t used = 0;
  for (int i = 0; i < count; ++i) {
    const std::size_t size =
        used < sizeof text ? utf8FromUtf16(argv[i], text + used, sizeof text - used) : 0;
    arguments[i] = size > 0 ? text + used : "";
    used += size;
  }
  arguments[count] = nullptr;
  return runProgram(count, arguments);
}
