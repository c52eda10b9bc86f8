#pragma once

#include "entry/configuration.h"
#include "entry/item_fn.h"
#include "syntax/meta.h"

namespace quarn::entry {

/// The configuration that `args` ask for, or the first fault: a missing `async`, then one in the
/// arguments as they are written, then one in their combination.
syntax::Result<FinalConfig> build_config(Host& host, const ItemFn& input,
                                         std::span<const syntax::Meta> args, bool is_test,
                                         bool multi_thread_available);

}  // namespace quarn::entry
