#pragma once

#include <optional>
#include <string_view>

#include "tokens/arena.h"
#include "tokens/token_tree.h"

namespace quarn::syntax {

/// A message for the user, and the tokens to underline.
struct Error {
  Error(Extent covered, std::string_view text) : extent(covered), message(text) {}
  Error(Span span, std::string_view text) : extent{span, span}, message(text) {}

  /// `::core::compile_error! { "message" }`. rustc underlines from its first token to its last.
  TokenStream to_compile_error(Arena& arena) const;

  Extent extent;
  std::string_view message;
};

/// A value, or the reason why there is none. Either converts to it, and so is simply returned.
template <typename Value, typename Failure = Error>
class [[nodiscard]] Result {
 public:
  Result(const Value& value) : value_(value) {}
  Result(const Failure& failure) : failure_(failure) {}

  explicit operator bool() const { return !failure_; }
  const Value& operator*() const { return value_; }
  const Value* operator->() const { return &value_; }
  const Failure& error() const { return *failure_; }

 private:
  Value value_{};
  std::optional<Failure> failure_;
};

}  // namespace quarn::syntax
