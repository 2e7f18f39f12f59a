// A stand-in for the program under test that reads nothing, writes nothing and exits
// with 0: every end-to-end test must fail against it.
int main() {
  return 0;
}
