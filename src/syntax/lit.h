#pragma once

#include "syntax/cursor.h"
#include "tokens/literal.h"

namespace quarn::syntax {

/// A literal as it stands in the input.
struct Lit : Literal {
  bool negative = false;
  /// Of the `-`, if there is one.
  Span span{};
};

bool at_literal(Cursor& cursor);
bool at_negative_number(Cursor& cursor);

// `"a"`, `true`, `-1`, which one of the two above has seen
Lit literal(Cursor& cursor);

/// Passes over a `literal`, if one stands here.
bool eat_literal(Cursor& cursor);

}  // namespace quarn::syntax
