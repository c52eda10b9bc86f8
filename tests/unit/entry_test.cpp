/*
 * Runs the attribute macros inside the test process on a `TestHost` and compares the printed
 * output, the spans and the errors. `Expansion` does one use of a macro and keeps the host, which
 * is needed to read the tokens afterwards. `expect_error` checks that an output ends in exactly
 * one error over the tokens marked in the input, and `expect_refusals` applies it to a table of
 * arguments. The tests go from whole expansions to single arguments, then to refused items and the
 * forms that always fail.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "lib/front_doors.h"
#include "support/test_host.h"

namespace quarn::testing {
namespace {

constexpr std::string_view FUNCTION = "async fn f() {}";

/// One use of an attribute macro.
struct Expansion {
  // The macro must succeed, as its outcome is dereferenced unchecked; refusals of arguments or
  // items also arrive as tokens. `host` has to stay the first member, because members are
  // initialised in the order of their declaration and the other two are made from it.
  Expansion(lib::AttributeMacro macro, std::string_view args, std::string_view item)
      : tokens(*macro(host, host.input(args), host.input(item))), text(host.print(tokens)) {}

  // Both sides go through the lexer and `print`, so spacing in the expected source doesn't matter.
  bool has(std::string_view source) const { return text.find(spaced(source)) != std::string::npos; }
  bool is_refused() const { return has("compile_error"); }

  /// The output in runs of one span, each on a line with where that span is reported.
  std::string by_span() const {
    std::string lines;
    std::optional<Span> current;
    for (const Leaf& leaf : host.leaves(tokens)) {
      // `current` starts empty, so the first leaf opens a run too. That puts a newline at the head
      // of the result, which is why the expected text starts with one.
      if (leaf.span != current) {
        // A span is called located when it resolves names in one place and is reported at another.
        const bool located = leaf.span.scope != leaf.span.place;
        lines += "\n" + host.place(leaf.span) + (located ? " (located)" : "") + " => ";
      }
      current = leaf.span;
      lines += leaf.text;
    }
    return lines;
  }

  TestHost host;
  TokenStream tokens;
  std::string text;
};

/// Checks that the output is `before` and then one error, over the marked tokens.
void expect_error(const Expansion& expansion, const std::string& before, std::string_view message) {
  // The message is put between quotes by hand. Some messages contain quotes themselves, and
  // `spaced` would have to lex those, while `print` writes them without escapes.
  const std::string error =
      spaced("::core::compile_error!") + " { \"" + std::string(message) + "\" }";
  // A mismatch must stop here, because the slices below rely on the output ending in these tokens.
  ASSERT_EQ(expansion.text, before.empty() ? error : before + " " + error);
  // The invocation has eight trees: two colons, `core`, two colons, `compile_error`, `!` and the
  // braced group. The first seven carry the start of the marked extent and the group carries its
  // end, so together they cover it. Without marks both are the call site.
  const TokenStream invocation = expansion.tokens.last(8);
  const Extent marked = expansion.host.marked();
  for (const Leaf& leaf : expansion.host.leaves(invocation.first(7))) {
    EXPECT_EQ(leaf.span, marked.start);
  }
  for (const Leaf& leaf : expansion.host.leaves(invocation.last(1))) {
    EXPECT_EQ(leaf.span, marked.end);
  }
}

// `args` carries the marks that say where the error belongs; the item is `FUNCTION` in each case.
struct Refusal {
  std::string_view args;
  std::string message;
};

void expect_refusals(lib::AttributeMacro macro, std::initializer_list<Refusal> rows) {
  // Refused arguments still yield the whole function, built for the current thread with no other
  // option. One fallback serves all rows, so a valid `crate = "a"` ahead of the faulty argument
  // must leave no trace in the output.
  const std::string fallback = Expansion(macro, R"(flavor = "current_thread")", FUNCTION).text;
  for (const Refusal& row : rows) {
    SCOPED_TRACE(row.args);
    expect_error(Expansion(macro, row.args, FUNCTION), fallback, row.message);
  }
}

// Takes the key as the message spells it: `Runtime` is reported as `runtime`, while `r#name` keeps
// its prefix.
std::string unknown(const std::string& key) {
  return "Unknown attribute " + key +
         " is specified; expected one of: `flavor`, `worker_threads`, `start_paused`, `crate`, "
         "`unhandled_panic`, `name`.";
}

// Fits expansions without options, since nothing stands between the constructor and `enable_all`.
std::string runtime_block(const std::string& constructor) {
  return "#[allow(clippy::expect_used, clippy::diverging_sub_expression, clippy::needless_return, "
         "clippy::unwrap_in_result)] { use quarn::runtime::Builder; return Builder::" +
         constructor +
         R"(().enable_all().build().expect("Failed building the Runtime").block_on(body); })";
}

TEST(Expansion, OfMain) {
  // The `if false` branch never runs. It is there for its types: the borrow compiles only if the
  // body's output is the declared one, here `()` because the function names none.
  EXPECT_EQ(Expansion(lib::main, "", "async fn main() { run().await; }").text,
            spaced("fn main() { let body = async { run().await; }; let body = { if false { let _: "
                   "&dyn ::core::future::Future<Output = ()> = &body; } body }; " +
                   runtime_block("new_multi_thread") + "}"));
}

TEST(Expansion, OfTest) {
  // The inner attributes `#![b]` and `#![c]` move out and lose their `!`, while `#[d]` stays with
  // its statement. Of the qualifiers `const` and `unsafe` survive and `async` goes. A test pins
  // its body as a `dyn Future` instead of checking it in a dead branch.
  EXPECT_EQ(
      Expansion(
          lib::test, "",
          "#[a] pub(crate) const async unsafe fn f<T>(x: T) -> ! where T: A { #![b] #![c] #[d] e }")
          .text,
      spaced(
          "#[a] #[b] #[c] #[::core::prelude::v1::test] pub(crate) const unsafe fn f<T>(x: T) -> ! "
          "where T: A { let body = async { #[d] e }; quarn::pin!(body); let body: "
          "::core::pin::Pin<&mut dyn ::core::future::Future<Output = !>> = body; " +
          runtime_block("new_current_thread") + "}"));
  // The `crate` argument must replace `quarn` in the pinning macro as well, not just in the `use`.
  EXPECT_TRUE(Expansion(lib::test, R"(crate = "a::b")", FUNCTION).has("; a::b::pin!(body);"));
}

TEST(Expansion, PutsEachTokenAtItsSpan) {
  const Expansion expansion(
      lib::test, R"(flavor = "local", start_paused = true, unhandled_panic = "ignore", name = "n")",
      "async fn f() -> T { a; b c }");
  // The last statement is `b c`. Its first token carries the builder calls and its last one
  // carries `return` and `.expect`, so errors about them point at the user's code. The values
  // `true`, `Ignore` and `"n"` are expected at the call site, not at the arguments that gave them.
  // Leaves of one run are joined without spaces, hence `letbody=async`.
  EXPECT_EQ(expansion.by_span(), R"(
call site => #[::core::prelude::v1::test]
fn => fn
f => f
( ) => ()
- => -
> => >
T => T
{ a ; b c } => {
call site => letbody=async
{ a ; b c } => {
a => a
; => ;
b => b
c => c
{ a ; b c } => }
call site => ;
b (located) => quarn
call site => ::pin!(body);letbody:::core::pin::Pin<&mutdyn::core::future::Future<Output=
T => T
call site => >>=body;
c => #[allow(clippy::expect_used,clippy::diverging_sub_expression,clippy::needless_return,clippy::unwrap_in_result)]{
b (located) => usequarn::runtime::Builder;
c => return
b => Builder::new_current_thread().start_paused(
call site => true
b => ).unhandled_panic(
b (located) => quarn
call site => ::runtime::UnhandledPanic::Ignore
b => ).name(
call site => "n"
b => )
c => .enable_all().
b => build_local(Default::default())
c => .expect("Failed building the Runtime").block_on(
call site => body
c => );}
{ a ; b c } => })");

  const std::string renamed =
      Expansion(lib::main, R"(worker_threads = 2, crate = "::x::y")", "async fn f() { a }")
          .by_span();
  // A path given as `crate` keeps the span of its string literal, while the `::runtime` after it
  // goes to the body. Here `a` is both the first and the last token of the statement.
  for (const std::string_view part : {"use\n\"::x::y\" => ::x::y\na (located) => ::runtime",
                                      ".worker_threads(\ncall site => 2usize\na => )"}) {
    EXPECT_NE(renamed.find(part), std::string::npos) << renamed;
  }
}

TEST(Expansion, ReturnsAtTheLastStatement) {
  // The marks show what counts as the last statement. A lone `;` is one, a block without a
  // semicolon runs on into what follows, and a `;` inside an invisible group ends nothing. An
  // inner attribute is no statement, so a body with nothing else falls back to the call site, like
  // an empty one.
  const std::string_view bodies[] = {
      "",
      "#![a]",
      "⟦42⟧",
      "a; ⟦b();⟧",
      "a; ⟦;⟧",
      "#![a] ⟦b⟧",
      "a; ⟦[0; 4]⟧",
      "⟦{ a; } b⟧",
      "a; ⟦if b { c }⟧",
      "⟦«struct S;» «a + b»⟧",
      "a; ⟦let x = a. ;⟧",
  };
  for (const std::string_view body : bodies) {
    SCOPED_TRACE(body);
    const Expansion expansion(lib::main, "", "async fn f() {" + std::string(body) + "}");
    const std::vector<Leaf> leaves = expansion.host.leaves(expansion.tokens);
    const Extent tail = expansion.host.marked();
    // A leaf equals another only if the span agrees too. The count of one therefore proves both
    // that the word is there and that it sits at the right token.
    EXPECT_EQ(std::count(leaves.begin(), leaves.end(), Leaf{"build", tail.start}), 1);
    EXPECT_EQ(std::count(leaves.begin(), leaves.end(), Leaf{"return", tail.end}), 1);
  }
}

TEST(Expansion, ChecksTheTypeOfTheBodyWhereItCanBeNamed) {
  // Types that can't be written inside `dyn Future<Output = ..>`: a bare `!`, or an `impl` that is
  // part of the type itself. Invisible groups are looked through, tuples, references and slices
  // are searched, and so are the generic arguments of a path's last segment.
  const std::string_view unchecked[] = {
      "!",
      "««!»»",
      "impl A",
      "«impl A»",
      "R<u8, «impl A»>",
      "(u8, impl A)",
      "(impl A)",
      "&'a [impl A]",
      "*mut [impl A; 1]",
      "a::B<C = impl A>",
      "<Q as R>::S<impl A>",
      "Fn(u8, #[a] b: impl A)",
      "Fn() -> impl A",
  };
  // Near misses of the list above, which keep the check. `(!)` is not a bare `!`, and `fn() ->
  // impl A` differs from `Fn() -> impl A`. In `A<impl B>::C` the `impl` is not in the last
  // segment, and in `A<B<impl C> = u8>` it belongs to the name and not to the value.
  const std::string_view checked[] = {
      "(!)",
      "R<!>",
      "()",
      "_",
      "m!(impl A)",
      "fn() -> impl A",
      "Box<dyn I<Item = impl A>>",
      "Box<I<impl A> + Send>",
      "<impl A as B>::C",
      "A<impl B>::C",
      "A<B<impl C> = u8>",
      "A<'a, 1, N = 1, B: C<impl D>>",
      "[u8; f::<impl A>()]",
  };
  const auto expand = [](std::string_view type) {
    return Expansion(lib::main, "", "async fn f() -> " + std::string(type) + " {}");
  };
  for (const std::string_view type : unchecked) {
    EXPECT_TRUE(expand(type).has("let body = { body };")) << type;
  }
  for (const std::string_view type : checked) {
    EXPECT_TRUE(expand(type).has("<Output = " + std::string(type) + "> = &body")) << type;
  }
}

TEST(Expansion, OpensNoGroupThatDecidesNothing) {
  // `shut` stands in each group that `main` has no reason to read, even the value of an unknown
  // argument, and `seen` at the top of the body, which it must read to find the last statement.
  // The host logs the text of whatever it opens, so one search for each word settles it.
  const Expansion expansion(
      lib::main, "a = (shut)",
      "#[shut] pub(shut) async fn f(shut) -> fn(shut) { #![shut] seen { shut } «shut» }");
  EXPECT_NE(expansion.host.opened().find("seen"), std::string::npos);
  EXPECT_EQ(expansion.host.opened().find("shut"), std::string::npos);
}

TEST(Arguments, ReachTheBuilder) {
  // Keys ignore case, and integers are rewritten in decimal as `usize`: `0x1_0u8` is 16, `0o17` is
  // 15 and `0b101` is 5. The largest value accepted here is 2^64 - 1. Calls come out in a fixed
  // order, so `worker_threads` precedes `name` even when it is written second. Escapes, raw
  // strings and invisible groups are resolved first.
  const std::pair<std::string_view, std::string_view> rows[] = {
      {R"(FLAVOR = r"current_thread",)", "new_current_thread().enable_all().build()"},
      {R"(flavor = "\x6cocal")",
       "new_current_thread().enable_all().build_local(Default::default())"},
      {R"(name = "", worker_threads = 0x1_0u8)",
       R"(new_multi_thread().worker_threads(16usize).name(""))"},
      {"worker_threads = 0o17", "worker_threads(15usize)"},
      {"worker_threads = 18446744073709551615", "worker_threads(18446744073709551615usize)"},
      {R"(«worker_threads = «0b101»», name = ««"a"x»»,)", R"(worker_threads(5usize).name("a"))"},
      {R"(unhandled_panic = "shutdown_runtime", crate = "a", start_paused = «false», flavor = "local")",
       "start_paused(false).unhandled_panic(a::runtime::UnhandledPanic::ShutdownRuntime)"},
      {R"(crate = " crate :: /* b */ r#fn::größe<(u8, A<1>)>")",
       "use crate::r#fn::größe<(u8, A<1>)>::runtime"},
  };
  for (const auto& [args, calls] : rows) {
    const Expansion expansion(lib::main, args, FUNCTION);
    // Both halves are needed, as a refused use also prints a function, and its fallback contains
    // the very calls of the first row.
    EXPECT_TRUE(expansion.has(calls) && !expansion.is_refused()) << expansion.text;
  }
}

