/*
 * Compiles small sources that misuse the macros and checks the errors that come back. Where a
 * source carries marks, they are taken out before compiling and their byte offsets become the
 * range that the one error must cover. The other tests search for the place themselves, or look
 * only at the number of errors and the start of the message.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "compiler/toolchain.h"
#include "support/test_host.h"

namespace quarn::testing {
namespace {

/// Removes `sign` from `source`, and tells where it stood.
std::size_t take_mark(std::string& source, std::string_view sign) {
  // A missing sign gives `npos`, and `erase` then throws.
  const std::size_t at = source.find(sign);
  source.erase(at, sign.size());
  return at;
}

/// Checks that rustc has one error for `source`, and that it covers the text between `⟦` and `⟧`.
Checked expect_one_error(std::string source, const std::string& message) {
  SCOPED_TRACE(source.substr(0, 200));
  // The order matters: with `⟦` still in the source, `end` would be three bytes too large.
  const std::size_t start = take_mark(source, "⟦");
  const std::size_t end = take_mark(source, "⟧");
  Checked checked = check(source);
  EXPECT_EQ(checked.errors, std::vector{Diagnostic({message, start, end})});
  return checked;
}

TEST(Diagnostics, PointAtTheirCauseAndLeaveTheItemUsable) {
  // `user` calls `f` as a plain function that returns `u8`. If the macro reported its error but
  // dropped `f` or left it `async`, a second error would fail the row.
  const std::string f = " async fn f() -> u8 { 1 } pub fn user() -> u8 { f() }";
  const std::string bad_path = "Failed to parse value of `crate` as path: ";
  // In the first row `Unknown` is declared nowhere in the source, so the struct has to vanish for
  // the error to stay alone. The Greek row needs full Unicode lower-casing: a final `Σ` becomes
  // `ς`, and `İ` becomes an `i` with a combining dot. In the `macro_rules!` row the `0` arrives
  // through a fragment and must still be reported where the caller wrote it.
  const std::pair<std::string, std::string> rows[] = {
      {"⟦#[quarn::main_fail(a)]⟧ struct Gone(Unknown);",
       "The #[quarn::main] macro requires rt or rt-multi-thread."},
      {"⟦#[quarn::test_fail]⟧ async fn f() {}",
       "The #[quarn::test] macro requires rt or rt-multi-thread."},
      {"⟦#[quarn::main_rt]⟧" + f,
       "The default runtime flavor is `multi_thread`, but the `rt-multi-thread` feature is "
       "disabled."},
      {"⟦#[quarn::test_rt(flavor = \"multi_thread\")]⟧ async fn f() {}",
       "The runtime flavor `multi_thread` requires the `rt-multi-thread` feature."},
      {"#[quarn::main(worker_threads = ⟦0⟧)]" + f, "`worker_threads` may not be 0."},
      {"#[quarn::main(name = ⟦g::<A, B>(1)⟧, x)]" + f, "Must be a literal"},
      {"#[quarn::main(name = 1 as (&⟦)⟧)]" + f, "unexpected end of input, expected a type"},
      {"#[quarn::main(⟦ΟΔΟΣ_İ = 1⟧)]" + f,
       "Unknown attribute οδος_i̇ is specified; expected one of: `flavor`, `worker_threads`, "
       "`start_paused`, `crate`, `unhandled_panic`, `name`."},
      {R"(#[quarn::main(crate = ⟦"a € b"⟧)])" + f, bad_path + R"(\"a € b\")"},
      {R"(#[quarn::main(crate = ⟦"ⓐ"⟧)])" + f, bad_path + R"(\"ⓐ\")"},
      {R"(#[quarn::main(crate = ⟦r#"a<c"">"#⟧)])" + f, bad_path + R"(\"a<c\"\">\")"},
      {R"(#[quarn::main(crate = ⟦"r#self"⟧)])" + f, bad_path + R"(\"r#self\")"},
      {R"(#[quarn::main(crate = ⟦"{}\0\"\\"⟧)])" + f, bad_path + R"(\"{}\u0000\"\\\")"},
      {"#[quarn::main] pub ⟦struct⟧ S; pub fn user() -> S { S }", "expected `fn`"},
      {"#[quarn::main] ⟦fn⟧ f() {} pub fn user() { f() }",
       "the `async` keyword is missing from the function declaration"},
      {"#[quarn::test] ⟦#[test]⟧ async fn f() {}",
       "second test attribute is supplied, consider removing or changing the order of your test "
       "attributes"},
      {"macro_rules! m { ($n:literal) => { #[quarn::main(worker_threads = $n,)]" + f +
           "} } m!(⟦0⟧);",
       "`worker_threads` may not be 0."},
      {"#[quarn::main] pub async fn f() -> u8 { let a: u8 = ⟦\"one\"⟧; a }", "mismatched types"},
  };
  for (const auto& [source, message] : rows) expect_one_error(source, message);
}

TEST(Diagnostics, AResultOfTheWrongTypeIsReportedAtTheLastStatement) {
  const std::string source = "#[quarn::main] pub async fn f() -> u8 { let a = 1; a == 2 }";
  const std::size_t start = source.find("a == 2");
  const Checked checked = check(source);
  const Diagnostic expected{"mismatched types", start, start + 6};
  // Counts one error instead of comparing the list, so other errors may accompany it, but not a
  // duplicate.
  EXPECT_EQ(std::count(checked.errors.begin(), checked.errors.end(), expected), 1)
      << checked.output;
}

TEST(Diagnostics, AShadowedRuntimeIsReportedAtTheLastStatementAsTheMacrosDoing) {
  // The empty module `quarn` shadows the crate of that name, while the leading `::` still reaches
  // the macro.
  const std::string source = "mod quarn {} #[::quarn::main] pub async fn f() -> u8 { f(); 42 }";
  const Checked checked = check(source);
  // Has to end the test on failure, since `errors[0]` is read next.
  ASSERT_EQ(checked.errors.size(), 1) << checked.output;
  // The message itself differs between toolchains.
  EXPECT_EQ(checked.errors[0].start, source.find("42"));
  EXPECT_NE(checked.output.find("originates in the attribute macro"), std::string::npos)
      << checked.output;
}

TEST(Diagnostics, TheEnumMacroRefusesByPanicking) {
  // The first row has 65 branches, one more than the message allows. The second has no
  // parentheses.
  const std::pair<std::string, std::string> rows[] = {
      {"(" + repeated("_ ", 65) + ")", "up to 64 branches supported"},
      {"a", "unexpected macro input"},
  };
  for (const auto& [input, message] : rows) {
    const Checked checked = expect_one_error(
        "⟦quarn::select_priv_declare_output_enum! { " + input + " }⟧", "proc macro panicked");
    // The error itself says only that the macro panicked, so the panic's own text is sought in the
    // output.
    EXPECT_NE(checked.output.find("\"message: " + message + '"'), std::string::npos);
  }
}

TEST(Diagnostics, BottomlessInputIsOneOrdinaryError) {
  // Signs such as `<` and `-` are no brackets to the lexer, so those rows are flat token lists
  // that nest only when read as types or expressions. The last row has 1000 braces, fewer than
  // `MAX_DEPTH`, and must be refused all the same.
  const std::pair<std::string, std::string> rows[] = {
      {"a = " + repeated("< ", 200'000), "nested too deeply"},
      {"a = b as " + repeated("C<D: ", 200'000), "nested too deeply"},
      {"a = " + repeated("return ", 200'000), "nested too deeply"},
      {"crate = \"" + repeated("a<", 200'000) + '"', "Failed to parse value of `crate` as path"},
      {"crate = \"" + repeated("(", 200'000) + '"', "Failed to parse value of `crate` as path"},
      {"crate = \"a::<{" + repeated("- ", 200'000) + "1}>\"",
       "Failed to parse value of `crate` as path"},
      {"crate = \"a::<" + repeated("{", 1000) + repeated("}", 1000) + ">\"",
       "Failed to parse value of `crate` as path"},
  };
  for (const auto& [args, message] : rows) {
    const Checked checked = check("#[quarn::test(" + args + ")] pub async fn f() {}");
    ASSERT_EQ(checked.errors.size(), 1) << args.substr(0, 20);
    // Only the beginning is compared, because the path message goes on with the huge value.
    EXPECT_TRUE(checked.errors[0].message.starts_with(message)) << checked.errors[0];
  }
}

}  // namespace
}  // namespace quarn::testing
