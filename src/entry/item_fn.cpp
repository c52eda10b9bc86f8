/*
 * Takes a function apart and puts it together again around a new body. `parse` keeps the
 * statements as raw tokens, `body` gives a view of them, and `into_tokens` lays out the result.
 */
#include "entry/item_fn.h"

#include "tokens/edit.h"
#include "tokens/quote.h"

namespace quarn::entry {

// Looks only at the token before `start`, so a final `;` doesn't stop it: `a; b;` gives `b;`, and
// `a; b` gives `b`. A `;` inside a nested group isn't seen.
TokenStream Body::last_statement() const {
  if (statements.empty()) return {};
  std::size_t start = statements.size() - 1;
  while (start > 0 && !statements[start - 1].is_punct(';')) --start;
  return statements.subspan(start);
}

TokenTree Body::to_tokens(Arena& arena) const {
  // Rebuilding is the last resort: it turns `$e * 2`, with `$e` being `1 + 1`, into 3.
  const TokenStream contents = had_inner_attributes ? statements : untouched(arena, braces);
  return TokenTree::group(Delimiter::Brace, contents, braces.span);
}

// The steps follow the order of the source, as each one moves the cursor on. Inner attributes must
// be read before `take_rest`, which would take them for statements.
ItemFn ItemFn::parse(syntax::Cursor& cursor) {
  ItemFn item;
  item.outer_attributes = syntax::outer_attributes(cursor);
  item.visibility = syntax::visibility(cursor);
  item.signature = syntax::signature(cursor);
  item.braces = &cursor.enter(Delimiter::Brace);
  item.inner_attributes = syntax::inner_attributes(cursor);
  item.statements = cursor.take_rest();
  cursor.leave();
  return item;
}

std::span<const syntax::Attribute> ItemFn::attrs(Arena& arena) const {
  List<syntax::Attribute> all(arena);
  all.append(outer_attributes);
  all.append(inner_attributes);
  return all.items();
}

TokenStream ItemFn::into_tokens(Arena& arena, TokenStream header, TokenStream body_setup,
                                TokenStream runtime_block) const {
  List<TokenTree> tokens(arena);
  for (const syntax::Attribute& attribute : attrs(arena)) {
    // The new body opens with generated code, and Rust allows inner attributes only at the start,
    // so they have to move out.
    tokens.append(attribute.to_outer_tokens(arena));
  }
  tokens.append(header);
  tokens.append(visibility);
  tokens.append(signature.sync_tokens);
  tokens.append(quote(arena, braces->span, "{ $ $ }", body_setup, runtime_block));
  return tokens.items();
}

}  // namespace quarn::entry
