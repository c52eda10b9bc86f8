#pragma once

#include "syntax/cursor.h"
#include "syntax/type.h"

namespace quarn::syntax {

struct PathSegment {
  std::string_view ident;
  /// `<>` counts.
  bool has_arguments = false;
  /// `A`, `B` and `C` in `<'a, A, 1, Item = B>` and in `(A, B) -> C`.
  std::span<const Type> type_arguments{};
};

struct Path {
  bool leading_colon = false;
  /// Never empty.
  std::span<const PathSegment> segments{};

  /// The text of a path that is one identifier and nothing else.
  std::optional<std::string_view> single_identifier() const;
};

enum class PathStyle : std::uint8_t {
  /// `Vec<T>`
  Plain,
  /// `Vec<T>`, `Fn(A) -> B`
  Type,
  /// `Vec::<T>`
  Expression,
  /// As `Expression`, and any keyword is a segment.
  Meta,
};

bool at_path(Cursor& cursor);

// `::a::B<T>::C`
Path path(Cursor& cursor, PathStyle style);

bool at_qualified_path(Cursor& cursor);

// `<T as A>::B`, of which only `B` is kept, or a `path`
Path qualified_path(Cursor& cursor, PathStyle style);

// `!(..)`, behind a path
bool eat_macro_arguments(Cursor& cursor);

/// The tokens of `text`, all at `span`, if they are one path that is safe to hand to rustc.
std::optional<TokenStream> lex_path(Host& host, std::string_view text, Span span);

}  // namespace quarn::syntax
