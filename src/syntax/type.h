#pragma once

#include "syntax/cursor.h"

namespace quarn::syntax {

/// The shape of a type. A forwarded `$t:ty` has the shape of the type it holds.
struct Type {
  enum class Kind : std::uint8_t {
    Array,
    FunctionPointer,
    ImplTrait,
    Inferred,
    Macro,
    Never,
    Parenthesised,
    Path,
    RawPointer,
    Reference,
    Slice,
    TraitObject,
    Tuple,
  };

  Kind kind = Kind::Inferred;
  /// The types that a value of this type is made of or points to: the elements, the pointee, or
  /// the type arguments of a path's last segment. Bounds and function pointers have none.
  std::span<const Type> components{};
};

// `Vec<u8>`, `dyn Read + Send`
Type type(Cursor& cursor);

/// A type in a place where a `+` behind it belongs to what is around it, as in `x as u8 + 1`.
Type type_without_plus(Cursor& cursor);

}  // namespace quarn::syntax
