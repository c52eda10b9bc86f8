#pragma once

#include "tokens/host.h"
#include "tokens/token_tree.h"

namespace quarn::entry {

// Neither fails. An item that is no function comes back as it came, and a function that is refused
// is expanded all the same, so that its users still compile. One error follows in either case.

TokenStream main(Host& host, const TokenTree& args, const TokenTree& item,
                 bool multi_thread_available);

TokenStream test(Host& host, const TokenTree& args, const TokenTree& item,
                 bool multi_thread_available);

}  // namespace quarn::entry
