/*
 * Builds texts in an arena. `format` consumes its pattern from the left, one hole per value, so
 * inserted text is out of reach of the next search.
 */
#include "tokens/text.h"

#include <cstdio>

namespace quarn {

std::string_view format(Arena& arena, std::string_view pattern,
                        std::initializer_list<std::string_view> values) {
  constexpr std::string_view HOLE = "{}";
  TextBuilder filled(arena);
  for (const std::string_view value : values) {
    const std::size_t hole = pattern.find(HOLE);
    // Surplus values are dropped, while surplus holes stay in the text as `{}`.
    if (hole == std::string_view::npos) break;
    filled.append(pattern.substr(0, hole));
    filled.append(value);
    pattern.remove_prefix(hole + HOLE.size());
  }
  filled.append(pattern);
  return filled.text();
}

std::string_view decimal(Arena& arena, std::size_t number) {
  char digits[sizeof "18446744073709551615"];
  std::snprintf(digits, sizeof digits, "%zu", number);
  return arena.copy(digits);
}

}  // namespace quarn
