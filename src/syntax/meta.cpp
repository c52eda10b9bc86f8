/*
 * Reads the items of an attribute: a path, alone or with a group or `= value` behind it. The group
 * is taken unopened, so a caller that wants its items runs meta_list on its contents. A value is
 * kept as a literal if it is nothing more, otherwise only its extent is.
 */
#include "syntax/meta.h"

#include "syntax/expression.h"

namespace quarn::syntax {
namespace {

/// `-1` is a literal only at the very end of the list. Before a comma it is a negation.
bool at_literal_value(Cursor& cursor) {
  if (at_negative_number(cursor)) return !cursor.peek(2);
  // In `1 + 1` a `+` follows the literal, so the whole is left to `expression`.
  return at_literal(cursor) && (!cursor.peek(1) || cursor.at(",", 1));
}

// `1`, `f::<A, B>()`, behind `=`
void meta_value(Cursor& cursor, Meta& item) {
  if (at_literal_value(cursor)) {
    item.literal = literal(cursor);
    item.value_extent = {item.literal->span, item.literal->span};
  } else {
    const Cursor::Mark start = cursor.mark();
    expression(cursor);
    item.value_extent = cursor.extent_since(start);
  }
}

}  // namespace

Meta meta(Cursor& cursor) {
  const Cursor::Mark start = cursor.mark();
  Meta item{.path = path(cursor, PathStyle::Meta)};
  if (cursor.eat(TokenKind::Group)) item.form = Meta::Form::List;
  item.extent = cursor.extent_since(start);
  if (item.form == Meta::Form::Path && cursor.eat("=")) {
    item.form = Meta::Form::NameValue;
    meta_value(cursor, item);
    // Until here the extent of `a = 1` covers just `a`.
    item.extent.end = item.value_extent.end;
  }
  return item;
}

std::span<const Meta> meta_list(Cursor& cursor) {
  List<Meta> list(cursor.arena());
  comma_separated(cursor, [&](Cursor&) { list.push(meta(cursor)); });
  return list.items();
}

}  // namespace quarn::syntax
