/*
 * Lexes a fixed template and copies its tokens, putting a splice in place of each `$`. All nesting
 * levels share one span of splices, so these are used up in reading order.
 */
#include "tokens/quote.h"

#include "tokens/lexer.h"

namespace quarn {
namespace {

bool at_double(TokenStream tokens) {
  return tokens.size() >= 2 && (tokens[0].is_punct(':') || tokens[0].is_punct('>')) &&
         tokens[0].text == tokens[1].text;
}

/// Takes from the front of `splices` as many as `tokens` has places for.
TokenStream filled(Arena& arena, TokenStream tokens, std::span<const Splice>& splices) {
  List<TokenTree> out(arena);
  out.reserve(tokens.size());
  for (; !tokens.empty(); tokens = tokens.subspan(1)) {
    TokenTree token = tokens.front();
    if (token.is_punct('$') && !splices.empty()) {
      out.append(splices.front().tokens);
      splices = splices.subspan(1);
      continue;
    }
    if (token.kind == TokenKind::Group) token.children = filled(arena, token.children, splices);
    // This clears the spacing but never sets it: `=>` loses its joint, and `: :` written apart
    // stays apart.
    if (!at_double(tokens)) token.spacing = Spacing::Alone;
    out.push(token);
  }
  return out.items();
}

}  // namespace

TokenStream fill_template(Arena& arena, Span span, std::string_view text,
                          std::initializer_list<Splice> splices) {
  std::span<const Splice> unused = splices;
  // For an unsound template `value` throws.
  return filled(arena, lex(arena, text, span).value(), unused);
}

}  // namespace quarn
