/*
 * Turns a text into token trees by recursive descent over one scanner. Each step looks at the next
 * character, pushes what it recognises to the list it was given, and returns false for an unsound
 * text, which unwinds to `lex` and becomes an empty result. `ident` and `literal` read ahead with
 * a copy of the scanner and move the real one only on success, so the next alternative starts from
 * the same place.
 */
#include "tokens/lexer.h"

#include "tokens/literal.h"
#include "tokens/scanner.h"

namespace quarn {
namespace {

constexpr std::string_view NEVER_RAW[] = {"_", "crate", "self", "Self", "super"};

bool is_punctuation(char byte) {
  return std::string_view(":.,;<>=&!#$|+-*/%^~@?").find(byte) != std::string_view::npos;
}

bool can_be_raw(std::string_view name) {
  for (const std::string_view keyword : NEVER_RAW) {
    if (name == keyword) return false;
  }
  return true;
}

/// Each step appends what it read, and tells whether the text was sound.
class Lexer {
 public:
  Lexer(Arena& arena, std::string_view text, Span span, Host* host)
      : arena_(arena), scanner_(text), span_(span), host_(host) {}

  // `trees` also succeeds at a stray closing bracket, so it is the check for the end that refuses
  // `a)`.
  bool whole_text(List<TokenTree>& out) { return trees(out, 0) && scanner_.at_end(); }

 private:
  // Up to a closing bracket or the end
  bool trees(List<TokenTree>& out, std::size_t depth) {
    while (true) {
      scanner_.skip_white_space();
      if (scanner_.at_end() || scanner_.at_one_of(")}]")) return true;
      if (!(at_comment() ? comment() : tree(out, depth))) return false;
    }
  }

  bool tree(List<TokenTree>& out, std::size_t depth) {
    switch (scanner_.peek()) {
      case '(': return group(out, Delimiter::Parenthesis, ")", depth + 1);
      case '{': return group(out, Delimiter::Brace, "}", depth + 1);
      case '[': return group(out, Delimiter::Bracket, "]", depth + 1);
      // The literal goes first: `'a'` is a character, while `'a` lacks the closing quote and falls
      // through to the lifetime.
      case '\'': return literal(out) || lifetime(out);
      // For `br#"a"#`, `ident` declines because `#` follows the word, and `literal` takes the
      // whole.
      default: return punct(out) || ident(out) || literal(out);
    }
  }

  // `(a, b)`
  bool group(List<TokenTree>& out, Delimiter delimiter, std::string_view close, std::size_t depth) {
    scanner_.bump();
    List<TokenTree> children(arena_);
    // The outermost brackets have depth 1, so `MAX_DEPTH` levels pass and one more is refused
    // before the recursion.
    if (depth > MAX_DEPTH || !trees(children, depth)) return false;
    out.push(TokenTree::group(delimiter, children.items(), span_));
    // `trees` stops at whichever closing bracket comes, so `(a]` is refused here.
    return scanner_.eat(close);
  }

  // `+`
  bool punct(List<TokenTree>& out) {
    if (!is_punctuation(scanner_.peek())) return false;
    const std::string_view character = scanner_.bump();
    // In `+=` the `+` is joint. In `+//` a comment follows, so it stands alone.
    const bool joint = is_punctuation(scanner_.peek()) && !at_comment();
    out.push(TokenTree::punct(character, joint ? Spacing::Joint : Spacing::Alone, span_));
    return true;
  }

  // `größe`, `r#type`
  bool ident(List<TokenTree>& out) {
    Scanner ahead = scanner_;
    const bool raw = ahead.eat("r#");
    const std::string_view name = ahead.word();
    // A word right before one of these is a prefix: a literal's, or a reserved one.
    if (name.empty() || ahead.at_one_of("#\"'")) return false;
    if (!is_sound(name) || (raw && !can_be_raw(name))) return false;
    out.push(TokenTree::ident(ahead.since(scanner_), span_));
    scanner_ = ahead;
    return true;
  }

  // `4usize`, `"a"`
  bool literal(List<TokenTree>& out) {
    Scanner ahead = scanner_;
    const auto parts = scan_literal(arena_, ahead);
    if (!parts || parts->suffix == "_" || !is_sound(parts->suffix)) return false;
    out.push(TokenTree::literal(ahead.since(scanner_), span_));
    scanner_ = ahead;
    return true;
  }

  // `'a`
  bool lifetime(List<TokenTree>& out) {
    // If no name follows, the quote stays in `out`, but then the lexing fails as a whole.
    out.push(TokenTree::punct(scanner_.bump(), Spacing::Joint, span_));
    return ident(out);
  }

  // A single byte beyond ASCII sends the whole word to the host. The empty word, such as a missing
  // suffix, is sound.
  bool is_sound(std::string_view word) const {
    for (const char byte : word) {
      if (!is_ascii(byte)) return host_ != nullptr && host_->is_identifier(word);
    }
    return true;
  }

  bool at_comment() const { return scanner_.at("//") || scanner_.at("/*"); }

  bool at_doc_comment() const {
    return scanner_.at("//!") || scanner_.at("/*!") ||
           (scanner_.at("///") && !scanner_.at("////")) ||
           (scanner_.at("/**") && !scanner_.at("/***") && !scanner_.at("/**/"));
  }

  // `// a`, `/* a /* b */ */`
  bool comment() {
    if (at_doc_comment()) return false;
    if (scanner_.eat("//")) {
      while (!scanner_.at_end() && !scanner_.at("\n")) scanner_.bump();
      return true;
    }
    std::size_t open = 0;
    do {
      if (scanner_.eat("/*")) {
        ++open;
      } else if (scanner_.eat("*/")) {
        --open;
      } else if (scanner_.bump().empty()) {
        return false;
      }
    } while (open > 0);
    return true;
  }

  Arena& arena_;
  Scanner scanner_;
  Span span_;
  Host* host_;
};

}  // namespace

std::optional<TokenStream> lex(Arena& arena, std::string_view text, Span span, Host* host) {
  List<TokenTree> tokens(arena);
  if (!Lexer(arena, text, span, host).whole_text(tokens)) return std::nullopt;
  return tokens.items();
}

}  // namespace quarn
