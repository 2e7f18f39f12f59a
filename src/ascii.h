// Comparing names: without regard to case, for ASCII letters only, so that the result
// is the same under every locale; and by their beginnings.
#ifndef SQQUEUE_ASCII_H
#define SQQUEUE_ASCII_H

#include <cstddef>
#include <string_view>

constexpr char lowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  }
  return true;
}

// Whether text begins with prefix. Unlike std::string_view::substr, nothing here can
// throw, so no build, optimised or not, needs the C++ runtime's exceptions.
constexpr bool startsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && std::string_view(text.data(), prefix.size()) == prefix;
}

#endif  // SQQUEUE_ASCII_H
