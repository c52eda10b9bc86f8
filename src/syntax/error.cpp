/*
 * Turns an error into a `compile_error!` call that starts at the extent's start and has its braces
 * and message at the end.
 */
#include "syntax/error.h"

#include "tokens/quote.h"

namespace quarn::syntax {

TokenStream Error::to_compile_error(Arena& arena) const {
  return quote(arena, extent.start, "::core::compile_error! $",
               quote(arena, extent.end, "{ $ }", TokenTree::string(message, extent.end)));
}

}  // namespace quarn::syntax
