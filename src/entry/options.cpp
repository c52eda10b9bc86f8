/*
 * Maps the names of flavors and panic behaviors to their values, and a panic behavior back to Rust
 * code. Each `from_str` searches a table for an exact match and otherwise returns a message as its
 * error, to which the caller adds the place.
 */
#include "entry/options.h"

#include "tokens/quote.h"
#include "tokens/text.h"

namespace quarn::entry {
namespace {

// Pairs a name with a value or, for names that are refused, with the message to show.
template <typename Value>
struct Named {
  std::string_view name;
  Value value;
};

// The error text in `from_str` repeats these names by hand, so a new flavor has to be added there
// too.
constexpr Named<RuntimeFlavor> FLAVORS[] = {
    {"current_thread", RuntimeFlavor::CurrentThread},
    {"multi_thread", RuntimeFlavor::MultiThread},
    {"local", RuntimeFlavor::Local},
};

constexpr Named<std::string_view> MISNAMED_FLAVORS[] = {
    {"single_thread", "The single threaded runtime flavor is called `current_thread`."},
    {"basic_scheduler",
     "The `basic_scheduler` runtime flavor has been renamed to `current_thread`."},
    {"threaded_scheduler",
     "The `threaded_scheduler` runtime flavor has been renamed to `multi_thread`."},
};

constexpr Named<UnhandledPanic> PANIC_BEHAVIORS[] = {
    {"ignore", UnhandledPanic::Ignore},
    {"shutdown_runtime", UnhandledPanic::ShutdownRuntime},
};

}  // namespace

template <>
syntax::Result<RuntimeFlavor, std::string_view> from_str(Arena& arena, std::string_view text) {
  // The type of what is returned decides the outcome: a flavor is a success, while a
  // `string_view`, be it a hint or the general message, is an error.
  for (const auto& [name, flavor] : FLAVORS) {
    if (text == name) return flavor;
  }
  for (const auto& [name, hint] : MISNAMED_FLAVORS) {
    if (text == name) return hint;
  }
  return format(arena,
                "No such runtime flavor `{}`. "
                "The runtime flavors are `current_thread`, `local`, and `multi_thread`.",
                {text});
}

template <>
syntax::Result<UnhandledPanic, std::string_view> from_str(Arena& arena, std::string_view text) {
  for (const auto& [name, behavior] : PANIC_BEHAVIORS) {
    if (text == name) return behavior;
  }
  return format(arena,
                "No such unhandled panic behavior `{}`. "
                "The unhandled panic behaviors are `ignore` and `shutdown_runtime`.",
                {text});
}

// The path starts at `crate_path`, so it also holds when the crate goes by another name. With
// `quarn` and `Ignore` it is `quarn::runtime::UnhandledPanic::Ignore`.
TokenStream into_tokens(Arena& arena, UnhandledPanic behavior, TokenStream crate_path) {
  return quote(arena, Span::call_site(),
               behavior == UnhandledPanic::Ignore ? "$::runtime::UnhandledPanic::Ignore"
                                                  : "$::runtime::UnhandledPanic::ShutdownRuntime",
               crate_path);
}

}  // namespace quarn::entry
