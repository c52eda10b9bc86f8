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

bool Signature::has_parameters(Host& host) const { return !Cursor(host, *parameters).at_end(); }

TokenStream Signature::to_tokens(Arena& arena) const {
  List<TokenTree> tokens(arena);
  tokens.append(before_async);
  if (asyncness) tokens.push(*asyncness);
  tokens.append(after_async);
  return tokens.items();
}

TokenStream visibility(Cursor& cursor) {
  const Cursor::Mark start = cursor.mark();
  if (cursor.eat("pub")) cursor.eat(Delimiter::Parenthesis);
  return cursor.since(start);
}

Signature signature(Cursor& cursor) {
  Signature read;
  const Cursor::Mark start = cursor.mark();
  cursor.eat("const");
  read.before_async = cursor.since(start);
  if (cursor.at("async")) read.asyncness = &cursor.bump();

  const Cursor::Mark behind_async = cursor.mark();
  cursor.eat("unsafe");
  if (cursor.eat("extern")) cursor.eat(TokenKind::Literal);
  read.fn_keyword = cursor.expect("fn").span;
  read.name = &identifier(cursor);
  if (cursor.at("<")) generic_parameters(cursor);
  read.parameters = &cursor.expect(Delimiter::Parenthesis);
  if (cursor.eat("->")) read.output = return_type(cursor);
  if (cursor.at("where")) where_clause(cursor);
  read.after_async = cursor.since(behind_async);
  return read;
}

}  // namespace quarn::syntax
