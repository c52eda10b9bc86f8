/*
 * Removes chosen tokens from a group by walking its trees in source order and matching them by
 * address, so the list must name the very trees that the host keeps, in that same order.
 */
#include "tokens/edit.h"

namespace quarn {
namespace {

/// Takes from the front of `unwanted` the tokens that it leaves out.
TokenStream sifted(Host& host, TokenStream trees, std::span<const TokenTree*>& unwanted) {
  List<TokenTree> kept(host.arena());
  for (const TokenTree& tree : trees) {
    if (!unwanted.empty() && &tree == unwanted.front()) {
      unwanted = unwanted.subspan(1);
      continue;
    }
    const std::size_t before = unwanted.size();
    const TokenStream children = sifted(host, host.known_contents(tree), unwanted);
    // A shorter list means that something below was removed. Otherwise the tree is pushed as it is
    // and keeps its origin.
    const bool changed = unwanted.size() != before;
    kept.push(changed ? TokenTree::group(tree.delimiter, children, tree.span) : tree);
  }
  return kept.items();
}

}  // namespace

TokenStream without(Host& host, const TokenTree& group, std::span<const TokenTree*> unwanted) {
  if (unwanted.empty()) return untouched(host.arena(), group);
  return sifted(host, host.known_contents(group), unwanted);
}

TokenStream untouched(Arena& arena, const TokenTree& group) {
  return arena.one<TokenTree>({.kind = TokenKind::Untouched, .origin = group.origin});
}

}  // namespace quarn
