/*
 * Recognises literals and takes them apart into kind, sign and span. `literal` bumps a token
 * without a check of its own, so its caller must have seen at_literal or at_negative_number, while
 * eat_literal can be called anywhere.
 */
#include "syntax/lit.h"

namespace quarn::syntax {
namespace {

Lit take_apart(Arena& arena, const TokenTree& token) {
  if (token.kind == TokenKind::Ident) {
    return {{LiteralKind::Boolean, token.text}, false, token.span};
  }
  Scanner scanner(token.text);
  // Another macro can make a negative number as one token.
  const bool negative = scanner.eat("-");
  const auto parts = scan_literal(arena, scanner);
  // Text that can't be scanned to its end is kept whole, so a `-` eaten above is still in it and
  // `negative` stays false.
  if (!parts || !scanner.at_end()) return {{LiteralKind::Verbatim, token.text}, false, token.span};
  return {*parts, negative, token.span};
}

}  // namespace

bool at_literal(Cursor& cursor) {
  return cursor.at(TokenKind::Literal) || cursor.at_any({"true", "false"});
}

bool at_negative_number(Cursor& cursor) {
  if (!cursor.at("-") || !cursor.at(TokenKind::Literal, 1)) return false;
  const LiteralKind kind = take_apart(cursor.arena(), *cursor.peek(1)).kind;
  return kind == LiteralKind::Integer || kind == LiteralKind::Float;
}

Lit literal(Cursor& cursor) {
  if (!at_negative_number(cursor)) return take_apart(cursor.arena(), cursor.bump());
  const Span minus = cursor.bump().span;
  // Only the Literal part of the inner result is kept; sign and span come from the `-`.
  return {take_apart(cursor.arena(), cursor.bump()), true, minus};
}

bool eat_literal(Cursor& cursor) {
  if (at_negative_number(cursor)) cursor.bump();
  return cursor.eat(TokenKind::Literal) || cursor.eat_any({"true", "false"});
}

}  // namespace quarn::syntax
