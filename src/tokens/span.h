#pragma once

#include <cstdint>

namespace quarn {

/// The number under which the host keeps one token of the macro's input.
enum class Origin : std::uint32_t { CallSite = 0 };

/// Where a token is reported and where its names resolve, each told by an input token. The
/// compiler's own spans never leave the host, so making one of these costs no call.
struct Span {
  Origin scope = Origin::CallSite;
  Origin place = Origin::CallSite;
  /// When `place` is a group: only its closing delimiter is meant.
  bool closing = false;

  static constexpr Span call_site() { return {}; }
  static constexpr Span of(Origin token) { return {token, token, false}; }

  /// Resolves names as this span does, and is reported where `other` is.
  constexpr Span located_at(Span other) const { return {scope, other.place, other.closing}; }
  constexpr Span close() const { return {scope, place, true}; }

  friend constexpr bool operator==(Span, Span) = default;
};

/// The first and the last span of a run of tokens. Stable Rust can't join spans, so both are kept.
struct Extent {
  Span start;
  Span end;
};

}  // namespace quarn
