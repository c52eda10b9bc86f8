#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "tokens/span.h"

namespace quarn {

/// The deepest nesting that is lexed or read. Every recursion in the library is bounded by it,
/// which keeps hostile input from overflowing the compiler's stack.
inline constexpr std::size_t MAX_DEPTH = 2048;

enum class TokenKind : std::uint8_t {
  Ident,
  Punct,
  Literal,
  Group,
  /// Output only: a string literal given by its value, which the host escapes.
  String,
  /// Output only: the whole contents of an input group, as the compiler's own stream.
  Untouched,
};

/// `None` is the invisible group in which `macro_rules!` forwards a fragment.
enum class Delimiter : std::uint8_t { Parenthesis, Brace, Bracket, None };

/// Whether a punctuation character may form one operator with the next.
enum class Spacing : std::uint8_t { Alone, Joint };

struct TokenTree;

/// A view of trees that live in the expansion's `Arena` and never change.
using TokenStream = std::span<const TokenTree>;

struct TokenTree {
  TokenKind kind = TokenKind::Ident;
  Delimiter delimiter = Delimiter::None;
  Spacing spacing = Spacing::Alone;
  Span span{};
  /// Set on a token of the input. It goes back as the compiler's own token, the only way for
  /// `$crate` and hygiene to survive, so changing its other fields has no effect.
  std::optional<Origin> origin{};
  /// As written: a raw identifier has its `r#`, a literal its quotes and suffix.
  std::string_view text{};
  /// What a group made here holds. An input group is read through `Host::contents`.
  TokenStream children{};

  static TokenTree ident(std::string_view text, Span span) {
    return {.kind = TokenKind::Ident, .span = span, .text = text};
  }
  static TokenTree punct(std::string_view character, Spacing spacing, Span span) {
    return {.kind = TokenKind::Punct, .spacing = spacing, .span = span, .text = character};
  }
  static TokenTree literal(std::string_view text, Span span) {
    return {.kind = TokenKind::Literal, .span = span, .text = text};
  }
  static TokenTree string(std::string_view value, Span span) {
    return {.kind = TokenKind::String, .span = span, .text = value};
  }
  static TokenTree group(Delimiter delimiter, TokenStream children, Span span) {
    return {.kind = TokenKind::Group, .delimiter = delimiter, .span = span, .children = children};
  }

  bool is_punct(char character) const { return kind == TokenKind::Punct && text[0] == character; }
  bool is_group(Delimiter wanted) const { return kind == TokenKind::Group && delimiter == wanted; }
};

}  // namespace quarn
