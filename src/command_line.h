// The command line: which action it asks of the program, and with which options.
#ifndef SQQUEUE_COMMAND_LINE_H
#define SQQUEUE_COMMAND_LINE_H

#include <cstdint>

#include "text_encoding.h"

enum class Action {
  RunMenu,      // the menu loop on standard input
  ShowHelp,     // --help, -h (and /? on Windows)
  ShowVersion,  // --version
  Refuse,       // an argument the program does not know; nothing else is done
};

struct CommandLine {
  Action action;        // what the program does; the first of --help and --version wins
  bool encodingGiven;   // --encoding named the encoding of standard output
  Encoding encoding;    // that encoding, GBK or UTF-8, when given
  bool showRing;        // --show-ring: the ring view after every operation
  std::int32_t slots;   // --slots: the ring's size, MaxSize unless given
  const char* problem;  // when refused: what is wrong, for the message on standard error
  const char* refused;  // when refused: the argument or value at fault
};

// Reads the arguments after the program's name; refuses the whole line at the first
// argument it does not know.
CommandLine parseCommandLine(int argc, const char* const argv[]);

#endif  // SQQUEUE_COMMAND_LINE_H
