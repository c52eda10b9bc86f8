/*
 * Carries both macros from input to output. `main` and `test` differ only in a flag for `expand`,
 * which parses the function, has `examine` work out the configuration and lets `parse_knobs` write
 * the new function. `examine` stops at the first error: the check that belongs to the macro, then
 * the syntax of the arguments, then `build_config`.
 */
#include "entry/entry.h"

#include "entry/arguments.h"
#include "entry/checks.h"
#include "entry/expansion.h"
#include "entry/item_fn.h"
#include "syntax/meta.h"
#include "tokens/edit.h"
#include "tokens/quote.h"

namespace quarn::entry {
namespace {

using syntax::Error;

// Replaces the whole configuration, not just the faulty option. Even a valid `crate` is dropped,
// and the path falls back to `quarn`.
constexpr FinalConfig FALLBACK_CONFIG{.flavor = RuntimeFlavor::CurrentThread};

TokenStream token_stream_with_error(Arena& arena, TokenStream tokens, const Error& error) {
  return quote(arena, Span::call_site(), "$ $", tokens, error.to_compile_error(arena));
}

// Only a function named `main` is refused. Under any other name, parameters are let through.
std::optional<Error> refuse_main_parameters(Host& host, const ItemFn& function) {
  const TokenTree& name = *function.signature.name;
  if (name.text != "main" || !function.signature.has_parameters(host)) return std::nullopt;
  return Error(name.span, "the main function cannot accept arguments");
}

// The expansion adds a test attribute of its own, so one already on the function would make two.
// Inner attributes are searched as well as outer ones.
std::optional<Error> refuse_second_test_attribute(Host& host, const ItemFn& function) {
  for (const syntax::Attribute& attribute : function.attrs(host.arena())) {
    if (!is_test_attribute(host, attribute)) continue;
    return Error(attribute.extent(),
                 "second test attribute is supplied, "
                 "consider removing or changing the order of your test attributes");
  }
  return std::nullopt;
}

syntax::Result<FinalConfig> examine(Host& host, const TokenTree& args, const ItemFn& function,
                                    bool is_test, bool multi_thread_available) {
  // The two checks share a signature, so one pointer can choose between them. It runs before the
  // arguments are parsed, and its error therefore hides theirs.
  const auto refuse = is_test ? refuse_second_test_attribute : refuse_main_parameters;
  if (const auto error = refuse(host, function)) return *error;
  const auto list = syntax::parse(host, args, syntax::meta_list);
  if (!list) return list.error();
  return build_config(host, function, *list, is_test, multi_thread_available);
}

TokenStream expand(Host& host, const TokenTree& args, const TokenTree& item, bool is_test,
                   bool multi_thread_available) {
  Arena& arena = host.arena();
  const auto function = syntax::parse(host, item, ItemFn::parse);
  if (!function) return token_stream_with_error(arena, untouched(arena, item), function.error());

  const auto config = examine(host, args, *function, is_test, multi_thread_available);
  if (config) return parse_knobs(arena, *function, is_test, *config);
  return token_stream_with_error(arena, parse_knobs(arena, *function, is_test, FALLBACK_CONFIG),
                                 config.error());
}

}  // namespace

TokenStream main(Host& host, const TokenTree& args, const TokenTree& item,
                 bool multi_thread_available) {
  return expand(host, args, item, /*is_test=*/false, multi_thread_available);
}

TokenStream test(Host& host, const TokenTree& args, const TokenTree& item,
                 bool multi_thread_available) {
  return expand(host, args, item, /*is_test=*/true, multi_thread_available);
}

}  // namespace quarn::entry