TEST(Arguments, TakeAPathThatIsAThousandLevelsDeep) {
  // The nesting sits inside a string literal, so the host's lexer sees a single token and the full
  // depth reaches only the code that checks the path.
  const std::string path = repeated("a<", 1000) + "b" + repeated(">", 1000);
  EXPECT_FALSE(Expansion(lib::main, "crate = \"" + path + '"', FUNCTION).is_refused());
}

TEST(Arguments, AreRefusedForTheirForm) {
  const std::string hint = "Set the runtime flavor with #[quarn::main(flavor = ";
  // The whole list is split before any name is looked up, so `threads, ,` is refused for its
  // second comma and not for the unknown key. Commas between angle brackets don't split, as in
  // `f::<A, B>()`. A sign and its number fail as a literal before a comma, yet `type = -1` gets as
  // far as its name. A key without a value has its own answers: `core_threads` is then unknown
  // instead of renamed.
  expect_refusals(lib::main, {
                                 {"⟦worker_threads(4)⟧", "Unknown attribute inside the macro"},
                                 {"⟦a::b{}⟧", "Unknown attribute inside the macro"},
                                 {"⟦::flavor = f(x)⟧", "Must have specified ident"},
                                 {"⟦a::b⟧", "Must have specified ident"},
                                 {"⟦name::<> = 1⟧", "Must have specified ident"},
                                 {"threads = ⟦x⟧", "Must be a literal"},
                                 {"core_threads = ⟦(1)⟧", "Must be a literal"},
                                 {"name = «⟦1 + f::<A, B>()⟧», flavor", "Must be a literal"},
                                 {"worker_threads = ⟦-1⟧,", "Must be a literal"},
                                 {"⟦Core_Threads = 4⟧",
                                  "Attribute `core_threads` is renamed to `worker_threads`"},
                                 {"⟦core_threads⟧", unknown("core_threads")},
                                 {"⟦Runtime = 4⟧, flavor", unknown("runtime")},
                                 {"⟦r#name = 1⟧", unknown("r#name")},
                                 {"⟦type = -⟧1", unknown("type")},
                                 {"⟦multi_thread = true⟧", unknown("multi_thread")},
                                 {"⟦single_thread⟧", unknown("single_thread")},
                                 {"⟦Crate⟧", "The `crate` attribute requires an argument."},
                                 {"⟦multi_thread⟧", hint + R"("multi_thread")].)"},
                                 {"⟦threaded_scheduler⟧", hint + R"("multi_thread")].)"},
                                 {"⟦current_thread⟧", hint + R"("current_thread")].)"},
                                 {"⟦single_threaded⟧", hint + R"("current_thread")].)"},
                                 {"threads, ⟦,⟧", "expected identifier"},
                             });
  // The hint names the macro that was used, here `quarn::test`.
  expect_refusals(lib::test_rt,
                  {{"⟦basic_scheduler⟧",
                    R"(Set the runtime flavor with #[quarn::test(flavor = "current_thread")].)"}});
}

