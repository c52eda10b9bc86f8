/*
 * Forwards the macros to the entry and select code, and settles what differs between variants of
 * one macro. The `_rt` doors run the same code as their plain twins but pass false for the
 * multi-thread runtime, and the `_fail` doors expand to an error whatever they are given.
 */
#include "lib/front_doors.h"

#include "entry/entry.h"
#include "select/select.h"

namespace quarn::lib {
namespace {

// The error comes back as tokens, so the `Outcome` counts as a success and the user gets a compile
// error, not a macro panic.
TokenStream error_at_call_site(Host& host, std::string_view message) {
  return syntax::Error(Span::call_site(), message).to_compile_error(host.arena());
}

}  // namespace

Outcome main(Host& host, const TokenTree& args, const TokenTree& item) {
  return entry::main(host, args, item, /*multi_thread_available=*/true);
}

Outcome main_rt(Host& host, const TokenTree& args, const TokenTree& item) {
  return entry::main(host, args, item, /*multi_thread_available=*/false);
}

Outcome test(Host& host, const TokenTree& args, const TokenTree& item) {
  return entry::test(host, args, item, /*multi_thread_available=*/true);
}

Outcome test_rt(Host& host, const TokenTree& args, const TokenTree& item) {
  return entry::test(host, args, item, /*multi_thread_available=*/false);
}

// The item is not repeated, so the error alone takes its place.
Outcome main_fail(Host& host, const TokenTree&, const TokenTree&) {
  return error_at_call_site(host, "The #[quarn::main] macro requires rt or rt-multi-thread.");
}

Outcome test_fail(Host& host, const TokenTree&, const TokenTree&) {
  return error_at_call_site(host, "The #[quarn::test] macro requires rt or rt-multi-thread.");
}

Outcome select_priv_declare_output_enum(Host& host, const TokenTree& input) {
  return select::declare_output_enum(host, input);
}

Outcome select_priv_clean_pattern(Host& host, const TokenTree& input) {
  return select::clean_pattern_macro(host, input);
}

}  // namespace quarn::lib
