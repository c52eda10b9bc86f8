#pragma once

#include <initializer_list>
#include <string_view>

#include "tokens/arena.h"

namespace quarn {

/// A text that grows in an arena.
class TextBuilder {
 public:
  explicit TextBuilder(Arena& arena) : bytes_(arena) {}

  void push(char byte) { bytes_.push(byte); }
  void append(std::string_view text) { bytes_.append({text.data(), text.size()}); }
  std::string_view text() const { return {bytes_.items().data(), bytes_.size()}; }

 private:
  List<char> bytes_;
};

/// `pattern` with each `{}` replaced by the next of `values`, which are never searched themselves.
std::string_view format(Arena& arena, std::string_view pattern,
                        std::initializer_list<std::string_view> values);

std::string_view decimal(Arena& arena, std::size_t number);

}  // namespace quarn
