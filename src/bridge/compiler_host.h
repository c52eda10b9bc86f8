#pragma once

#include "bridge/abi.h"
#include "tokens/host.h"

namespace quarn::bridge {

/// The C++ half of the bridge: the real compiler as a `Host`.
class CompilerHost final : public Host {
 public:
  explicit CompilerHost(const abi::Compiler& compiler) : compiler_(compiler) {}

  /// The macro's first or second input.
  static TokenTree input(std::uint32_t index);

  std::string_view to_lowercase(std::string_view text) override;
  bool is_identifier(std::string_view text) override;

  // An expansion ends with one of these two.
  void finish(TokenStream output);
  void panic(std::string_view message) noexcept;

 private:
  TokenStream open(Origin group) override;

  const abi::Compiler& compiler_;
};

}  // namespace quarn::bridge
