#pragma once

#include "syntax/cursor.h"
#include "syntax/lit.h"
#include "syntax/path.h"

namespace quarn::syntax {

/// The contents of an attribute, or one of its arguments.
struct Meta {
  enum class Form : std::uint8_t {
    /// `a::b`
    Path,
    /// `a(..)`, `a[..]`, `a{..}`
    List,
    /// `a = 1 + 1`
    NameValue,
  };

  Form form = Form::Path;
  Path path{};
  Extent extent{};
  /// Of a name-value item: where its value stands, and the value if it is a literal.
  Extent value_extent{};
  std::optional<Lit> literal{};
};

Meta meta(Cursor& cursor);

// `a, b(c), d = 1,`
std::span<const Meta> meta_list(Cursor& cursor);

}  // namespace quarn::syntax
