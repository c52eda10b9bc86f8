#pragma once

#include "syntax/attribute.h"
#include "syntax/cursor.h"
#include "syntax/signature.h"

namespace quarn::entry {

/// A function's body, less its inner attributes.
struct Body {
  const TokenTree& braces;
  TokenStream statements;
  bool had_inner_attributes;

  /// What follows the last top-level `;` but a final one. Empty only if the body is.
  TokenStream last_statement() const;

  /// One brace group.
  TokenTree to_tokens(Arena& arena) const;
};

/// The annotated function. Its statements are never read, so a half-typed body is as good as any.
struct ItemFn {
  std::span<const syntax::Attribute> outer_attributes;
  TokenStream visibility;
  syntax::Signature signature;
  const TokenTree* braces = nullptr;
  std::span<const syntax::Attribute> inner_attributes;
  TokenStream statements;

  static ItemFn parse(syntax::Cursor& cursor);

  /// The outer attributes, then the inner ones.
  std::span<const syntax::Attribute> attrs(Arena& arena) const;

  Body body() const { return {*braces, statements, !inner_attributes.empty()}; }

  /// The function, less `async`, around a new body, with all its attributes as outer ones and
  /// `header` behind them.
  TokenStream into_tokens(Arena& arena, TokenStream header, TokenStream body_setup,
                          TokenStream runtime_block) const;
};

}  // namespace quarn::entry
