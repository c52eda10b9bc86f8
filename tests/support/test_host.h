#pragma once

#include <string>
#include <vector>

#include "tokens/host.h"

namespace quarn::testing {

/// One identifier, punctuation character, literal or delimiter.
struct Leaf {
  std::string text;
  Span span;

  bool is_invisible() const { return text == "«" || text == "»"; }
  friend bool operator==(const Leaf&, const Leaf&) = default;
};

/// A compiler made of the lexer.
///
/// In a source text, `«a»` (or `$(a)`) is an invisible group, and `⟦a b⟧` marks the tokens that an
/// error is to cover.
class TestHost final : public Host {
 public:
  /// One input of a macro. Nothing if `source` doesn't lex.
  std::optional<TokenTree> try_input(std::string_view source);
  TokenTree input(std::string_view source) { return try_input(source).value(); }

  /// An input group around `inner`, for nesting deeper than the lexer will.
  TokenTree wrap(Delimiter delimiter, const TokenTree& inner);

  /// The call site, unless a source had marks.
  Extent marked() const { return marked_; }

  /// What the compiler would make of `tokens`.
  std::vector<Leaf> leaves(TokenStream tokens) const;

  /// The leaves with one space between each two.
  std::string print(TokenStream tokens) const;

  /// The input token at which `span` is reported, or "call site".
  std::string place(Span span) const;

  /// Every token that the host has had to describe.
  const std::string& opened() const { return opened_; }

  std::string_view to_lowercase(std::string_view text) override;
  bool is_identifier(std::string_view text) override;

 private:
  TokenStream open(Origin group) override;
  TokenTree adopt(TokenTree tree);
  TokenStream adopt_all(TokenStream lexed);
  void collect(TokenStream tokens, std::vector<Leaf>& out) const;

  /// By origin, and with their children.
  std::vector<TokenTree> inputs_{TokenTree::ident("call site", Span::call_site())};
  Extent marked_{};
  std::string opened_;
};

/// `source` as `TestHost::print` spaces it.
std::string spaced(std::string_view source);

std::string repeated(std::string_view text, std::size_t times);

}  // namespace quarn::testing
