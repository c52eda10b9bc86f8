#pragma once

#include <cstdint>

#include "syntax/error.h"
#include "tokens/token_tree.h"

namespace quarn::entry {

enum class RuntimeFlavor : std::uint8_t { CurrentThread, MultiThread, Local };

/// What the runtime does when a spawned task panics and nothing handles it.
enum class UnhandledPanic : std::uint8_t { Ignore, ShutdownRuntime };

/// The value of exactly this name, or the message that refuses the name.
template <typename Value>
syntax::Result<Value, std::string_view> from_str(Arena& arena, std::string_view text);
template <>
syntax::Result<RuntimeFlavor, std::string_view> from_str(Arena& arena, std::string_view text);
template <>
syntax::Result<UnhandledPanic, std::string_view> from_str(Arena& arena, std::string_view text);

/// The runtime library's own name for `behavior`.
TokenStream into_tokens(Arena& arena, UnhandledPanic behavior, TokenStream crate_path);

}  // namespace quarn::entry
