// Drives every macro on arbitrary bytes, and holds each to what it promises of any input.
//
// The first line is the attribute's arguments and the rest its item; the function-like macros get
// each of the two. `$(..)` is an invisible group.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "lib/front_doors.h"
#include "support/test_host.h"

namespace quarn::testing {
namespace {

// Aborts instead of returning a failure, because libFuzzer records a crash as a finding and saves
// the input that led to it.
void require(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "broken promise: %s\n", promise);
  std::abort();
}

std::vector<Leaf> visible_leaves(const TestHost& host, TokenStream tokens) {
  std::vector<Leaf> leaves = host.leaves(tokens);
  std::erase_if(leaves, [](const Leaf& leaf) { return leaf.is_invisible(); });
  return leaves;
}

/// A user may write the word too, but only a macro's own stands at the top without an origin.
std::ptrdiff_t count_errors(TokenStream output) {
  return std::count_if(output.begin(), output.end(), [](const TokenTree& tree) {
    return !tree.origin && tree.text == "compile_error";
  });
}

// Compares by place and text and leaves the span's scope out, so a token that was moved or given
// another scope still counts as kept.
void check_entry(TestHost& host, const TokenTree& item, const lib::Outcome& outcome) {
  require(outcome && count_errors(*outcome) <= 1, "an attribute gives at most one error");
  std::set<std::pair<Origin, std::string>> kept;
  for (const Leaf& leaf : host.leaves(*outcome)) kept.emplace(leaf.span.place, leaf.text);

  // One `async` may vanish, because the expansion drops the function's own. A second one that is
  // missing breaks the promise.
  int lost_asyncs = 0;
  std::string previous;
  for (const Leaf& leaf : visible_leaves(host, host.contents(item))) {
    // An inner attribute of the body moves in front of the function, where `#![b]` becomes `#[b]`
    // and so loses its `!`.
    const bool may_go = leaf.text == "!" && previous == "#";
    if (!may_go && !kept.contains({leaf.span.place, leaf.text})) {
      require(leaf.text == "async" && ++lost_asyncs == 1, "no token of the item is lost");
    }
    previous = leaf.text;
  }
}

void check_clean_pattern(TestHost& host, const TokenTree& input) {
  const lib::Outcome outcome = lib::select_priv_clean_pattern(host, input);
  require(static_cast<bool>(outcome), "cleaning never refuses");
  const std::vector<Leaf> cleaned = host.leaves(*outcome);
  auto next = cleaned.begin();
  // Walks both lists in step. For `ref mut x` cleaned to `x`, `ref` and `mut` differ from the
  // awaited `x` and are let go, then `x` matches and moves `next` to the end.
  for (const Leaf& leaf : host.leaves(host.contents(input))) {
    if (next != cleaned.end() && *next == leaf) {
      ++next;
    } else {
      require(leaf.text == "ref" || leaf.text == "mut", "cleaning removes only `ref` and `mut`");
    }
  }
  // A leaf that was added or put out of order is never matched, and so holds `next` back from the
  // end.
  require(next == cleaned.end(), "cleaning adds nothing");
}

void check_output_enum(TestHost& host, const TokenTree& input) {
  const lib::Outcome outcome = lib::select_priv_declare_output_enum(host, input);
  // `error()` is read only once `outcome` has turned out to hold no tokens.
  require(outcome || outcome.error() == "unexpected macro input" ||
              outcome.error() == "up to 64 branches supported",
          "the enum macro has two refusals");
}

void check_all_macros(std::string_view source) {
  // Without a newline `find` gives `npos`, which `min` cuts to the size: the whole source is then
  // the arguments and the item is empty. Otherwise the item starts with the newline itself.
  const std::size_t line_end = std::min(source.find('\n'), source.size());
  TestHost host;
  const auto args = host.try_input(source.substr(0, line_end));
  const auto item = host.try_input(source.substr(line_end));
  // A macro is handed tokens, not text, so bytes that don't lex can't reach one.
  if (!args || !item) return;

  for (const lib::AttributeMacro macro : {lib::main, lib::main_rt, lib::test, lib::test_rt}) {
    check_entry(host, *item, macro(host, *args, *item));
  }
  for (const lib::AttributeMacro macro : {lib::main_fail, lib::test_fail}) {
    const lib::Outcome outcome = macro(host, *args, *item);
    require(outcome && count_errors(*outcome) == 1, "a `_fail` form gives its one error");
  }
  for (const TokenTree& input : {*args, *item}) {
    check_clean_pattern(host, input);
    check_output_enum(host, input);
  }
}

}  // namespace
}  // namespace quarn::testing

// NOLINTNEXTLINE(readability-identifier-naming): libFuzzer's name.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quarn::testing::check_all_macros({reinterpret_cast<const char*>(data), size});
  return 0;
}
