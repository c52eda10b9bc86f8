#pragma once

#include "syntax/cursor.h"

namespace quarn::syntax {

/// The shape of a type. A forwarded `$t:ty` has the shape of the type it holds.
struct Type {
  enum class Kind : std::uint8_t { Never, ImplTrait, Path, Parenthesised, Other };

  Kind kind = Kind::Other;
  /// The types that a value of this type is made of or points to: the elements, the pointee, or
  /// the type arguments of a path's last segment. Bounds and function pointers have none.
  std::span<const Type> components{};
  /// Whether it is several bounds, joined by `+`.
  bool is_sum = false;
};

// `Vec<u8>`, `dyn Read + Send`
Type type(Cursor& cursor);

/// A type in a place where a `+` behind it belongs to what is around it, as in `x as u8 + 1`.
Type type_without_plus(Cursor& cursor);

// `unsafe extern "C" fn`, which gives its `fn`
const TokenTree& qualified_fn(Cursor& cursor);

}  // namespace quarn::syntax
