#pragma once

#include "tokens/host.h"
#include "tokens/token_tree.h"

namespace quarn {

/// The tokens of `text`, which they point into, all at `span`. Nothing, and no diagnostic, for a
/// text that the compiler would refuse, that holds a doc comment, or that nests deeper than
/// `MAX_DEPTH`.
///
/// The host judges identifiers beyond ASCII. Without one they are refused.
std::optional<TokenStream> lex(Arena& arena, std::string_view text, Span span,
                               Host* host = nullptr);

}  // namespace quarn
