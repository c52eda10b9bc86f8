/*
 * Turns the literal behind a key into a bool, a string, a size or the tokens of a path. The
 * literal's kind is checked before its content, and a refusal carries the literal's span and the
 * key, so the user sees which setting is meant.
 */
#include "entry/values.h"

#include "syntax/path.h"
#include "tokens/text.h"

namespace quarn::entry {
namespace {

using syntax::Error;
using syntax::Lit;
using syntax::Result;

Error wrong_kind(Host& host, const Lit& lit, std::string_view key, std::string_view wanted) {
  return {lit.span, format(host.arena(), "Failed to parse value of `{}` as {}.", {key, wanted})};
}

Error bad_integer(Host& host, const Lit& lit, std::string_view key, std::string_view reason) {
  return {lit.span,
          format(host.arena(), "Failed to parse value of `{}` as integer: {}", {key, reason})};
}

}  // namespace

Result<bool> parse_bool(Host& host, const Lit& lit, std::string_view key) {
  if (lit.kind != LiteralKind::Boolean) return wrong_kind(host, lit, key, "bool");
  return lit.value == "true";
}

Result<std::string_view> parse_string(Host& host, const Lit& lit, std::string_view key) {
  // Verbatim literals pass as strings here, while `parse_path` takes `String` alone.
  if (lit.kind == LiteralKind::String || lit.kind == LiteralKind::Verbatim) return lit.value;
  return wrong_kind(host, lit, key, "string");
}

Result<std::size_t> parse_int(Host& host, const Lit& lit, std::string_view key) {
  if (lit.kind != LiteralKind::Integer) return wrong_kind(host, lit, key, "integer");
  // The sign is ruled out first, because whatever `to_usize` refuses below is reported as too
  // large.
  if (lit.negative) return bad_integer(host, lit, key, "invalid digit found in string");
  if (const auto value = lit.to_usize()) return *value;
  return bad_integer(host, lit, key, "number too large to fit in target type");
}

Result<TokenStream> parse_path(Host& host, const Lit& lit, std::string_view key) {
  if (lit.kind != LiteralKind::String) return wrong_kind(host, lit, key, "path");
  // A suffixed string is not lexed. It ends in the same error as text that `lex_path` refuses.
  if (lit.suffix.empty()) {
    if (const auto path = syntax::lex_path(host, lit.value, lit.span)) return *path;
  }
  return Error(lit.span, format(host.arena(), "Failed to parse value of `{}` as path: \"{}\"",
                                {key, lit.value}));
}

}  // namespace quarn::entry
