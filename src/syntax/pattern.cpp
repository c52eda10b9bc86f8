#include "syntax/pattern.h"

#include "syntax/attribute.h"
#include "syntax/expression.h"
#include "syntax/lit.h"
#include "syntax/name.h"
#include "syntax/path.h"
#include "syntax/type.h"

namespace quarn::syntax {
namespace {

Pattern untyped_pattern(Cursor& cursor);

// `A | B if ready`
Pattern guarded_pattern(Cursor& cursor) {
  const Pattern pattern = alternatives(cursor);
  if (cursor.eat("if")) expression(cursor);
  return pattern;
}

// `(a, .., b)`, `[a, .., b]`, `{ a, b: c }`
Pattern list_pattern(Cursor& cursor, Delimiter delimiter, Pattern (*element)(Cursor&)) {
  List<Pattern> elements(cursor.arena());
  cursor.enter(delimiter);
  comma_separated(cursor, [&](Cursor&) { elements.push(element(cursor)); });
  cursor.leave();
  return {.subpatterns = elements.items()};
}

// `ref mut x`
Pattern binding(Cursor& cursor) {
  Pattern pattern;
  if (cursor.at("ref")) pattern.by_ref = &cursor.bump();
  if (cursor.at("mut")) pattern.mutability = &cursor.bump();
  if (!cursor.eat("self")) identifier(cursor);
  return pattern;
}

/// A lone name may be a constant just as well. It has no modes, so the two need no telling apart.
bool at_identifier_pattern(Cursor& cursor) {
  return cursor.at_any({"ref", "mut"}) || (at_identifier(cursor) && cursor.at("@", 1));
}

// `ref mut x @ Some(_)`
Pattern identifier_pattern(Cursor& cursor) {
  Pattern pattern = binding(cursor);
  if (cursor.eat("@")) pattern.subpatterns = cursor.arena().one(untyped_pattern(cursor));
  return pattern;
}

// `&mut x`
Pattern reference_pattern(Cursor& cursor) {
  Pattern pattern;
  cursor.expect("&");
  if (cursor.at("mut")) pattern.mutability = &cursor.bump();
  pattern.subpatterns = cursor.arena().one(untyped_pattern(cursor));
  return pattern;
}

// `box x`. It is unstable, so it is passed over as it stands.
Pattern box_pattern(Cursor& cursor) {
  cursor.expect("box");
  untyped_pattern(cursor);
  return {};
}

// `ref a`, `b: Some(c)`, `0: d`, `..`
Pattern field_pattern(Cursor& cursor) {
  outer_attributes(cursor);
  if (!cursor.peek(2) && cursor.eat("..")) return {};
  if (cursor.at("box")) return box_pattern(cursor);
  if (!cursor.at(":", 1)) return binding(cursor);
  if (!cursor.eat(TokenKind::Literal)) identifier(cursor);
  cursor.expect(":");
  return guarded_pattern(cursor);
}

// `-1`, `const { N + 1 }`
bool eat_literal_or_const_block(Cursor& cursor) {
  if (!cursor.eat("const")) return eat_literal(cursor);
  cursor.expect(Delimiter::Brace);
  return true;
}

// `..`, `..9`, `..=u8::MAX`: all of a range but its start, and also the rest pattern
bool eat_range_tail(Cursor& cursor) {
  const bool closed = cursor.eat_any({"..=", "..."});
  if (!closed && !cursor.eat("..")) return false;
  if (at_qualified_path(cursor)) {
    qualified_path(cursor, PathStyle::Expression);
  } else if (!eat_literal_or_const_block(cursor) && closed) {
    cursor.expected("the end of a range");
  }
  return true;
}

// `x`, `a::B`, `A(..)`, `A { .. }`, `A..=B`, `m!(..)`
Pattern path_pattern(Cursor& cursor) {
  qualified_path(cursor, PathStyle::Expression);
  if (cursor.at(Delimiter::Parenthesis)) {
    return list_pattern(cursor, Delimiter::Parenthesis, guarded_pattern);
  }
  if (cursor.at(Delimiter::Brace)) return list_pattern(cursor, Delimiter::Brace, field_pattern);
  if (!eat_macro_arguments(cursor)) eat_range_tail(cursor);
  return {};
}

Pattern untyped_pattern(Cursor& cursor) {
  const Cursor::Nested nested(cursor);
  if (at_identifier_pattern(cursor)) return identifier_pattern(cursor);
  if (at_qualified_path(cursor)) return path_pattern(cursor);
  if (cursor.at(Delimiter::Parenthesis)) {
    return list_pattern(cursor, Delimiter::Parenthesis, guarded_pattern);
  }
  if (cursor.at(Delimiter::Bracket)) {
    return list_pattern(cursor, Delimiter::Bracket, guarded_pattern);
  }
  if (cursor.at("&")) return reference_pattern(cursor);
  if (cursor.at("box")) return box_pattern(cursor);
  if (eat_literal_or_const_block(cursor)) {
    eat_range_tail(cursor);
  } else if (!cursor.eat("_") && !eat_range_tail(cursor)) {
    cursor.expected("a pattern");
  }
  return {};
}

}  // namespace

Pattern single_pattern(Cursor& cursor) {
  const Pattern pattern = untyped_pattern(cursor);
  if (cursor.eat(":")) type(cursor);
  return pattern;
}

Pattern alternatives(Cursor& cursor) {
  List<Pattern> choices(cursor.arena());
  cursor.eat("|");
  do {
    choices.push(untyped_pattern(cursor));
  } while (cursor.eat("|"));
  return {.subpatterns = choices.items()};
}

}  // namespace quarn::syntax