TEST(Arguments, AreRefusedForTheirValue) {
  const std::string count = "Failed to parse value of `worker_threads` as integer";
  const std::string path = "Failed to parse value of `crate` as path";
  expect_refusals(
      lib::main,
      {
          {R"(crate = "a", worker_threads = «⟦0⟧»)", "`worker_threads` may not be 0."},
          {R"(Worker_Threads = ⟦"4"⟧)", count + "."},
          {"worker_threads = ⟦4.0⟧", count + "."},
          {"worker_threads = «⟦-⟧0»", count + ": invalid digit found in string"},
          {"worker_threads = ⟦18446744073709551616⟧",
           count + ": number too large to fit in target type"},
          {R"(start_paused = ⟦"true"⟧)", "Failed to parse value of `start_paused` as bool."},
          {R"(name = ⟦b"x"⟧)", "Failed to parse value of `name` as string."},
          {"flavor = ⟦true⟧", "Failed to parse value of `flavor` as string."},
          {"crate = ⟦5⟧", path + "."},
          {R"(crate = ⟦""⟧)", path + R"(: "")"},
          {R"(crate = ⟦"a {}"⟧)", path + R"(: "a {}")"},
          {R"(crate = ⟦"a::"⟧)", path + R"(: "a::")"},
          {R"(crate = ⟦"fn"⟧)", path + R"(: "fn")"},
          {R"*(crate = ⟦"a()"⟧)*", path + R"*(: "a()")*"},
          {R"(crate = ⟦"\u{20AC}"⟧)", path + R"(: "€")"},
          {R"(crate = ⟦"a"x⟧)", path + R"(: "a")"},
          {R"(flavor = ⟦"Local"⟧)",
           "No such runtime flavor `Local`. The runtime flavors are `current_thread`, `local`, and "
           "`multi_thread`."},
          {R"(flavor = ⟦"single_thread"⟧)",
           "The single threaded runtime flavor is called `current_thread`."},
          {R"(flavor = ⟦"basic_scheduler"⟧)",
           "The `basic_scheduler` runtime flavor has been renamed to `current_thread`."},
          {R"(flavor = ⟦"threaded_scheduler"⟧)",
           "The `threaded_scheduler` runtime flavor has been renamed to `multi_thread`."},
          {R"(unhandled_panic = ⟦" ignore"⟧)",
           "No such unhandled panic behavior ` ignore`. The unhandled panic behaviors are `ignore` "
           "and `shutdown_runtime`."},
          {R"(flavor = "local", Flavor = ⟦5⟧)", "`flavor` set multiple times."},
          {"worker_threads = 1, worker_threads = ⟦0⟧", "`worker_threads` set multiple times."},
          {"start_paused = false, start_paused = ⟦false⟧", "`start_paused` set multiple times."},
          {R"(crate = "a", crate = ⟦"a"⟧)", "`crate` set multiple times."},
          {R"(unhandled_panic = "ignore", unhandled_panic = ⟦1⟧)",
           "`unhandled_panic` set multiple times."},
          {R"(name = "", name = ⟦""⟧)", "`name` set multiple times."},
      });
}

