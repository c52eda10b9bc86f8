#pragma once

#include "tokens/host.h"
#include "tokens/token_tree.h"

namespace quarn {

/// The contents of the input group `group` without the tokens `unwanted`, which were read from it,
/// at any depth, and are listed in source order. Only the levels that lead to them are rebuilt.
TokenStream without(Host& host, const TokenTree& group, std::span<const TokenTree*> unwanted);

/// The contents of the input group `group`, not rebuilt. rustc ignores the invisible groups in any
/// level that a macro has rebuilt (rust-lang/rust#67062); in this form they keep their meaning.
TokenStream untouched(Arena& arena, const TokenTree& group);

}  // namespace quarn
