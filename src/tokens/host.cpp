/*
 * Keeps the trees of each opened input group under its origin number, so that later calls return
 * the same trees at the same addresses.
 */
#include "tokens/host.h"

namespace quarn {

TokenStream Host::contents(const TokenTree& group) {
  if (!group.origin) return group.children;
  // Origin 5 on an empty list first pushes six empty slots.
  const auto index = static_cast<std::size_t>(*group.origin);
  while (opened_.size() <= index) opened_.push(std::nullopt);
  if (!opened_[index]) opened_[index] = open(*group.origin);
  return *opened_[index];
}

TokenStream Host::known_contents(const TokenTree& group) const {
  if (!group.origin) return group.children;
  const auto index = static_cast<std::size_t>(*group.origin);
  if (index >= opened_.size() || !opened_[index]) return {};
  return *opened_[index];
}

}  // namespace quarn