TEST(Arguments, AreRefusedForTheirFlavor) {
  const std::string needs_current_thread =
      R"(` option requires the `current_thread` runtime flavor. Use `#[quarn::main(flavor = "current_thread")]`)";
  const std::string needs_multi_thread =
      R"(The `worker_threads` option requires the `multi_thread` runtime flavor. Use `#[quarn::test(flavor = "multi_thread")]`)";
  const std::string no_default =
      "The default runtime flavor is `multi_thread`, but the `rt-multi-thread` feature is "
      "disabled.";
  const std::string no_feature =
      "The runtime flavor `multi_thread` requires the `rt-multi-thread` feature.";
  // `start_paused` is reported ahead of `unhandled_panic` even when it is written later.
  expect_refusals(lib::main, {
                                 {R"(unhandled_panic = "ignore", start_paused = ⟦false⟧)",
                                  "The `start_paused" + needs_current_thread},
                                 {R"(unhandled_panic = ⟦"ignore"⟧)",
                                  "The `unhandled_panic" + needs_current_thread},
                             });
  // Tests default to the current thread, so `worker_threads` alone is already a conflict. The
  // second row shows that options are weighed against the flavor only after all arguments are
  // read.
  expect_refusals(lib::test, {
                                 {"worker_threads = ⟦2⟧", needs_multi_thread},
                                 {R"(worker_threads = ⟦2⟧, flavor = "local")", needs_multi_thread},
                             });
  // The missing feature is reported before any clash between options. These rows have no marks, so
  // the error is expected at the call site.
  expect_refusals(lib::main_rt, {
                                    {"", no_default},
                                    {"worker_threads = 2", no_default},
                                    {R"(unhandled_panic = "ignore")", no_default},
                                    {R"(start_paused = true, flavor = "multi_thread")", no_feature},
                                });
  // A test without a flavor never needs the feature, so only asking for `multi_thread` is refused.
  expect_refusals(lib::test_rt, {{R"(flavor = "multi_thread")", no_feature}});
}

