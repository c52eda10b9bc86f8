#pragma once

#include "syntax/cursor.h"
#include "syntax/type.h"

namespace quarn::syntax {

struct ReturnType {
  Type type;
  TokenStream tokens;
};

struct Signature {
  /// Printed in this order, and together all of the signature.
  TokenStream before_async{};
  const TokenTree* asyncness = nullptr;
  TokenStream after_async{};

  Span fn_keyword{};
  const TokenTree* name = nullptr;
  /// Unopened.
  const TokenTree* parameters = nullptr;
  std::optional<ReturnType> output{};

  bool has_parameters(Host& host) const;
  TokenStream to_tokens(Arena& arena) const;
};

// `pub`, `pub(in a::b)`, or nothing
TokenStream visibility(Cursor& cursor);

// `const async unsafe extern "C" fn f<T>(x: T) -> u8 where T: Copy`
Signature signature(Cursor& cursor);

}  // namespace quarn::syntax
