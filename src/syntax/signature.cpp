/*
 * Reads a function's visibility and its signature up to the body. The signature's tokens are
 * gathered in two runs around `async`, while the parts a caller needs are noted on the way.
 */
#include "syntax/signature.h"

#include "syntax/generics.h"
#include "syntax/name.h"

namespace quarn::syntax {
namespace {

// `u8`, behind `->`
ReturnType return_type(Cursor& cursor) {
  const Cursor::Mark start = cursor.mark();
  const Type shape = type(cursor);
  return {shape, cursor.since(start)};
}

}  // namespace

// Needs a Signature that `signature` has filled, as `parameters` starts out null.
bool Signature::has_parameters(Host& host) const { return !Cursor(host, *parameters).at_end(); }

TokenStream visibility(Cursor& cursor) {
  const Cursor::Mark start = cursor.mark();
  if (cursor.eat("pub")) cursor.eat(Delimiter::Parenthesis);
  return cursor.since(start);
}

Signature signature(Cursor& cursor) {
  Signature read;
  const Cursor::Mark start = cursor.mark();
  cursor.eat("const");
  List<TokenTree> tokens(cursor.arena());
  // For `const async fn f()` this run is `const` and the later one `fn f()`, which join to `const
  // fn f()`.
  tokens.append(cursor.since(start));
  read.is_async = cursor.eat("async");

  const Cursor::Mark behind_async = cursor.mark();
  read.fn_keyword = qualified_fn(cursor).span;
  read.name = &identifier(cursor);
  if (cursor.at("<")) generic_parameters(cursor);
  read.parameters = &cursor.expect(Delimiter::Parenthesis);
  if (cursor.eat("->")) read.output = return_type(cursor);
  if (cursor.at("where")) where_clause(cursor);
  // Comes after the `where` clause, so that the clause is part of the run.
  tokens.append(cursor.since(behind_async));
  read.sync_tokens = tokens.items();
  return read;
}

}  // namespace quarn::syntax
