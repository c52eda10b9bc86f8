//! The macros of the `quarn` asynchronous runtime: [`macro@main`], [`macro@test`], and the helpers
//! of its `select!`.
//!
//! `quarn` re-exports them, so they are written `#[quarn::main]` and `#[quarn::test]`.

#![warn(missing_docs)]
// The examples are about `fn main`.
#![allow(clippy::needless_doctest_main)]

#[path = "../bridge/mod.rs"]
mod bridge;

use bridge::{expand, Compiler};
use proc_macro::TokenStream;

// Defined in `exports.cpp`.
extern "C" {
    fn quarn_main(compiler: &Compiler);
    fn quarn_main_rt(compiler: &Compiler);
    fn quarn_test(compiler: &Compiler);
    fn quarn_test_rt(compiler: &Compiler);
    fn quarn_main_fail(compiler: &Compiler);
    fn quarn_test_fail(compiler: &Compiler);
    fn quarn_select_priv_declare_output_enum(compiler: &Compiler);
    fn quarn_select_priv_clean_pattern(compiler: &Compiler);
}

/// Runs an `async fn` on a runtime of its own.
///
/// The function loses its `async`. Each call of it builds a runtime, blocks until the body is done,
/// and returns the body's result.
///
/// ```
/// #[quarn::main]
/// async fn main() -> Result<(), std::num::ParseIntError> {
///     let answer: u32 = async { "42".parse() }.await?;
///     assert_eq!(answer, 42);
///     Ok(())
/// }
/// ```
///
/// Any function will do, and any but `main` may take parameters.
///
/// # Arguments
///
/// Each is written `key = value`, at most once.
///
/// | key | value | flavors |
/// |---|---|---|
/// | `flavor` | `"multi_thread"` (the default), `"current_thread"` or `"local"` | |
/// | `worker_threads` | how many workers to start, 1 or more | `multi_thread` |
/// | `start_paused` | `true` to start with the clock stopped, or `false` | `current_thread`, `local` |
/// | `unhandled_panic` | what a panic in a spawned task leads to: `"ignore"` or `"shutdown_runtime"` | `current_thread`, `local` |
/// | `name` | the runtime's name, a string | all |
/// | `crate` | a string with the path of the runtime library, if that is not `quarn` | all |
///
/// `multi_thread` runs tasks on worker threads, and needs the runtime's `rt-multi-thread` feature.
/// `current_thread` runs them on the calling thread. `local` does so too, and also takes locally
/// spawned tasks.
///
/// ```
/// #[quarn::main(worker_threads = 4, name = "server")]
/// async fn serve(port: u16) -> u16 {
///     port
/// }
///
/// #[quarn::main(flavor = "local", start_paused = true, unhandled_panic = "shutdown_runtime")]
/// async fn simulate() {}
///
/// assert_eq!(serve(8080), 8080);
/// simulate();
/// ```
///
/// With the runtime library under another name:
///
/// ```
/// use quarn as rt;
///
/// #[rt::main(crate = "rt")]
/// async fn main() {}
/// ```
///
/// # Expansion
///
/// Apart from a check of the body's type, `#[quarn::main(worker_threads = 4)]` makes this of
/// `async fn main() { println!("hello"); }`:
///
/// ```
/// fn main() {
///     let body = async { println!("hello"); };
///     return quarn::runtime::Builder::new_multi_thread()
///         .worker_threads(4)
///         .enable_all()
///         .build()
///         .expect("Failed building the Runtime")
///         .block_on(body);
/// }
/// ```
#[proc_macro_attribute]
pub fn main(args: TokenStream, item: TokenStream) -> TokenStream {
    expand(quarn_main, vec![args, item])
}

/// [`macro@main`] for a runtime built without its `rt-multi-thread` feature.
///
/// It takes the same arguments, but refuses the `multi_thread` flavor. As that is the default,
/// `flavor` must be given.
///
/// ```
/// #[quarn::main_rt(flavor = "current_thread")]
/// async fn main() {}
/// ```
#[proc_macro_attribute]
pub fn main_rt(args: TokenStream, item: TokenStream) -> TokenStream {
    expand(quarn_main_rt, vec![args, item])
}

