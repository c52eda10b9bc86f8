/*
 * Plays the compiler for the macros under test. `try_input` lexes a source and stores each token
 * in `inputs_`, where its index serves as its origin and its span. The macro gets copies without
 * children, so it has to call `open` to see into a group, and the host notes what it saw. `leaves`
 * and `print` look origins up in the same table, so an output can be read only by the host that
 * made its inputs.
 */
#include "support/test_host.h"

#include <cctype>

#include "tokens/lexer.h"

namespace quarn::testing {
namespace {

// Both tables are indexed by the value of a `Delimiter`, so their order must follow that enum.
constexpr std::string_view OPENERS[] = {"(", "{", "[", "«"};
constexpr std::string_view CLOSERS[] = {")", "}", "]", "»"};

constexpr std::pair<std::string_view, std::string_view> NOTATION[] = {
    {"«", "$("}, {"»", ")"}, {"⟦", " __from "}, {"⟧", " __to "}};

std::string lexable(std::string_view source) {
  std::string text(source);
  for (const auto& [sign, tokens] : NOTATION) {
    // The search resumes where the replacement begins, and ends because no replacement contains a
    // sign.
    for (auto at = text.find(sign); at != std::string::npos; at = text.find(sign, at)) {
      text.replace(at, sign.size(), tokens);
    }
  }
  return text;
}

std::size_t index_of(Origin origin) { return static_cast<std::size_t>(origin); }

}  // namespace

std::optional<TokenTree> TestHost::try_input(std::string_view source) {
  // The arena keeps a copy because the string from `lexable` dies with this statement.
  const auto lexed = lex(arena(), arena().copy(lexable(source)), Span::call_site(), this);
  if (!lexed) return std::nullopt;
  TokenTree group = adopt(TokenTree::group(Delimiter::None, adopt_all(*lexed), {}));
  group.span = Span::call_site();
  return group;
}

TokenTree TestHost::wrap(Delimiter delimiter, const TokenTree& inner) {
  return adopt(TokenTree::group(delimiter, arena().one(inner), {}));
}

TokenTree TestHost::adopt(TokenTree tree) {
  // The number is the index that `push_back` is about to fill. The first input gets 1, since entry
  // 0 is the call site.
  tree.origin = static_cast<Origin>(inputs_.size());
  tree.span = Span::of(*tree.origin);
  inputs_.push_back(tree);
  // Cleared only after the push, so the stored tree keeps its children and the returned one hides
  // them.
  tree.children = {};
  return tree;
}

TokenStream TestHost::adopt_all(TokenStream lexed) {
  List<TokenTree> trees(arena());
  std::size_t first_marked = 0;
  for (std::size_t i = 0; i < lexed.size(); ++i) {
    TokenTree tree = lexed[i];
    // The marks themselves are not pushed. In `a ⟦b c⟧`, `first_marked` is 1 and three trees stand
    // at `__to`, so the extent runs from `b` to `c`. An empty pair changes nothing.
    if (tree.text == "__from") {
      first_marked = trees.size();
    } else if (tree.text == "__to" && first_marked < trees.size()) {
      marked_ = {trees[first_marked].span, trees.items().back().span};
    } else {
      if (tree.text == "$" && i + 1 < lexed.size() &&
          lexed[i + 1].is_group(Delimiter::Parenthesis)) {
        tree = TokenTree::group(Delimiter::None, lexed[++i].children, {});
      }
      // Children are adopted before their group, so they have the lower numbers.
      tree.children = adopt_all(tree.children);
      trees.push(adopt(tree));
    }
  }
  return trees.items();
}

TokenStream TestHost::open(Origin group) {
  const TokenStream trees = inputs_.at(index_of(group)).children;
  for (const TokenTree& tree : trees) opened_.append(tree.text).append(" ");
  return trees;
}

void TestHost::collect(TokenStream tokens, std::vector<Leaf>& out) const {
  for (const TokenTree& token : tokens) {
    const TokenTree& tree = token.origin ? inputs_.at(index_of(*token.origin)) : token;
    // Stands for the contents of a group, so its children come out without delimiters.
    if (token.kind == TokenKind::Untouched) {
      collect(tree.children, out);
    } else if (tree.kind == TokenKind::Group) {
      const auto delimiter = static_cast<std::size_t>(tree.delimiter);
      out.push_back({std::string(OPENERS[delimiter]), tree.span});
      collect(tree.children, out);
      out.push_back({std::string(CLOSERS[delimiter]), tree.span});
    } else {
      const std::string text(tree.text);
      out.push_back({tree.kind == TokenKind::String ? '"' + text + '"' : text, tree.span});
    }
  }
}

std::vector<Leaf> TestHost::leaves(TokenStream tokens) const {
  std::vector<Leaf> out;
  collect(tokens, out);
  return out;
}

std::string TestHost::print(TokenStream tokens) const {
  std::string text;
  for (const Leaf& leaf : leaves(tokens)) text.append(text.empty() ? "" : " ").append(leaf.text);
  return text;
}

std::string TestHost::place(Span span) const {
  return print(TokenStream(&inputs_.at(index_of(span.place)), 1));
}

std::string_view TestHost::to_lowercase(std::string_view text) {
  std::string lower(text);
  // The cast matters for bytes above 127, since `tolower` is undefined for negative values.
  for (char& byte : lower) byte = static_cast<char>(std::tolower(static_cast<unsigned char>(byte)));
  return arena().copy(lower);
}

bool TestHost::is_identifier(std::string_view text) {
  // Near enough: the symbols, `€` among them, begin with this byte.
  return text.find('\xE2') == std::string_view::npos;
}

std::string spaced(std::string_view source) {
  TestHost host;
  return host.print(host.contents(host.input(source)));
}

std::string repeated(std::string_view text, std::size_t times) {
  std::string all;
  for (std::size_t i = 0; i < times; ++i) all += text;
  return all;
}

}  // namespace quarn::testing
