#pragma once

// All that crosses the C boundary. `abi.rs` declares the same, field for field.

#include <cstddef>
#include <cstdint>

namespace quarn::bridge::abi {

/// UTF-8, which may hold NUL.
struct Text {
  const char* data;
  std::size_t size;
};

enum class Kind : std::uint8_t {
  Ident,
  Punct,
  JointPunct,
  Literal,
  // From Rust, a group left unopened. From C++, the end of the group that the last `Open` began.
  Parenthesis,
  Brace,
  Bracket,
  Invisible,
  // From C++ only.
  Open,
  /// Its text has no `r#`.
  RawIdent,
  /// A string literal, its text being its value.
  String,
  /// The input token `place` itself.
  Input,
  /// The stream inside the input group `place`.
  Contents,
};

struct Token {
  /// Where in the batch's text an identifier or a literal is.
  std::size_t text_start;
  std::size_t text_end;
  /// The input tokens that make up the span. For a token from Rust, both are its own number.
  std::uint32_t scope;
  std::uint32_t place;
  bool closing;
  Kind kind;
  char punct;
};

/// Tokens, and the text that they point into.
struct Batch {
  const Token* tokens;
  std::size_t count;
  Text text;
};

/// The Rust half of one expansion.
struct Expansion;

/// What Rust does for C++. None of these unwinds, and what one lends dies at the next call.
///
/// The macro's inputs are the groups numbered from 0.
struct Compiler {
  Expansion* expansion;
  Batch (*open)(Expansion*, std::uint32_t group) noexcept;
  Text (*to_lowercase)(Expansion*, Text) noexcept;
  bool (*is_identifier)(Text) noexcept;
  // An expansion ends with one of these two.
  void (*finish)(Expansion*, Batch output) noexcept;
  void (*panic)(Expansion*, Text message) noexcept;
};

static_assert(sizeof(Text) == 2 * sizeof(void*));
static_assert(sizeof(Token) == (sizeof(void*) == 8 ? 32 : 20));
static_assert(sizeof(Batch) == 4 * sizeof(void*));
static_assert(sizeof(Compiler) == 6 * sizeof(void*));

}  // namespace quarn::bridge::abi
