#include "syntax/type.h"

#include "syntax/generics.h"
#include "syntax/name.h"
#include "syntax/path.h"

namespace quarn::syntax {
namespace {

Type made_of(Cursor& cursor, const Type& component) {
  return {Type::Kind::Other, cursor.arena().one(component)};
}

// `()`, `(T)`, `(A, B)`
Type tuple_type(Cursor& cursor) {
  Type::Kind kind = Type::Kind::Other;
  List<Type> elements(cursor.arena());
  cursor.enter(Delimiter::Parenthesis);
  comma_separated(cursor, [&](Cursor&) {
    elements.push(type(cursor));
    if (elements.size() == 1 && cursor.at_end()) kind = Type::Kind::Parenthesised;
  });
  cursor.leave();
  return {kind, elements.items()};
}

// `[T]`, `[T; N + 1]`
Type slice_or_array_type(Cursor& cursor) {
  cursor.enter(Delimiter::Bracket);
  const Type element = type(cursor);
  if (cursor.eat(";") && cursor.take_rest().empty()) cursor.expected("an expression");
  cursor.leave();
  return made_of(cursor, element);
}

// `&'a mut T`
Type reference_type(Cursor& cursor) {
  cursor.expect("&");
  eat_lifetime(cursor);
  cursor.eat("mut");
  return made_of(cursor, type_without_plus(cursor));
}

// `*const T`
Type raw_pointer_type(Cursor& cursor) {
  cursor.expect("*");
  if (!cursor.eat_any({"const", "mut"})) cursor.expected("`const` or `mut`");
  return made_of(cursor, type_without_plus(cursor));
}

bool at_function_pointer(Cursor& cursor) { return cursor.at_any({"fn", "unsafe", "extern"}); }

// `unsafe extern "C" fn(u8, ...) -> u8`
Type function_pointer_type(Cursor& cursor) {
  qualified_fn(cursor);
  cursor.expect(Delimiter::Parenthesis);
  if (cursor.eat("->")) type_without_plus(cursor);
  return {};
}

// `Read + Send`, behind `dyn` or `impl`. As in rustc, it takes every `+`, wherever it stands.
Type bounded_type(Cursor& cursor, Type::Kind kind) {
  if (!at_bound(cursor)) cursor.expected("a trait");
  return {.kind = kind, .is_sum = bounds(cursor) > 1};
}

// `for<'a> fn(&'a T)`, `for<'a> Fn(&'a T)`
Type higher_ranked_type(Cursor& cursor) {
  binder(cursor);
  return at_function_pointer(cursor) ? function_pointer_type(cursor)
                                     : bounded_type(cursor, Type::Kind::Other);
}

// `a::B<T>`, `<T as A>::B`, `m![..]`
Type path_or_macro_type(Cursor& cursor) {
  const Path name = qualified_path(cursor, PathStyle::Type);
  if (eat_macro_arguments(cursor)) return {};
  return {Type::Kind::Path, name.segments.back().type_arguments};
}

// A type, up to any `+` that makes it the first bound of a trait object
Type leading_type(Cursor& cursor) {
  const Cursor::Nested nested(cursor);
  if (at_qualified_path(cursor)) return path_or_macro_type(cursor);
  if (cursor.at(Delimiter::Parenthesis)) return tuple_type(cursor);
  if (cursor.at(Delimiter::Bracket)) return slice_or_array_type(cursor);
  if (cursor.at("&")) return reference_type(cursor);
  if (cursor.at("*")) return raw_pointer_type(cursor);
  if (cursor.at("for")) return higher_ranked_type(cursor);
  if (at_function_pointer(cursor)) return function_pointer_type(cursor);
  if (cursor.eat("impl")) return bounded_type(cursor, Type::Kind::ImplTrait);
  if (cursor.eat("dyn") || cursor.at("?") || (at_lifetime(cursor) && cursor.at("+", 2))) {
    return bounded_type(cursor, Type::Kind::Other);
  }
  if (cursor.eat("!")) return {Type::Kind::Never};
  if (!cursor.eat("_")) cursor.expected("a type");
  return {};
}

}  // namespace

Type type(Cursor& cursor) {
  const Type first = leading_type(cursor);
  // Before edition 2021 a trait object needs no `dyn`.
  const bool may_be_bound =
      first.kind == Type::Kind::Path || first.kind == Type::Kind::Parenthesised;
  if (!may_be_bound || !cursor.eat("+")) return first;
  bounds(cursor);
  return {.is_sum = true};
}

Type type_without_plus(Cursor& cursor) {
  const Cursor::Mark start = cursor.mark();
  const Type read = leading_type(cursor);
  // Only a fragment may be a sum here: `&$t`.
  if (read.is_sum) cursor.parenthesise(start);
  return read;
}

const TokenTree& qualified_fn(Cursor& cursor) {
  cursor.eat("unsafe");
  if (cursor.eat("extern")) cursor.eat(TokenKind::Literal);
  return cursor.expect("fn");
}

}  // namespace quarn::syntax
