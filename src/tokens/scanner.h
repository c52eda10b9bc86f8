#pragma once

#include <cstddef>
#include <string_view>

namespace quarn {

constexpr bool is_ascii(char byte) { return static_cast<unsigned char>(byte) < 0x80; }
constexpr bool is_digit(char byte) { return byte >= '0' && byte <= '9'; }

/// A position in UTF-8 source text.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest_(text) {}

  bool at_end() const { return rest_.empty(); }
  bool at(std::string_view text) const { return peek() == text[0] && rest_.starts_with(text); }
  bool at_one_of(std::string_view bytes) const {
    for (const char byte : bytes) {
      if (peek() == byte) return true;
    }
    return false;
  }

  /// NUL at the end.
  char peek() const { return at_end() ? '\0' : rest_.front(); }

  /// What was passed since `earlier`, a copy of this scanner, was made.
  std::string_view since(Scanner earlier) const {
    return {earlier.rest_.data(), earlier.rest_.size() - rest_.size()};
  }

  bool eat(std::string_view text) {
    if (!at(text)) return false;
    rest_.remove_prefix(text.size());
    return true;
  }

  /// Takes one character, of however many bytes. Empty at the end.
  std::string_view bump();

  void skip_white_space();

  /// Takes what may be an identifier: whether one beyond ASCII is, only the host can tell.
  std::string_view word();

 private:
  std::string_view rest_;
};

}  // namespace quarn
