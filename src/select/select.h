#pragma once

#include "syntax/error.h"
#include "tokens/host.h"
#include "tokens/token_tree.h"

namespace quarn::select {

/// The enum `Out` and the type `Mask`, with one branch for each tree in the input's first group.
/// Or the message to panic with.
syntax::Result<TokenStream, std::string_view> declare_output_enum(Host& host,
                                                                  const TokenTree& input);

/// The pattern without `ref` and `mut`, so that it can be tried against a shared reference.
/// Anything but one whole pattern comes back as it came.
TokenStream clean_pattern_macro(Host& host, const TokenTree& input);

}  // namespace quarn::select
