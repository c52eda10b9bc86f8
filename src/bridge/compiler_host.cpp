/*
 * Translates between token trees and the flat tokens of the C boundary. On the way in, `open`
 * copies what Rust lends into the arena and decodes each token into a tree that keeps its input
 * number as its origin. On the way out, `finish` has `Encoder` flatten the output into one token
 * list and one text. A tree that still has its origin goes back as a reference to the input token,
 * so input that nobody changed is never spelled out again.
 */
#include "bridge/compiler_host.h"

#include "tokens/text.h"

namespace quarn::bridge {
namespace {

// The result borrows `text`, whose owner must outlive the call that gets it.
abi::Text lend(std::string_view text) { return {text.data(), text.size()}; }

// Groups start without children, since Rust sends them unopened. A kind without a case here,
// `Invisible` included, becomes a group with no delimiter.
TokenTree decode_shape(abi::Kind kind, std::string_view text, Span span) {
  switch (kind) {
    case abi::Kind::Ident: return TokenTree::ident(text, span);
    case abi::Kind::Punct: return TokenTree::punct(text, Spacing::Alone, span);
    case abi::Kind::JointPunct: return TokenTree::punct(text, Spacing::Joint, span);
    case abi::Kind::Literal: return TokenTree::literal(text, span);
    case abi::Kind::Parenthesis: return TokenTree::group(Delimiter::Parenthesis, {}, span);
    case abi::Kind::Brace: return TokenTree::group(Delimiter::Brace, {}, span);
    case abi::Kind::Bracket: return TokenTree::group(Delimiter::Bracket, {}, span);
    default: return TokenTree::group(Delimiter::None, {}, span);
  }
}

TokenTree decode(abi::Kind kind, std::string_view text, Origin origin) {
  TokenTree tree = decode_shape(kind, text, Span::of(origin));
  tree.origin = origin;
  return tree;
}

abi::Kind group_kind(Delimiter delimiter) {
  switch (delimiter) {
    case Delimiter::Parenthesis: return abi::Kind::Parenthesis;
    case Delimiter::Brace: return abi::Kind::Brace;
    case Delimiter::Bracket: return abi::Kind::Bracket;
    case Delimiter::None: break;
  }
  return abi::Kind::Invisible;
}

/// The whole output, laid flat.
class Encoder {
 public:
  explicit Encoder(Arena& arena) : tokens_(arena), text_(arena) {}

  void encode(TokenStream trees) {
    for (const TokenTree& tree : trees) encode(tree);
  }

  // Borrows from both lists, so the encoder must live until the receiver is done.
  abi::Batch batch() const { return {tokens_.items().data(), tokens_.size(), lend(text_.text())}; }

 private:
  void encode(const TokenTree& tree) {
    // One token stands for the whole tree, and neither its other fields nor its children are read:
    // a change to a tree that keeps its origin wouldn't reach the output. `Untouched` is excepted,
    // as its origin names the group whose contents are meant.
    if (tree.origin && tree.kind != TokenKind::Untouched) {
      return add(abi::Kind::Input, Span::of(*tree.origin));
    }
    switch (tree.kind) {
      case TokenKind::Ident:
        // `r#type` is sent as a `RawIdent` with the text `type`.
        if (tree.text.starts_with("r#")) {
          return add(abi::Kind::RawIdent, tree.span, tree.text.substr(2));
        }
        return add(abi::Kind::Ident, tree.span, tree.text);
      case TokenKind::Punct:
        // The character travels in the token itself, so the text range stays empty.
        return add(tree.spacing == Spacing::Joint ? abi::Kind::JointPunct : abi::Kind::Punct,
                   tree.span, {}, tree.text.front());
      case TokenKind::Literal: return add(abi::Kind::Literal, tree.span, tree.text);
      case TokenKind::String: return add(abi::Kind::String, tree.span, tree.text);
      case TokenKind::Untouched: return add(abi::Kind::Contents, Span::of(*tree.origin));
      // The delimiter is told only at the end: `(a)` becomes `Open`, `Ident`, `Parenthesis`.
      case TokenKind::Group:
        add(abi::Kind::Open, tree.span);
        encode(tree.children);
        return add(group_kind(tree.delimiter), tree.span);
    }
  }

  void add(abi::Kind kind, Span span, std::string_view text = {}, char punct = 0) {
    // Taken before the append: with 5 bytes held, adding `foo` gives the range 5 to 8.
    const std::size_t start = text_.text().size();
    text_.append(text);
    tokens_.push({.text_start = start,
                  .text_end = start + text.size(),
                  .scope = static_cast<std::uint32_t>(span.scope),
                  .place = static_cast<std::uint32_t>(span.place),
                  .closing = span.closing,
                  .kind = kind,
                  .punct = punct});
  }

  List<abi::Token> tokens_;
  TextBuilder text_;
};

}  // namespace

TokenTree CompilerHost::input(std::uint32_t index) {
  return decode(abi::Kind::Invisible, {}, Origin{index});
}

std::string_view CompilerHost::to_lowercase(std::string_view text) {
  const abi::Text lower = compiler_.to_lowercase(compiler_.expansion, lend(text));
  // Copied because the lent text dies at the next call to Rust.
  return arena().copy({lower.data, lower.size});
}

bool CompilerHost::is_identifier(std::string_view text) {
  return compiler_.is_identifier(lend(text));
}

void CompilerHost::finish(TokenStream output) {
  Encoder encoder(arena());
  encoder.encode(output);
  compiler_.finish(compiler_.expansion, encoder.batch());
}

void CompilerHost::panic(std::string_view message) noexcept {
  compiler_.panic(compiler_.expansion, lend(message));
}

TokenStream CompilerHost::open(Origin group) {
  const abi::Batch batch = compiler_.open(compiler_.expansion, static_cast<std::uint32_t>(group));
  // One copy serves the whole batch, and the tokens' texts are slices of it.
  const std::string_view texts = arena().copy({batch.text.data, batch.text.size});
  List<TokenTree> trees(arena());
  trees.reserve(batch.count);
  for (const abi::Token& token : std::span(batch.tokens, batch.count)) {
    // A punctuation character lies inside the lent token, so it needs a copy of its own.
    const std::string_view text =
        token.punct != 0 ? arena().copy({&token.punct, 1})
                         : texts.substr(token.text_start, token.text_end - token.text_start);
    trees.push(decode(token.kind, text, Origin{token.place}));
  }
  return trees.items();
}

}  // namespace quarn::bridge
