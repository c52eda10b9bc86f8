/*
 * Checks the steps between source text and token trees: cutting text into tokens, decoding
 * literals, building trees from a template and filling in message text. Lexer and quote results
 * are flattened into a string in which joint tokens touch, so a wrong spacing shows up as a text
 * difference. Spans are compared separately, leaf by leaf.
 */
#include <gtest/gtest.h>

#include "support/test_host.h"
#include "tokens/lexer.h"
#include "tokens/literal.h"
#include "tokens/quote.h"
#include "tokens/text.h"

namespace quarn::testing {
namespace {

using namespace std::string_view_literals;

/// The trees of one level, with no space behind a joint one.
std::string glued(TokenStream tokens) {
  std::string text;
  for (const TokenTree& token : tokens) {
    // The three trees of `>>=` come out as `>>= `, since the first two are joint and the last is
    // not.
    text.append(token.text).append(token.spacing == Spacing::Joint ? "" : " ");
  }
  return text;
}

TEST(Lexer, CutsTextAsTheCompilerDoes) {
  const std::pair<std::string_view, std::string_view> rows[] = {
      {"::a:: <b>>=", ":: a :: < b >>= "},
      {"a// b\nc/* d /* e */ */f/**/g/***/h//// i", "a c f g h "},
      {"-/* a comment is no operator */-", "- - "},
      {"r#type größe\u2028_\u0085_1", "r#type größe _ _1 "},
      {"'a 'a' 'r#b '\\'' b'a'", "'a 'a' 'r#b '\\'' b'a' "},
      {"1..2 1.f 1. 1.5e-3f32 0x1e+1", "1 .. 2 1 . f 1. 1.5e-3f32 0x1e + 1 "},
      {R"(r##"a"#b"##x cr"\")", R"(r##"a"#b"##x cr"\" )"},
  };
  for (const auto& [text, expected] : rows) {
    TestHost host;
    const auto tokens = lex(host.arena(), text, Span::call_site(), &host);
    ASSERT_TRUE(tokens) << text;
    EXPECT_EQ(glued(*tokens), expected);
  }
}

TEST(Lexer, RefusesWhatTheCompilerWouldReport) {
  const std::string_view rows[] = {
      "a € b",
      "1€",
      "a\0b"sv,
      "\\",
      "`",
      "(",
      "(]",
      ")",
      "/* a",
      "/// a",
      "//! a",
      "/** a */",
      "r#self",
      "r#_",
      "r#",
      "a#b",
      "a\"b\"",
      "\"a",
      "\"a\"_",
      "''",
      "'ab'",
      "'1",
      "r#\"a\"",
      "\"\r\"",
      "0x",
      "0b12",
      "1e",
      "0x1.5",
      R"("\q")",
      R"("\x80")",
      R"("\x7")",
      R"("\u{}")",
      R"("\u{D800}")",
      R"("\u{110000}")",
      R"("\u{_1}")",
      R"("\u{0000001}")",
      R"(b"\u{41}")",
      "b\"é\"",
      R"(c"\0")",
      "\"\\u{2\xB6}\"",
  };
  for (const std::string_view text : rows) {
    TestHost host;
    EXPECT_FALSE(lex(host.arena(), text, Span::call_site(), &host)) << text;
  }
}

TEST(Lexer, TakesDeepNestingAndRefusesTheBottomless) {
  Arena arena;
  // Three delimiters repeated 400 times make 1,200 levels.
  EXPECT_TRUE(lex(arena, repeated("([{", 400) + repeated("}])", 400), Span::call_site()));
  // The parentheses balance, so depth is what gets this text refused.
  EXPECT_FALSE(lex(arena, repeated("(", 200'000) + repeated(")", 200'000), Span::call_site()));
}

TEST(Literal, IsTakenApart) {
  // `value` is the decoded content. Raw strings keep their backslashes, and an escaped line break
  // swallows the whitespace after it. In `0x_f_f32` the ending consists of hex digits and belongs
  // to the value, whereas in `1_0_f32` it is a suffix. A float's exponent is not part of its
  // value.
  const struct {
    std::string_view text;
    LiteralKind kind;
    std::string_view value;
    std::string_view suffix;
  } rows[] = {
      {R"("\n\r\t\0\\\'\"\x41")", LiteralKind::String, "\n\r\t\0\\'\"A"sv, ""},
      {R"("\u{41}\u{e9}\u{3b1}\u{20_AC}\u{1F980}")", LiteralKind::String, "Aéα€🦀", ""},
      {"\"a\\\n \t\n b\nc\"tail", LiteralKind::String, "ab\nc", "tail"},
      {R"(r#"\n"a"#)", LiteralKind::String, R"(\n"a)", ""},
      {R"(b"\xFF")", LiteralKind::ByteString, "\xFF", ""},
      {R"(c"é\xFF")", LiteralKind::CString, "é\xFF", ""},
      {"b'a'", LiteralKind::Byte, "a", ""},
      {"'€'", LiteralKind::Character, "€", ""},
      {"0x_f_f32", LiteralKind::Integer, "ff32", ""},
      {"1_0_f32", LiteralKind::Integer, "10", "f32"},
      {"1E+_3f64", LiteralKind::Float, "1", "f64"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    Arena arena;
    Scanner scanner(row.text);
    const auto literal = scan_literal(arena, scanner);
    // Reaching the end proves that the suffix was consumed along with the literal.
    ASSERT_TRUE(literal && scanner.at_end());
    EXPECT_EQ(literal->kind, row.kind);
    EXPECT_EQ(literal->value, row.value);
    EXPECT_EQ(literal->suffix, row.suffix);
  }
}

TEST(Quote, JoinsOnlyPathSeparatorsAndClosingAngles) {
  TestHost host;
  const TokenStream spliced = host.contents(host.input("a->b"));
  // Each `$` takes the next splice. The template's `>>` stays joined but the `=` behind it stands
  // apart, while the `->` inside the splice keeps the spacing it came with.
  EXPECT_EQ(glued(quote(host.arena(), Span::call_site(), "x: ::P<&F<O=$>>=$;", spliced, spliced)),
            "x : :: P < & F < O = a -> b >> = a -> b ; ");
}

TEST(Quote, LeavesSplicesTheirSpansAndTheirDollars) {
  TestHost host;
  const TokenStream user = host.contents(host.input("at $ x"));
  const Span at = user[0].span;
  // Tokens of the template, delimiters included, take the span `at`, and spliced ones keep their
  // own. The first splice is itself a `$`, which must come out as a plain token and not consume
  // `x`.
  const std::vector<Leaf> expected = {
      {"f", at}, {"(", at}, {"$", user[1].span}, {")", at}, {"x", user[2].span}};
  EXPECT_EQ(host.leaves(quote(host.arena(), at, "f($) $", user[1], user[2])), expected);
}

TEST(Format, NeverRescansAValue) {
  Arena arena;
  // The first value contains `{}` itself. Were it scanned again, `b` would land there instead of
  // at the second placeholder. The NUL checks that values are copied by length.
  EXPECT_EQ(format(arena, "{} and {}.", {"{}\0"sv, "b"}), "{}\0 and b."sv);
}

}  // namespace
}  // namespace quarn::testing
