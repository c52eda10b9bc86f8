#pragma once

#include <initializer_list>

#include "tokens/arena.h"
#include "tokens/token_tree.h"

namespace quarn {

/// What takes the place of one `$` in a template.
struct Splice {
  explicit Splice(TokenStream trees) : tokens(trees) {}
  explicit Splice(const TokenTree& tree) : tokens(&tree, 1) {}

  TokenStream tokens;
};

TokenStream fill_template(Arena& arena, Span span, std::string_view text,
                          std::initializer_list<Splice> splices);

/// The tokens of a fixed `text`, all at `span`, with each `$` replaced by the next of `splices`,
/// which keep their own spans. Of the punctuation that touches, only `::` and `>>` are joint.
///
///     quote(arena, located, "use $::runtime::Builder;", crate_path)
template <typename... Tokens>
TokenStream quote(Arena& arena, Span span, std::string_view text, const Tokens&... splices) {
  return fill_template(arena, span, text, {Splice(splices)...});
}

}  // namespace quarn
