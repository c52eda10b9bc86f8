#pragma once

#include "syntax/cursor.h"
#include "syntax/type.h"

namespace quarn::syntax {

struct ReturnType {
  Type type;
  TokenStream tokens;
};

struct Signature {
  bool is_async = false;
  /// All of the signature but its `async`.
  TokenStream sync_tokens{};
  Span fn_keyword{};
  const TokenTree* name = nullptr;
  /// Unopened.
  const TokenTree* parameters = nullptr;
  std::optional<ReturnType> output{};

  bool has_parameters(Host& host) const;
};

// `pub`, `pub(in a::b)`, or nothing
TokenStream visibility(Cursor& cursor);

// `const async unsafe extern "C" fn f<T>(x: T) -> u8 where T: Copy`
Signature signature(Cursor& cursor);

}  // namespace quarn::syntax