TEST(Item, ThatIsNoFunctionComesBackAsItCame) {
  const std::pair<std::string_view, std::string_view> rows[] = {
      {"⟦struct⟧ S;", "expected `fn`"},
      {"#[a] «pub» ⟦mod⟧ m {}", "expected `fn`"},
      {"const ⟦X⟧: u8 = 1;", "expected `fn`"},
      {"extern ⟦crate⟧ c;", "expected `fn`"},
      {"async fn f() where T: A ⟦;⟧", "expected curly braces"},
      {"async fn f() {} ⟦g⟧", "unexpected token"},
      {"async fn f() { #! ⟦a⟧ }", "expected square brackets"},
  };
  for (const auto& [item, message] : rows) {
    SCOPED_TRACE(item);
    // The arguments `, ,` are malformed too, but the item is judged first. The item must come back
    // token for token ahead of the error. `const` and `extern` may begin a function, so the error
    // falls on the token after them.
    expect_error(Expansion(lib::test, ", ,", item), spaced(item), message);
  }
}

TEST(Item, IsRefusedBeforeItsArguments) {
  const std::string second_test =
      "second test attribute is supplied, consider removing or changing the order of your test "
      "attributes";
  // The rows fix the order of the checks. Parameters of `main` and a second test attribute come
  // before anything in the arguments. Next is the form of the list, so `a, ,` wins over a missing
  // `async`. The missing `async` in turn wins over an unknown key such as `threads`.
  const struct {
    lib::AttributeMacro macro;
    std::string_view args, item;
    std::string message;
  } rows[] = {
      {lib::main, ", ,", "fn ⟦main⟧(port: u16) {}", "the main function cannot accept arguments"},
      {lib::main, "a, ⟦,⟧", "fn f() {}", "expected identifier"},
      {lib::main, "threads", "pub ⟦fn⟧ f() {}",
       "the `async` keyword is missing from the function declaration"},
      {lib::test, ", ,", "#[a] ⟦#[test]⟧ fn f() { #![test] }", second_test},
      {lib::test, "", "async fn f() { ⟦#![«test»]⟧ }", second_test},
      {lib::test, "", "⟦#[::core::prelude::v1::test]⟧ async fn f() {}", second_test},
      {lib::test, "", "⟦#[std::prelude::r#any::test]⟧ async fn f() {}", second_test},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.item);
    const Expansion expansion(row.macro, row.args, row.item);
    // The expected function is cut from the output itself, so `expect_error` proves here just that
    // one error follows it, and where. The check for the runtime block covers the function: even
    // `main` falls back to the current thread.
    const std::string function =
        expansion.text.substr(0, expansion.text.find(" : : core : : compile_error"));
    EXPECT_TRUE(expansion.has(runtime_block("new_current_thread")));
    expect_error(expansion, function, row.message);
  }
}

