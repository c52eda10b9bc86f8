/*
 * Moves through UTF-8 text by shrinking the view of what remains, without copying. At the end
 * `peek` gives NUL, which is neither a space, a word byte nor a continuation byte, so the loops
 * stop there without a check of their own.
 */
#include "tokens/scanner.h"

namespace quarn {
namespace {

constexpr std::string_view WIDE_WHITE_SPACE[] = {"\u0085", "\u200E", "\u200F", "\u2028", "\u2029"};

constexpr bool is_continuation(char byte) { return (byte & 0xC0) == 0x80; }

constexpr bool is_word_byte(char byte) {
  return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || byte == '_' ||
         is_digit(byte);
}

constexpr bool is_space_byte(char byte) { return byte == ' ' || (byte >= '\t' && byte <= '\r'); }

bool at_wide_white_space(const Scanner& scanner) {
  for (const std::string_view space : WIDE_WHITE_SPACE) {
    if (scanner.at(space)) return true;
  }
  return false;
}

}  // namespace

std::string_view Scanner::bump() {
  const Scanner start = *this;
  // Of `€`, this drops 0xE2 and the loop below drops 0x82 and 0xAC.
  if (!at_end()) rest_.remove_prefix(1);
  while (!is_ascii(start.peek()) && is_continuation(peek())) rest_.remove_prefix(1);
  return since(start);
}

void Scanner::skip_white_space() {
  while (true) {
    while (is_space_byte(peek())) rest_.remove_prefix(1);
    if (is_ascii(peek()) || !at_wide_white_space(*this)) return;
    bump();
  }
}

std::string_view Scanner::word() {
  if (is_digit(peek())) return {};
  const Scanner start = *this;
  while (true) {
    while (is_word_byte(peek())) rest_.remove_prefix(1);
    // In `größe` the inner loop halts at `ö`, which is no white space, so `bump` takes it and the
    // word goes on.
    if (is_ascii(peek()) || at_wide_white_space(*this)) return since(start);
    bump();
  }
}

}  // namespace quarn
