#include "syntax/path.h"

#include "syntax/attribute.h"
#include "syntax/generics.h"
#include "syntax/name.h"
#include "tokens/lexer.h"
#include "tokens/scanner.h"

namespace quarn::syntax {
namespace {

bool at_segment(Cursor& cursor) {
  return at_identifier(cursor) || cursor.at_any({"crate", "self", "Self", "super"});
}

// `(A, name: B) -> C`
std::span<const Type> parenthesised_arguments(Cursor& cursor) {
  List<Type> types(cursor.arena());
  cursor.enter(Delimiter::Parenthesis);
  comma_separated(cursor, [&](Cursor&) {
    outer_attributes(cursor);
    if (cursor.at(":", 1) && cursor.eat(TokenKind::Ident)) cursor.expect(":");
    if (!cursor.eat("..")) types.push(type(cursor));
  });
  cursor.leave();
  if (cursor.eat("->")) types.push(type_without_plus(cursor));
  return types.items();
}

// `Vec`, `Vec<T>`, `Vec::<T>`, `Fn(A) -> B`
PathSegment segment(Cursor& cursor, PathStyle style) {
  const bool named = style == PathStyle::Meta ? cursor.at(TokenKind::Ident) : at_segment(cursor);
  const std::string_view ident = (named ? cursor.bump() : cursor.expected("identifier")).text;

  const std::size_t colons = cursor.at("::") ? 2 : 0;
  const bool needs_colons = style == PathStyle::Expression || style == PathStyle::Meta;
  if (needs_colons && colons == 0) return {ident};
  const bool angled = cursor.at("<", colons) && !cursor.at("<=", colons);
  const bool parenthesised = style == PathStyle::Type && cursor.at(Delimiter::Parenthesis, colons);
  if (!angled && !parenthesised) return {ident};

  cursor.eat("::");
  return {ident, true, angled ? generic_arguments(cursor) : parenthesised_arguments(cursor)};
}

// `<T as A>`
void qualified_self(Cursor& cursor) {
  cursor.expect("<");
  type(cursor);
  if (cursor.eat("as")) path(cursor, PathStyle::Type);
  cursor.expect(">");
  if (!cursor.at("::")) cursor.expected("`::`");
}

Path plain_path(Cursor& cursor) { return path(cursor, PathStyle::Plain); }

/// rustc has no limit on nesting, and stack for little more than this. A block costs several.
constexpr std::size_t MAX_LEVELS = 1024;
constexpr std::size_t LEVELS_PER_BLOCK = 8;

/// Whether rustc, which has never seen `tokens`, will take them without a crash or a word.
///
/// A group that was taken whole hides its depth, so every token that could open a level is counted.
/// Literals are lexed again by rustc, which is sure to accept only numbers in every edition.
bool is_harmless(TokenStream tokens, std::size_t& levels) {
  for (const TokenTree& token : tokens) {
    if (token.kind == TokenKind::Literal && !is_digit(token.text.front())) return false;
    const bool is_name = token.kind == TokenKind::Ident && !is_keyword(token.text);
    if (is_name || token.is_punct(':') || token.is_punct('>')) continue;
    levels += token.is_group(Delimiter::Brace) ? LEVELS_PER_BLOCK : 1;
    if (levels > MAX_LEVELS || !is_harmless(token.children, levels)) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string_view> Path::single_identifier() const {
  if (leading_colon || segments.size() != 1 || segments[0].has_arguments) return std::nullopt;
  return segments[0].ident;
}

bool at_path(Cursor& cursor) { return at_segment(cursor) || cursor.at("::"); }

Path path(Cursor& cursor, PathStyle style) {
  const bool leading_colon = cursor.eat("::");
  List<PathSegment> segments(cursor.arena());
  do {
    segments.push(segment(cursor, style));
  } while (cursor.eat("::"));
  return {leading_colon, segments.items()};
}

bool at_qualified_path(Cursor& cursor) { return at_path(cursor) || cursor.at("<"); }

Path qualified_path(Cursor& cursor, PathStyle style) {
  if (cursor.at("<")) qualified_self(cursor);
  return path(cursor, style);
}

bool eat_macro_arguments(Cursor& cursor) {
  return cursor.at(TokenKind::Group, 1) && cursor.eat("!") && cursor.eat(TokenKind::Group);
}

std::optional<TokenStream> lex_path(Host& host, std::string_view text, Span span) {
  const auto tokens = lex(host.arena(), text, span, &host);
  std::size_t levels = 0;
  if (!tokens || !is_harmless(*tokens, levels)) return std::nullopt;
  const TokenTree whole = TokenTree::group(Delimiter::None, *tokens, span);
  return parse(host, whole, plain_path) ? tokens : std::nullopt;
}

}  // namespace quarn::syntax
