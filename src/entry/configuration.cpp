/*
 * Gathers the options of one attribute and checks them together. Each setter hands `set_once` its
 * field and a reader, which turns the literal into a value or an error. The setters may run in any
 * order, because whatever depends on the flavor waits for `build`.
 */
#include "entry/configuration.h"

#include "entry/values.h"
#include "tokens/text.h"

namespace quarn::entry {
namespace {

using syntax::Error;
using syntax::Lit;
using syntax::Result;

// The options differ only in the field and in `read`. On an error the setting stays as it was.
template <typename Value>
std::optional<Error> set_once(Host& host, Setting<Value>& setting, std::string_view key,
                              const Lit& lit,
                              Result<Value> (*read)(Host&, const Lit&, std::string_view)) {
  if (setting.value) {
    return Error(lit.span, format(host.arena(), "`{}` set multiple times.", {key}));
  }
  const Result<Value> value = read(host, lit, key);
  if (!value) return value.error();
  // The literal's span is kept so that `build` can still point at the value when it clashes with
  // the flavor.
  setting = {*value, lit.span};
  return std::nullopt;
}

// `from_str` knows no place in the source: its error is a bare message, which gets the literal's
// span here.
template <typename Value>
Result<Value> parse_enum(Host& host, const Lit& lit, std::string_view key) {
  const auto name = parse_string(host, lit, key);
  if (!name) return name.error();
  const auto value = from_str<Value>(host.arena(), *name);
  if (!value) return Error(lit.span, value.error());
  return *value;
}

Result<std::size_t> parse_count(Host& host, const Lit& lit, std::string_view key) {
  const auto count = parse_int(host, lit, key);
  // Only a count that was read is compared with 0. A failed one falls through and is returned with
  // its own error.
  if (count && *count == 0) {
    return Error(lit.span, format(host.arena(), "`{}` may not be 0.", {key}));
  }
  return count;
}

}  // namespace

// The default flavor matters beyond convenience: without a `flavor`, `main` asks for
// `multi_thread`, which `build` refuses if that isn't available.
Configuration::Configuration(Host& host, bool is_test, bool multi_thread_available)
    : host_(host),
      is_test_(is_test),
      multi_thread_available_(multi_thread_available),
      default_flavor_(is_test ? RuntimeFlavor::CurrentThread : RuntimeFlavor::MultiThread) {}

std::optional<Error> Configuration::set_flavor(const Lit& lit) {
  return set_once(host_, flavor_, "flavor", lit, parse_enum<RuntimeFlavor>);
}

std::optional<Error> Configuration::set_worker_threads(const Lit& lit) {
  return set_once(host_, worker_threads_, "worker_threads", lit, parse_count);
}

std::optional<Error> Configuration::set_start_paused(const Lit& lit) {
  return set_once(host_, start_paused_, "start_paused", lit, parse_bool);
}

std::optional<Error> Configuration::set_crate_name(const Lit& lit) {
  return set_once(host_, crate_name_, "crate", lit, parse_path);
}

std::optional<Error> Configuration::set_unhandled_panic(const Lit& lit) {
  return set_once(host_, unhandled_panic_, "unhandled_panic", lit, parse_enum<UnhandledPanic>);
}

std::optional<Error> Configuration::set_name(const Lit& lit) {
  return set_once(host_, name_, "name", lit, parse_string);
}

Result<FinalConfig> Configuration::build() const {
  const RuntimeFlavor flavor = flavor_.value.value_or(default_flavor_);
  // Availability comes first, as advice about other options is no use without the runtime. The
  // options are then tested for presence, not value, so even `start_paused = false` is refused
  // here. The default flavor counts too: `main` with `start_paused` and no `flavor` ends up in
  // this branch.
  if (flavor == RuntimeFlavor::MultiThread) {
    if (!multi_thread_available_) return multi_thread_unavailable();
    if (start_paused_.value) {
      return requires_flavor(start_paused_.span, "start_paused", "current_thread");
    }
    if (unhandled_panic_.value) {
      return requires_flavor(unhandled_panic_.span, "unhandled_panic", "current_thread");
    }
  } else if (worker_threads_.value) {
    // Reached for `Local` as well as `CurrentThread`.
    return requires_flavor(worker_threads_.span, "worker_threads", "multi_thread");
  }
  return FinalConfig{.worker_threads = worker_threads_.value,
                     .name = name_.value,
                     .crate_name = crate_name_.value,
                     .flavor = flavor,
                     .start_paused = start_paused_.value,
                     .unhandled_panic = unhandled_panic_.value};
}

// `flavor` fills two places, the demand and the advice. In a test, `start_paused` with
// `current_thread` ends in `#[quarn::test(flavor = "current_thread")]`.
Error Configuration::requires_flavor(Span span, std::string_view key,
                                     std::string_view flavor) const {
  return {span,
          format(host_.arena(),
                 "The `{}` option requires the `{}` runtime flavor. Use `#[{}(flavor = \"{}\")]`",
                 {key, flavor, macro_name(), flavor})};
}

// Someone who wrote no flavor is told that it came from the default, since the attribute doesn't
// show it.
Error Configuration::multi_thread_unavailable() const {
  if (flavor_.value) {
    return {Span::call_site(),
            "The runtime flavor `multi_thread` requires the `rt-multi-thread` feature."};
  }
  return {Span::call_site(),
          "The default runtime flavor is `multi_thread`, "
          "but the `rt-multi-thread` feature is disabled."};
}

}  // namespace quarn::entry
