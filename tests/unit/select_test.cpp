/*
 * Runs two functions, one that declares an output enum from token trees and one that strips
 * binding modes from a pattern, on source text that a TestHost turns into trees. The host prints
 * the result back, and `spaced` brings the expected text into the same form. Where printed text
 * cannot tell the input itself from an equal copy, the tests look at the kind and origin of the
 * trees instead.
 */
#include <gtest/gtest.h>

#include "lib/front_doors.h"
#include "support/test_host.h"

namespace quarn::testing {
namespace {

/// The declarations, or the message of the panic.
std::string declare(std::string_view input) {
  TestHost host;
  const lib::Outcome outcome = lib::select_priv_declare_output_enum(host, host.input(input));
  // A panic message comes back in the same string as a success would, so one EXPECT_EQ can check
  // either outcome.
  if (!outcome) return std::string(outcome.error());
  // Printing drops spans, so they are checked here: each generated leaf must carry the call site,
  // whatever text the caller compares.
  for (const Leaf& leaf : host.leaves(*outcome)) EXPECT_EQ(leaf.span, Span::call_site());
  return host.print(*outcome);
}

TEST(OutputEnum, HasAVariantForEachTreeOfTheFirstGroup) {
  const std::string three = spaced(
      "pub(super) enum Out<_0, _1, _2> { _0(_0), _1(_1), _2(_2), Disabled, } "
      "pub(super) type Mask = u8;");
  // Each first group holds three trees. In `[a, (b c)] (d)` these are `a`, the comma and the inner
  // group, and `(d)` adds nothing. In the last input they are two colons and one inner group.
  for (const std::string_view input : {"(a b c)", "[a, (b c)] (d)", "«::«a b»»"}) {
    EXPECT_EQ(declare(input), three) << input;
  }
  EXPECT_EQ(declare("{}"),
            spaced("pub(super) enum Out<> { Disabled, } pub(super) type Mask = u8;"));
}

TEST(OutputEnum, HasTheSmallestMaskThatFits) {
  // The rows sit on both sides of each width: 8 branches still fit u8, and the ninth needs u16.
  const std::pair<std::size_t, std::string> rows[] = {
      {8, "u8"}, {9, "u16"}, {16, "u16"}, {17, "u32"}, {32, "u32"}, {33, "u64"}, {64, "u64"}};
  for (const auto& [branches, mask] : rows) {
    // Variants count from 0, so 9 branches must end in `_8 ) , Disabled , }` with the mask u16.
    // This text is spaced by hand because it starts in the middle of the output.
    const std::string end = "_" + std::to_string(branches - 1) +
                            " ) , Disabled , } pub ( super ) type Mask = " + mask + " ;";
    EXPECT_TRUE(declare("(" + repeated("_ ", branches) + ")").ends_with(end)) << branches;
  }
}

TEST(OutputEnum, PanicsOnInputThatItCannotUse) {
  EXPECT_EQ(declare("(" + repeated("_ ", 65) + ")"), "up to 64 branches supported");
  // None of these begins with a group. `a (b)` shows that a later group is not searched for.
  for (const std::string_view input : {"", "a (b)", "\"x\"", "+"}) {
    EXPECT_EQ(declare(input), "unexpected macro input") << input;
  }
}

TEST(CleanPattern, RemovesBindingModesAndNothingElse) {
  // `ref` and `mut` go where they belong to a binding or follow a pattern's `&`. They stay inside
  // attributes, macro arguments, const blocks, types and guard expressions, and `r#ref` is a plain
  // name.
  const std::pair<std::string_view, std::string_view> rows[] = {
      {"Some(ref mut x)", "Some(x)"},
      {"&mut &&mut (mut a, (ref b), ..)", "&&&(a, (b), ..)"},
      {"ref x @ [ref a, ref r#ref @ .., mut b,]", "x @ [a, r#ref @ .., b,]"},
      {"S { #[a(mut)] ref mut a, b: mut c, 0: | A(ref d) | B(ref d), #[e] .. }",
       "S { #[a(mut)] a, b: c, 0: | A(d) | B(d), #[e] .. }"},
      {"(ref a, -1, 1.., ..=-2.0, 'a'...'z', A::B..<C>::D, b\"e\", true, _, Self, ::f)",
       "(a, -1, 1.., ..=-2.0, 'a'...'z', A::B..<C>::D, b\"e\", true, _, Self, ::f)"},
      {"A::<&mut T>::B(ref x)", "A::<&mut T>::B(x)"},
      {"<&mut T as A<(&mut U,)>>::B { mut x }", "<&mut T as A<(&mut U,)>>::B { x }"},
      {"(m!(ref a), const { &mut 1 }..=2, box ref b, mut c)",
       "(m!(ref a), const { &mut 1 }..=2, box ref b, c)"},
      {"(ref x if f(&mut y), mut z)", "(x if f(&mut y), z)"},
      {"[ref x if let ref y = &mut z && |mut a, b| a, mut c]",
       "[x if let ref y = &mut z && |mut a, b| a, c]"},
      {"ref x: &mut u8", "x: &mut u8"},
      {"««a::B»(«ref x», «-1»..=«2», «C(ref y) | D(ref y)»)»",
       "««a::B»(«x», «-1»..=«2», «C(y) | D(y)»)»"},
  };
  for (const auto& [pattern, cleaned] : rows) {
    TestHost host;
    EXPECT_EQ(host.print(*lib::select_priv_clean_pattern(host, host.input(pattern))),
              spaced(cleaned));
  }
}

TEST(CleanPattern, GivesBackTheInputItselfIfThereIsNothingToDo) {
  // Some rows have nothing to remove, others cannot be read as one whole pattern. The change is
  // all or nothing: in `(ref a, 1..=)` the first `ref` could go, but the open range after it keeps
  // the whole input as it was. An alternation at the top level is also left alone, though one
  // inside a group is cleaned.
  const std::string_view rows[] = {
      "",
      "+ +",
      "None",
      "«Some(x @ 1..=2)»",
      "ref a,",
      "ref a b",
      "Some(ref a b)",
      "ref a::B",
      "ref mut",
      "Ok(ref v) | Err(ref v)",
      "«Ok(ref v) | Err(ref v)»",
      "| ref a",
      "ref a if b",
      "(ref a: u8)",
      "(ref a || b)",
      "(ref a, 1..=)",
      "S { ref a: b }",
      "S { .., ref a }",
      "A<T>(ref a)",
  };
  for (const std::string_view pattern : rows) {
    TestHost host;
    const TokenTree input = host.input(pattern);
    const TokenStream output = *lib::select_priv_clean_pattern(host, input);
    ASSERT_EQ(output.size(), 1) << pattern;
    // The kind and the shared origin show that the input's own tree was handed back and not a copy
    // that prints alike.
    EXPECT_EQ(output[0].kind, TokenKind::Untouched) << pattern;
    EXPECT_EQ(output[0].origin, input.origin) << pattern;
  }
}

TEST(CleanPattern, RebuildsOnlyTheGroupsThatChange) {
  TestHost host;
  const TokenStream output = *lib::select_priv_clean_pattern(host, host.input("(ref a, [b])"));
  ASSERT_EQ(host.print(output), spaced("(a, [b])"));
  // The outer group lost a `ref`, so it is new and has no origin. Its remaining children, `[b]`
  // among them, still point at the trees they came from.
  EXPECT_FALSE(output[0].origin);
  for (const TokenTree& kept : output[0].children) EXPECT_TRUE(kept.origin);
}

}  // namespace
}  // namespace quarn::testing
