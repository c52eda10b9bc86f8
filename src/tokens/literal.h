#pragma once

#include <cstdint>
#include <optional>

#include "tokens/arena.h"
#include "tokens/scanner.h"

namespace quarn {

enum class LiteralKind : std::uint8_t {
  String,
  ByteString,
  CString,
  Byte,
  Character,
  Integer,
  Float,
  /// `true` or `false`, which are identifiers to the lexer.
  Boolean,
  /// A literal of the compiler's that is none of the above.
  Verbatim,
};

/// A literal taken apart.
struct Literal {
  LiteralKind kind = LiteralKind::Verbatim;
  /// What stands between quotes, with its escapes resolved. Of a number, the digits of its whole
  /// part, in `radix` and without underscores. Any other literal as written.
  std::string_view value{};
  unsigned radix = 10;
  std::string_view suffix{};

  /// The magnitude of an integer, unless it is too large.
  std::optional<std::size_t> to_usize() const;
};

/// Takes the well-formed literal that begins here. If there is none, `scanner` is left anywhere.
std::optional<Literal> scan_literal(Arena& arena, Scanner& scanner);

}  // namespace quarn
