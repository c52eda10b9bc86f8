#pragma once

#include "syntax/cursor.h"

namespace quarn::syntax {

/// `#[..]` or `#![..]`, its brackets unopened. Doc comments arrive in this form too.
struct Attribute {
  const TokenTree* pound;
  const TokenTree* brackets;

  Extent extent() const { return {pound->span, brackets->span}; }

  /// `#[..]`, whichever style it was written in.
  TokenStream to_outer_tokens(Arena& arena) const;
};

// `#[a] #[b(c)]`
std::span<const Attribute> outer_attributes(Cursor& cursor);

// `#![a] #![b(c)]`
std::span<const Attribute> inner_attributes(Cursor& cursor);

}  // namespace quarn::syntax
