#pragma once

#include "entry/options.h"
#include "syntax/error.h"
#include "syntax/lit.h"
#include "tokens/host.h"

namespace quarn::entry {

/// Options that suit their flavor, and a flavor that can be built.
struct FinalConfig {
  std::optional<std::size_t> worker_threads{};
  std::optional<std::string_view> name{};
  std::optional<TokenStream> crate_name{};
  RuntimeFlavor flavor = RuntimeFlavor::CurrentThread;
  std::optional<bool> start_paused{};
  std::optional<UnhandledPanic> unhandled_panic{};
};

/// An option as it was written.
template <typename Value>
struct Setting {
  std::optional<Value> value;
  Span span;
};

/// Collects the options of one attribute.
class Configuration {
 public:
  Configuration(Host& host, bool is_test, bool multi_thread_available);

  std::string_view macro_name() const { return is_test_ ? "quarn::test" : "quarn::main"; }

  // Each refuses a second use of its key, and then a value that doesn't suit the key.
  std::optional<syntax::Error> set_flavor(const syntax::Lit& lit);
  std::optional<syntax::Error> set_worker_threads(const syntax::Lit& lit);
  std::optional<syntax::Error> set_start_paused(const syntax::Lit& lit);
  std::optional<syntax::Error> set_crate_name(const syntax::Lit& lit);
  std::optional<syntax::Error> set_unhandled_panic(const syntax::Lit& lit);
  std::optional<syntax::Error> set_name(const syntax::Lit& lit);

  /// Checks the options against the flavor, in an order of its own: not the order written.
  syntax::Result<FinalConfig> build() const;

 private:
  syntax::Error requires_flavor(Span span, std::string_view key, std::string_view flavor) const;
  syntax::Error multi_thread_unavailable() const;

  Host& host_;
  bool is_test_;
  bool multi_thread_available_;
  RuntimeFlavor default_flavor_;

  Setting<RuntimeFlavor> flavor_;
  Setting<std::size_t> worker_threads_;
  Setting<bool> start_paused_;
  Setting<TokenStream> crate_name_;
  Setting<UnhandledPanic> unhandled_panic_;
  Setting<std::string_view> name_;
};

}  // namespace quarn::entry
