/* The yardstick for start-up: a C program that prints one line with puts. */
#include <stdio.h>

int main(void) {
  puts("[INFO] baseline");
  return 0;
}
