#pragma once

#include "entry/configuration.h"
#include "entry/item_fn.h"

namespace quarn::entry {

/// The synchronous function that builds the configured runtime and blocks on `item`'s body.
TokenStream parse_knobs(Arena& arena, const ItemFn& item, bool is_test, const FinalConfig& config);

}  // namespace quarn::entry
