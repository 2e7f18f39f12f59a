// The entry point on Unix, whose arguments come as the bytes typed.
#include "program.h"

int main(int argc, char* argv[]) {
  return runProgram(argc, argv);
}
