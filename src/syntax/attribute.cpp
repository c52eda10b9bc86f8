/*
 * Collects the run of attributes at the cursor, outer or inner, and leaves their brackets unread.
 */
#include "syntax/attribute.h"

#include "tokens/quote.h"

namespace quarn::syntax {

TokenStream Attribute::to_outer_tokens(Arena& arena) const {
  return quote(arena, pound->span, "# $", *brackets);
}

std::span<const Attribute> outer_attributes(Cursor& cursor) {
  List<Attribute> attributes(cursor.arena());
  while (cursor.at("#")) {
    const TokenTree& pound = cursor.bump();
    // Without brackets `expect` fails the cursor, which also ends the loop.
    attributes.push({&pound, &cursor.expect(Delimiter::Bracket)});
  }
  return attributes.items();
}

std::span<const Attribute> inner_attributes(Cursor& cursor) {
  List<Attribute> attributes(cursor.arena());
  // Both signs are seen before either is taken, so `#[..]` stays for the outer reader.
  while (cursor.at("#") && cursor.at("!", 1)) {
    const TokenTree& pound = cursor.bump();
    cursor.expect("!");
    attributes.push({&pound, &cursor.expect(Delimiter::Bracket)});
  }
  return attributes.items();
}

}  // namespace quarn::syntax
