// The program from its command line to its exit status: the command line, the
// encoding of standard output, then the help, the version or the menu loop. Each
// platform's entry point (main_posix.cpp, main_win.cpp) hands it the arguments.
#ifndef SQQUEUE_PROGRAM_H
#define SQQUEUE_PROGRAM_H

// Carries out the command line, argc arguments in UTF-8 with the program's name first;
// returns the exit status.
int runProgram(int argc, const char* const argv[]);

#endif  // SQQUEUE_PROGRAM_H
