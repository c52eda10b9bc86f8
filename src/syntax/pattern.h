#pragma once

#include "syntax/cursor.h"

namespace quarn::syntax {

/// How a pattern binds. Its paths, literals, types and expressions are read and not kept.
struct Pattern {
  /// The `ref` of an identifier pattern.
  const TokenTree* by_ref = nullptr;
  /// The `mut` of an identifier pattern or of a reference pattern.
  const TokenTree* mutability = nullptr;
  /// In source order.
  std::span<const Pattern> subpatterns{};
};

// `Some(ref x)`, `&mut x: &mut u8`, but not `A | B`
Pattern single_pattern(Cursor& cursor);

// `| A | B`
Pattern alternatives(Cursor& cursor);

}  // namespace quarn::syntax
