/*
 * Writes the function that replaces the annotated one. `parse_knobs` finds the crate path and the
 * span of the last statement, then joins two pieces: a setup that binds the async body to `body`,
 * and a block that builds the runtime and returns `block_on(body)`. The spans matter as much as
 * the tokens, since they decide where errors appear and how names resolve.
 */
#include "entry/expansion.h"

#include "entry/checks.h"
#include "tokens/quote.h"
#include "tokens/text.h"

namespace quarn::entry {
namespace {

constexpr Span CALL_SITE = Span::call_site();

/// The code that yields the function's result is placed on its last statement, so that is where
/// the compiler reports a result of the wrong type.
Extent tail_extent(const Body& body) {
  const TokenStream last = body.last_statement();
  // An empty body has no statement to point at.
  if (last.empty()) return {CALL_SITE, CALL_SITE};
  return {last.front().span, last.back().span};
}

// `Builder::new_multi_thread().worker_threads(4usize)`
TokenStream builder_chain(Arena& arena, const FinalConfig& config, TokenStream crate_path,
                          Span span) {
  // Each step wraps the chain so far as its first `$`. `Local` starts as a current-thread builder
  // too, and differs only in the build call that `runtime_block` picks.
  TokenStream chain = config.flavor == RuntimeFlavor::MultiThread
                          ? quote(arena, span, "Builder::new_multi_thread()")
                          : quote(arena, span, "Builder::new_current_thread()");
  if (config.worker_threads) {
    const std::string_view count =
        format(arena, "{}usize", {decimal(arena, *config.worker_threads)});
    chain = quote(arena, span, "$.worker_threads($)", chain, TokenTree::literal(count, CALL_SITE));
  }
  // Presence is what counts, so `start_paused = false` is written out as `.start_paused(false)`.
  if (config.start_paused) {
    const std::string_view paused = *config.start_paused ? "true" : "false";
    chain = quote(arena, span, "$.start_paused($)", chain, TokenTree::ident(paused, CALL_SITE));
  }
  if (config.unhandled_panic) {
    const TokenStream behavior = into_tokens(arena, *config.unhandled_panic, crate_path);
    chain = quote(arena, span, "$.unhandled_panic($)", chain, behavior);
  }
  if (config.name) {
    chain = quote(arena, span, "$.name($)", chain, TokenTree::string(*config.name, CALL_SITE));
  }
  return chain;
}

TokenStream runtime_block(Arena& arena, const FinalConfig& config, TokenStream crate_path,
                          Extent tail) {
  // Names resolve as at the call site, while errors are shown at the tail. The import sits inside
  // the block, so `Builder` isn't in scope for the user's body, which is set up before it.
  const TokenStream builder_import =
      quote(arena, CALL_SITE.located_at(tail.start), "use $::runtime::Builder;", crate_path);
  const TokenStream build_call = config.flavor == RuntimeFlavor::Local
                                     ? quote(arena, tail.start, "build_local(Default::default())")
                                     : quote(arena, tail.start, "build()");
  // The five `$` take, in order, the import, the builder chain, the build call, the message and
  // `body`. That last identifier has the call-site span, like the `let body` of the setup: with
  // the tail's span, it might not resolve to that variable if the statement came from another
  // macro.
  return quote(arena, tail.end, R"(
      #[allow(
          clippy::expect_used,
          clippy::diverging_sub_expression,
          clippy::needless_return,
          clippy::unwrap_in_result
      )]
      {
          $
          return $.enable_all().$.expect($).block_on($);
      })",
               builder_import, builder_chain(arena, config, crate_path, tail.start), build_call,
               TokenTree::string("Failed building the Runtime", tail.end),
               TokenTree::ident("body", CALL_SITE));
}

TokenStream output_type(Arena& arena, const syntax::Signature& signature) {
  return signature.output ? signature.output->tokens : quote(arena, CALL_SITE, "()");
}

/// Asserts, in a branch that never runs, that the body yields the declared type.
TokenStream type_check(Arena& arena, const syntax::Signature& signature) {
  // Neither `!` nor `impl Trait` may be written in a `let`.
  if (const auto& output = signature.output) {
    // Without a check, the caller's block shrinks to `{ body }`.
    if (output->type.kind == syntax::Type::Kind::Never) return {};
    if (contains_impl_trait(output->type)) return {};
  }
  return quote(arena, CALL_SITE,
               "if false { let _: &dyn ::core::future::Future<Output = $> = &body; }",
               output_type(arena, signature));
}

// The check borrows the first `body`, and the block then hands the same future on with its
// concrete type.
TokenStream main_body_setup(Arena& arena, const ItemFn& item) {
  return quote(arena, CALL_SITE, "let body = async $; let body = { $ body };",
               item.body().to_tokens(arena), type_check(arena, item.signature));
}

/// Erasing the body's type lets all tests with one output type share one `block_on`.
TokenStream test_body_setup(Arena& arena, const ItemFn& item, TokenStream crate_path) {
  // `pin!` keeps the future in this function's frame, so that a pinned reference to it can be
  // turned into the `dyn` type. That type names the output, so `type_check` isn't needed.
  return quote(arena, CALL_SITE, R"(
      let body = async $;
      $::pin!(body);
      let body: ::core::pin::Pin<&mut dyn ::core::future::Future<Output = $>> = body;)",
               item.body().to_tokens(arena), crate_path, output_type(arena, item.signature));
}

}  // namespace

TokenStream parse_knobs(Arena& arena, const ItemFn& item, bool is_test, const FinalConfig& config) {
  const Extent tail = tail_extent(item.body());
  // A path given by `crate` is used with the spans it came with. Only the default is placed at the
  // tail.
  const TokenStream crate_path = config.crate_name
                                     ? *config.crate_name
                                     : quote(arena, CALL_SITE.located_at(tail.start), "quarn");
  // The full path from `::core` keeps another `test` in the user's scope from being picked.
  const TokenStream header = quote(arena, CALL_SITE, is_test ? "#[::core::prelude::v1::test]" : "");
  const TokenStream body_setup =
      is_test ? test_body_setup(arena, item, crate_path) : main_body_setup(arena, item);
  return item.into_tokens(arena, header, body_setup,
                          runtime_block(arena, config, crate_path, tail));
}

}  // namespace quarn::entry
