#pragma once

#include "tokens/arena.h"
#include "tokens/token_tree.h"

namespace quarn {

/// The compiler, as one expansion sees it.
///
/// Each input of a macro is an invisible group at the call site. Opening a group is what an
/// expansion pays for, so it is done one level at a time, on demand and at most once.
class Host {
 public:
  Host() = default;
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;
  virtual ~Host() = default;

  Arena& arena() { return arena_; }

  /// The trees directly inside `group`.
  TokenStream contents(const TokenTree& group);

  /// As `contents`, but nothing for an input group that nobody has opened.
  TokenStream known_contents(const TokenTree& group) const;

  /// Full Unicode lower-casing.
  virtual std::string_view to_lowercase(std::string_view text) = 0;

  /// Whether a text with characters beyond ASCII is an identifier.
  virtual bool is_identifier(std::string_view text) = 0;

 private:
  virtual TokenStream open(Origin group) = 0;

  Arena arena_;
  /// Indexed by origin.
  List<std::optional<TokenStream>> opened_{arena_};
};

}  // namespace quarn
