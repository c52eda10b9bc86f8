#pragma once

#include "syntax/error.h"
#include "tokens/host.h"
#include "tokens/token_tree.h"

namespace quarn::lib {

/// What replaces an invocation, or the message with which the macro panics.
using Outcome = syntax::Result<TokenStream, std::string_view>;

using AttributeMacro = Outcome (*)(Host&, const TokenTree& args, const TokenTree& item);
using FunctionLikeMacro = Outcome (*)(Host&, const TokenTree& input);

// The eight macros. `lib.rs` documents them.

Outcome main(Host& host, const TokenTree& args, const TokenTree& item);
Outcome main_rt(Host& host, const TokenTree& args, const TokenTree& item);
Outcome test(Host& host, const TokenTree& args, const TokenTree& item);
Outcome test_rt(Host& host, const TokenTree& args, const TokenTree& item);
Outcome main_fail(Host& host, const TokenTree& args, const TokenTree& item);
Outcome test_fail(Host& host, const TokenTree& args, const TokenTree& item);
Outcome select_priv_declare_output_enum(Host& host, const TokenTree& input);
Outcome select_priv_clean_pattern(Host& host, const TokenTree& input);

}  // namespace quarn::lib