/// Makes an `async fn` a test, which runs on a runtime of its own.
///
/// It stands in place of `#[test]`. `#[should_panic]`, `#[ignore]` and a returned `Result` work as
/// on any test.
///
/// ```test_harness
/// #[quarn::test]
/// async fn adds() {
///     assert_eq!(async { 1 + 1 }.await, 2);
/// }
/// ```
///
/// # Arguments
///
/// Those of [`macro@main`], with another default flavor.
///
/// | key | value | flavors |
/// |---|---|---|
/// | `flavor` | `"current_thread"` (the default), `"multi_thread"` or `"local"` | |
/// | `worker_threads` | how many workers to start, 1 or more | `multi_thread` |
/// | `start_paused` | `true` to start with the clock stopped, or `false` | `current_thread`, `local` |
/// | `unhandled_panic` | what a panic in a spawned task leads to: `"ignore"` or `"shutdown_runtime"` | `current_thread`, `local` |
/// | `name` | the runtime's name, a string | all |
/// | `crate` | a string with the path of the runtime library, if that is not `quarn` | all |
///
/// ```test_harness
/// #[quarn::test(flavor = "multi_thread", worker_threads = 2)]
/// async fn on_two_workers() {}
///
/// #[quarn::test(start_paused = true)]
/// async fn without_waiting() {}
/// ```
///
/// # Expansion
///
/// The first example becomes, in essence:
///
/// ```test_harness
/// #[test]
/// fn adds() {
///     let body = async { assert_eq!(async { 1 + 1 }.await, 2); };
///     quarn::pin!(body);
///     return quarn::runtime::Builder::new_current_thread()
///         .enable_all()
///         .build()
///         .expect("Failed building the Runtime")
///         .block_on(body);
/// }
/// ```
#[proc_macro_attribute]
pub fn test(args: TokenStream, item: TokenStream) -> TokenStream {
    expand(quarn_test, vec![args, item])
}

/// [`macro@test`] for a runtime built without its `rt-multi-thread` feature.
///
/// It takes the same arguments, but refuses the `multi_thread` flavor.
///
/// ```test_harness
/// #[quarn::test_rt]
/// async fn runs() {}
/// ```
#[proc_macro_attribute]
pub fn test_rt(args: TokenStream, item: TokenStream) -> TokenStream {
    expand(quarn_test_rt, vec![args, item])
}

/// [`macro@main`] for a runtime built with neither `rt` nor `rt-multi-thread`: an error that asks
/// for one of them.
///
/// ```compile_fail
/// #[quarn::main_fail]
/// async fn run() {}
/// ```
#[proc_macro_attribute]
pub fn main_fail(args: TokenStream, item: TokenStream) -> TokenStream {
    expand(quarn_main_fail, vec![args, item])
}

/// [`macro@test`] for a runtime built with neither `rt` nor `rt-multi-thread`: an error that asks
/// for one of them.
///
/// ```compile_fail
/// #[quarn::test_fail]
/// async fn runs() {}
/// ```
#[proc_macro_attribute]
pub fn test_fail(args: TokenStream, item: TokenStream) -> TokenStream {
    expand(quarn_test_fail, vec![args, item])
}

/// Implementation detail of the `select!` macro. This macro is **not** intended
/// to be used as part of the public API and is permitted to change.
#[proc_macro]
pub fn select_priv_declare_output_enum(input: TokenStream) -> TokenStream {
    expand(quarn_select_priv_declare_output_enum, vec![input])
}

/// Implementation detail of the `select!` macro. This macro is **not** intended
/// to be used as part of the public API and is permitted to change.
#[proc_macro]
pub fn select_priv_clean_pattern(input: TokenStream) -> TokenStream {
    expand(quarn_select_priv_clean_pattern, vec![input])
}
