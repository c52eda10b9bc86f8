/*
 * Moves a cursor over generic parameters, arguments, bounds and `where` clauses. Only the types
 * among the arguments and the number of bounds are given back. The functions recurse through
 * `type` and `path`: an argument may carry bounds, a bound may name a path, and that path may have
 * arguments of its own. at_bound decides whether `bounds` goes on, so a new form in `bound` needs
 * a matching case there.
 */
#include "syntax/generics.h"

#include "syntax/attribute.h"
#include "syntax/lit.h"
#include "syntax/name.h"
#include "syntax/path.h"

namespace quarn::syntax {
namespace {

// `T`, `-1`, `{ N + 1 }`. A constant that is a name reads as a type.
std::optional<Type> type_or_constant(Cursor& cursor) {
  // `type` has no case for a literal or a block, so both are tried first.
  if (eat_literal(cursor) || cursor.eat(Delimiter::Brace)) return std::nullopt;
  return type(cursor);
}

// `'a`, `T`, `1`, `Item<'a> = T`, `N = 1`, `Item: Send`
std::optional<Type> generic_argument(Cursor& cursor) {
  // `'a + Send` is a trait object and no lifetime argument. A lifetime is two tokens, so the `+`
  // is looked for at 2, and `type` reads the whole.
  if (!cursor.at("+", 2) && eat_lifetime(cursor)) return std::nullopt;
  const auto first = type_or_constant(cursor);
  if (!first || first->kind != Type::Kind::Path) return first;
  if (cursor.eat("=")) return type_or_constant(cursor);
  if (!cursor.eat(":")) return first;
  // `A: B<C: D<..>>` comes back here through `path` after `type` has returned, so this recursion
  // takes a Nested of its own.
  const Cursor::Nested nested(cursor);
  bounds(cursor);
  return std::nullopt;
}

// `'a: 'b`, `T: Copy = u8`, `const N: usize = 1`
void generic_parameter(Cursor& cursor) {
  outer_attributes(cursor);
  if (cursor.eat("const")) {
    identifier(cursor);
    cursor.expect(":");
    type(cursor);
  } else {
    if (!eat_lifetime(cursor)) identifier(cursor);
    if (cursor.eat(":")) bounds(cursor);
  }
  if (cursor.eat("=")) type_or_constant(cursor);
}

// `for<'a> async Fn(&'a T)`, `?Sized`, `[const] Clone`
void trait_bound(Cursor& cursor) {
  cursor.eat("?");
  if (cursor.at("for")) binder(cursor);
  while (cursor.eat_any({"?", "!", "~", "const", "async"}) || cursor.eat(Delimiter::Bracket)) {
  }
  path(cursor, PathStyle::Type);
}

// `'a`, `(?Sized)`, `use<'a, T>`, `Clone`
void bound(Cursor& cursor) {
  if (eat_lifetime(cursor) || cursor.eat(Delimiter::Parenthesis)) return;
  if (cursor.eat("use")) {
    generic_arguments(cursor);
  } else {
    trait_bound(cursor);
  }
}

// `'a: 'b`, `for<'a> &'a T: Send`
void where_predicate(Cursor& cursor) {
  outer_attributes(cursor);
  if (cursor.at("for")) binder(cursor);
  if (!eat_lifetime(cursor)) type(cursor);
  cursor.expect(":");
  bounds(cursor);
}

}  // namespace

void generic_parameters(Cursor& cursor) {
  cursor.expect("<");
  comma_separated(cursor, generic_parameter, ">");
  cursor.expect(">");
}

std::span<const Type> generic_arguments(Cursor& cursor) {
  List<Type> types(cursor.arena());
  const auto argument = [&](Cursor&) {
    if (const auto read = generic_argument(cursor)) types.push(*read);
  };
  cursor.expect("<");
  comma_separated(cursor, argument, ">");
  cursor.expect(">");
  return types.items();
}

void binder(Cursor& cursor) {
  const Cursor::Nested nested(cursor);
  cursor.expect("for");
  generic_parameters(cursor);
}

bool at_bound(Cursor& cursor) {
  return at_path(cursor) || at_lifetime(cursor) || cursor.at(Delimiter::Parenthesis) ||
         cursor.at(Delimiter::Bracket) ||
         cursor.at_any({"for", "use", "?", "!", "~", "const", "async"});
}

std::size_t bounds(Cursor& cursor) {
  std::size_t count = 0;
  while (at_bound(cursor)) {
    bound(cursor);
    ++count;
    // `A + B +` gives 2: if no bound follows the last `+`, at_bound ends the loop.
    if (!cursor.eat("+")) break;
  }
  return count;
}

void where_clause(Cursor& cursor) {
  cursor.expect("where");
  while (!cursor.at_end() && !cursor.at(Delimiter::Brace) && !cursor.at(";")) {
    where_predicate(cursor);
    // A trailing comma is accepted, since the loop looks for the end of the clause again.
    if (!cursor.eat(",")) break;
  }
}

}  // namespace quarn::syntax
