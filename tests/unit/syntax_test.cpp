/*
 * Feeds token trees to the parsers for signatures, types, patterns and meta lists, and checks both
 * what they accept and how they refuse. Accepted signatures are printed back, and accepted lists
 * are counted. Refusals go through one helper that compares the message and, where the source
 * carries ⟦⟧ marks, the place of the error. The last tests hold the parsers to a nesting depth
 * they must manage and one they must turn down.
 */
#include <gtest/gtest.h>

#include "support/test_host.h"
#include "syntax/meta.h"
#include "syntax/pattern.h"
#include "syntax/signature.h"

namespace quarn::testing {
namespace {

using namespace syntax;

/// The message with which `read` refuses `source`, at its marks. Empty if it takes it whole.
template <typename Node>
std::string refusal(std::string_view source, Node (*read)(Cursor&)) {
  TestHost host;
  const auto node = parse(host, host.input(source), read);
  // The empty string stands for success, which lets the depth test use this helper for accepted
  // input too.
  if (node) return "";
  // A marked start equal to the call site means there is no place to compare, so such a row is
  // judged by its message alone.
  if (host.marked().start != Span::call_site()) {
    EXPECT_EQ(host.place(node.error().extent.start), host.place(host.marked().start)) << source;
  }
  return std::string(node.error().message);
}

TEST(Signature, IsReadWholeAndPrintedAsItCame) {
  // The parameter list may hold any tokens, as the first row shows. Several rows run closing
  // angles into the next operator: in `T: A<B<C>>= D>` the `>>=` has to serve as two closing
  // angles and the `=` of a default.
  const std::string_view rows[] = {
      R"(const unsafe extern "C" fn r#fn(anything at all))",
      "extern fn gen<>() where",
      "fn f() -> super::super::T",
      "fn f<'a, 'b: 'a + 'static, #[cfg(x)] T: ?Sized + 'a + (Copy) +, U: = u8,>()",
      "fn f<const N: usize = 3, const M: i8 = -1, const K: usize = { N + 1 }, T: A<B<C>>= D>()",
      "fn f<F: for<'a> Fn(&'a u8, u8,) -> &'a dyn A + Send, G: ::a::FnMut::() -> !>()",
      "fn f() -> &&'a mut *const *mut [(u8, (), (_,), [[u8; 2]; N * 2])]",
      "fn f() -> <<A as B<C>>::D as E>::F<<G>::H, 'a, 1, -1, true, 'x', { 1 > 2 }>",
      "fn f() -> impl Iterator<Item<'a> = u8, N = 3, Iter: Send + 'a> + use<'a, T, Self> + 'a",
      "fn f() -> Box<dyn for<'a> Fn(&'a u8) -> Box<dyn A + 'a> + Send + 'static>",
      "fn f() -> Box<'a + A, (A) + Send, A + for<'a> B<'a>, for<'a> B<'a> + A, ?Sized>",
      R"(fn f() -> for<'a> unsafe extern "C" fn(x: &'a u8, ...) -> fn() -> !)",
      "fn f() -> m![u8; 2] where 'a: 'b + 'c, 'd:, for<'e> &'e T: A<B = u8>, [T; 2]:, <T>::A: B,",
      "fn f<T>() where T: AsyncFn(u8) + async Fn() + ~const A + [const] B, T: C<m(..): Send>",
      "«» extern «\"C\"» fn f<«'a», T: «a::B<u8>» + «'a»>() -> &«'a» «dyn A»",
      "fn f() -> A<«Vec<u8>», «dyn A + B», «-1», «{ 1 }», B = «a»> where «T»::A: B",
  };
  for (const std::string_view source : rows) {
    TestHost host;
    const auto read = parse(host, host.input(source), signature);
    // The message is streamed only when the assertion fails, so `error()` is not called on a
    // successful result.
    ASSERT_TRUE(read) << source << ": " << read.error().message;
    // Comparing the whole printed text catches a token that was dropped, added or reordered, which
    // success alone would not show.
    EXPECT_EQ(host.print(read->sync_tokens), spaced(source));
  }
}

TEST(Signature, ParenthesisesAForwardedSumWhereItWouldFallApart) {
  TestHost host;
  const auto read =
      parse(host, host.input("fn f() -> A<&«dyn B + C», fn() -> «impl B + C»>"), signature);
  ASSERT_TRUE(read);
  EXPECT_EQ(host.print(read->output->tokens), spaced("A<&(dyn B + C), fn() -> (impl B + C)>"));
}

TEST(Signature, IsRefusedAtItsFirstWrongToken) {
  // The marks enclose the token at which the error must start. Rows without them give the message
  // only.
  const std::pair<std::string_view, std::string_view> rows[] = {
      {"fn ⟦match⟧()", "expected identifier"},
      {"fn f<T ⟦U⟧>()", "expected `>`"},
      {"fn f ⟦[]⟧", "expected parentheses"},
      {"fn f() -> *⟦u8⟧", "expected `const` or `mut`"},
      {"fn f() -> (u8 ⟦u8⟧)", "unexpected token"},
      {"fn f() -> <A as B> ⟦C⟧", "expected `::`"},
      {"fn f() -> impl ⟦where⟧", "expected a trait"},
      {"fn f() where T ⟦Copy⟧", "expected `:`"},
      {"fn f() ->", "unexpected end of input, expected a type"},
      // No operator is joined across the edge of a fragment.
      {"fn f() -> a⟦:⟧«:b»", "unexpected token"},
      {"fn f() -> «a:»:b", "unexpected token"},
  };
  for (const auto& [source, message] : rows) {
    EXPECT_EQ(refusal(source, signature), message) << source;
  }
}

TEST(Cursor, PlacesTheEndOfAGroupAtItsClosingDelimiter) {
  TestHost host;
  // The `&` lacks its type when the group runs out, so the error has no token to point at and
  // takes the closing parenthesis.
  const auto read = parse(host, host.input("⟦(&)⟧"), type);
  ASSERT_FALSE(read);
  EXPECT_EQ(read.error().extent.start, host.marked().start.close());
}

TEST(Meta, AValueEndsWhereItsExpressionDoes) {
  // Many values contain a comma outside any group, as in `f::<A, B>()` or `|a, b| a`, which must
  // not end the entry. Others, such as `a < b`, contain an angle that must not open a list.
  const std::string_view rows[] = {
      "f::<A, B>()",
      "<A as B<C, D>>::f(1)[2]?.0.1.await.g::<E, F>()",
      "x as M<A, B> as u8 + 1 <= 2",
      "a < b",
      "a >>= b << c && !*d || &mut -e != &raw const f & raw",
      "|a, b| a",
      "|| |#[x] &(a, b): &M<A, B>, c| -> M<A, B> { a }",
      "for<'a> async move |a: &'a u8, _| a | b",
      "if a { b } else if let A { c } | B = d && e { f } else { g }.h()",
      "match a { b => c }",
      "'a: while let [a, b] = c.. { }",
      "for <A>::B | C in 0..=n { }",
      "async move { } + unsafe { } + const { } + loop { } + 'a: { }",
      "S::<A, B> { a } == m![1, 2]",
      "..",
      "a..",
      "_ = ..=b",
      "#[a] return",
      "break 'a |a, b| continue 'a",
      "«a < b» > «-c»",
      "«M<A, B>»::f() + «M<A, B>» { a }",
      "if «S { a }» «{ b }» else { c }",
      "«'a»: loop { }",
  };
  for (const std::string_view value : rows) {
    TestHost host;
    // The second entry is a trap for comparisons: if the `<` of `a < b` were read as an opening
    // angle, the `>` in `c > d` could close it and swallow the comma between the entries.
    const auto list =
        parse(host, host.input("a = " + std::string(value) + ", b = c > d"), meta_list);
    ASSERT_TRUE(list) << value << ": " << list.error().message;
    // A value cut short or read too far would change the count or fail the parse.
    EXPECT_EQ(list->size(), 2) << value;
    EXPECT_FALSE(list->front().literal) << value;
  }
}

TEST(Meta, AListIsRefusedAtItsFirstWrongToken) {
  // `a ⟦==⟧ 1` shows that `==` is not split into the `=` of an entry and a stray second one.
  const std::pair<std::string_view, std::string_view> rows[] = {
      {"a, ⟦,⟧ b", "expected identifier"},
      {"⟦\"a\"⟧", "expected identifier"},
      {"a = 1 ⟦b⟧", "unexpected token"},
      {"a ⟦==⟧ 1", "unexpected token"},
      {"a = ⟦,⟧", "expected an expression"},
      {"a = 1 +", "unexpected end of input, expected an expression"},
      {"a = if b ⟦,⟧", "expected curly braces"},
  };
  for (const auto& [source, message] : rows) {
    EXPECT_EQ(refusal(source, meta_list), message) << source;
  }
}

TEST(Depth, AThousandLevelsAreReadAndTheBottomlessRefused) {
  // Each row nests one construct. The `before` text puts the parser where that construct is
  // expected: `x as ` leads into a type, for instance.
  const struct {
    std::string before, open, innermost, close;
  } rows[] = {
      {"a = x as ", "A<", "u8", ">"},       {"a = x as ", "Box<dyn Fn() -> ", "u8", ">"},
      {"a = x as ", "impl A<", "u8", ">"},  {"a = x as ", "A<B: ", "u8", ">"},
      {"a = x as ", "for<T: ", "A", "> A"}, {"a = x as ", "&", "u8", ""},
      {"a = ", "< ", "A", ">::B"},          {"a = ", "|b| ", "c", ""},
      {"a = ", "if ", "b", " {}"},          {"a = ", "b.. ", "c", ""},
      {"a = let ", "b @ &", "_ = c", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.open);
    // With `A<` and depth 2 this gives `a = x as A<A<u8>>`.
    const auto nest = [&](std::size_t depth) {
      return row.before + repeated(row.open, depth) + row.innermost + repeated(row.close, depth);
    };
    // The two depths leave room for the exact limit to move between them. The deep case must come
    // back as an ordinary error and not exhaust the stack.
    EXPECT_EQ(refusal(nest(1000), meta_list), "");
    EXPECT_EQ(refusal(nest(20'000), meta_list), "nested too deeply");
  }
}

TEST(Depth, GroupsCountWhetherVisibleOrNot) {
  // `x` is both a type and a pattern, and stays so in parentheses, in brackets or in a group
  // without delimiters. Depth is therefore the one reason for a refusal below.
  for (const Delimiter delimiter : {Delimiter::Parenthesis, Delimiter::Bracket, Delimiter::None}) {
    for (const std::size_t depth : {1000, 100'000}) {
      TestHost host;
      TokenTree group = host.input("x");
      // Each turn wraps the previous tree once more, so the depth is exact and no nested source
      // text is needed.
      for (std::size_t i = 0; i < depth; ++i) group = host.wrap(delimiter, group);
      EXPECT_EQ(static_cast<bool>(parse(host, group, type)), depth == 1000);
      EXPECT_EQ(static_cast<bool>(parse(host, group, single_pattern)), depth == 1000);
    }
  }
}

}  // namespace
}  // namespace quarn::testing
