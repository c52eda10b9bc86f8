/*
 * Tells identifiers from keywords and passes over identifiers and lifetimes. Path segments such as
 * `self` and `crate` count as keywords here, so code that allows them has to ask for them by name.
 */
#include "syntax/name.h"

namespace quarn::syntax {
namespace {

/// Those of every edition that has `async`. `gen` is a name before 2024, so it isn't one.
constexpr std::string_view KEYWORDS[] = {
    "_",        "abstract", "as",     "async",    "await", "become", "box",    "break",  "const",
    "continue", "crate",    "do",     "dyn",      "else",  "enum",   "extern", "false",  "final",
    "fn",       "for",      "if",     "impl",     "in",    "let",    "loop",   "macro",  "match",
    "mod",      "move",     "mut",    "override", "priv",  "pub",    "ref",    "return", "Self",
    "self",     "static",   "struct", "super",    "trait", "true",   "try",    "type",   "typeof",
    "unsafe",   "unsized",  "use",    "virtual",  "where", "while",  "yield",
};

}  // namespace

bool is_keyword(std::string_view text) {
  for (const std::string_view keyword : KEYWORDS) {
    if (text == keyword) return true;
  }
  return false;
}

bool at_identifier(Cursor& cursor, std::size_t ahead) {
  // The kind is tested first, so `peek` is only dereferenced where an identifier token stands.
  return cursor.at(TokenKind::Ident, ahead) && !is_keyword(cursor.peek(ahead)->text);
}

const TokenTree& identifier(Cursor& cursor) {
  return at_identifier(cursor) ? cursor.bump() : cursor.expected("identifier");
}

bool at_lifetime(Cursor& cursor, std::size_t ahead) {
  // A lifetime is two tokens, `'` and a name. The name isn't checked against the keywords, or
  // `'static` would be turned away.
  return cursor.at("'", ahead) && cursor.at(TokenKind::Ident, ahead + 1);
}

bool eat_lifetime(Cursor& cursor) {
  // Both tokens are seen before the first is eaten, so a lone `'` stays where it is.
  return at_lifetime(cursor) && cursor.eat("'") && cursor.eat(TokenKind::Ident);
}

}  // namespace quarn::syntax
