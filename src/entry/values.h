#pragma once

#include "syntax/error.h"
#include "syntax/lit.h"
#include "tokens/host.h"

namespace quarn::entry {

// Each reads the literal behind `key =`, or refuses it with an error there that names the key.

syntax::Result<bool> parse_bool(Host& host, const syntax::Lit& lit, std::string_view key);
syntax::Result<std::string_view> parse_string(Host& host, const syntax::Lit& lit,
                                              std::string_view key);
syntax::Result<std::size_t> parse_int(Host& host, const syntax::Lit& lit, std::string_view key);

/// The tokens of the path that a string holds, all at the string's span.
syntax::Result<TokenStream> parse_path(Host& host, const syntax::Lit& lit, std::string_view key);

}  // namespace quarn::entry