TEST(Item, ThatOnlyLooksWrongIsAccepted) {
  // Parameters are refused only for `main` on a function spelled `main`, so `run`, `r#main` and a
  // test called `main` pass, and an empty invisible group is no parameter. An attribute counts as
  // a second test only as plain `test` or by its full path from the standard prelude. Arguments, a
  // value, generics, a raw or capitalised name, or another root or order of segments each make it
  // something else.
  const std::pair<lib::AttributeMacro, std::string_view> rows[] = {
      {lib::main, "#[test] async fn run(port: u16) {}"},
      {lib::main, "async fn r#main(port: u16) {}"},
      {lib::main, "«» async fn main(«») «{}»"},
      {lib::test, "«pub async fn main(port: u16) {}»"},
      {lib::test, R"(#[::test] #[r#test] #[Test] #[test()] #[test = "a"] #[test::<>] #[quarn::test]
                     #[alloc::prelude::v1::test] #[core::v1::prelude::test] #[core::prelude::v1::<>::test]
                     #[a::core::prelude::v1::test] #[test +] async fn f() {})"},
  };
  for (const auto& [macro, item] : rows) {
    EXPECT_FALSE(Expansion(macro, "", item).is_refused()) << item;
  }
}

TEST(FailForms, GiveOnlyTheirErrorAndReadNothing) {
  const Expansion main(lib::main_fail, "a", FUNCTION);
  // The item isn't repeated, so nothing is expected before the error.
  expect_error(main, "", "The #[quarn::main] macro requires rt or rt-multi-thread.");
  const Expansion test(lib::test_fail, ", ,", "struct S;");
  expect_error(test, "", "The #[quarn::test] macro requires rt or rt-multi-thread.");
  // Stays empty only if neither macro opened a group, which is why malformed arguments and a
  // struct are no obstacle.
  EXPECT_EQ(main.host.opened() + test.host.opened(), "");
}

}  // namespace
}  // namespace quarn::testing
