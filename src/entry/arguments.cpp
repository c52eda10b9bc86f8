/*
 * Turns the attribute's arguments into a `FinalConfig`. `build_config` passes them in written
 * order to `apply`, which sorts them by form, lower-cases the key and finds its setter in `KEYS`.
 * The first error ends the work. Whether the options go together is left to
 * `Configuration::build`, once all of them are in.
 */
#include "entry/arguments.h"

#include "tokens/text.h"

namespace quarn::entry {
namespace {

using syntax::Error;
using syntax::Meta;

// Ties a key to the setter that reads its value. Names are in lower case, because `apply` looks up
// the lower-cased word.
struct Key {
  std::string_view name;
  std::optional<Error> (Configuration::*set)(const syntax::Lit&);
};

// The message in `unknown_key` lists these names by hand, so the two must change together.
constexpr Key KEYS[] = {
    {"flavor", &Configuration::set_flavor},
    {"worker_threads", &Configuration::set_worker_threads},
    {"start_paused", &Configuration::set_start_paused},
    {"crate", &Configuration::set_crate_name},
    {"unhandled_panic", &Configuration::set_unhandled_panic},
    {"name", &Configuration::set_name},
};

/// A word that, standing alone, was surely meant to choose a flavor.
struct FlavorHint {
  std::string_view word;
  std::string_view flavor;
};

// The bare word `basic_scheduler` leads to the advice `flavor = "current_thread"`.
constexpr FlavorHint FLAVOR_HINTS[] = {
    {"threaded_scheduler", "multi_thread"}, {"multi_thread", "multi_thread"},
    {"basic_scheduler", "current_thread"},  {"current_thread", "current_thread"},
    {"single_threaded", "current_thread"},
};

const Key* find_key(std::string_view name) {
  for (const Key& key : KEYS) {
    if (key.name == name) return &key;
  }
  return nullptr;
}

Error unknown_key(Arena& arena, const Meta& item, std::string_view key) {
  return {item.extent,
          format(arena,
                 "Unknown attribute {} is specified; expected one of: `flavor`, `worker_threads`, "
                 "`start_paused`, `crate`, `unhandled_panic`, `name`.",
                 {key})};
}

// `flavor`
Error refuse_bare_path(Arena& arena, const Configuration& config, const Meta& item,
                       std::string_view key) {
  // The hints come first: none of these words is a key, so they would otherwise be reported as
  // unknown.
  for (const auto& [word, flavor] : FLAVOR_HINTS) {
    if (key != word) continue;
    return {item.extent, format(arena, "Set the runtime flavor with #[{}(flavor = \"{}\")].",
                                {config.macro_name(), flavor})};
  }
  // A known key on its own, such as `name`, lacks just its value and gets a message of its own.
  if (!find_key(key)) return unknown_key(arena, item, key);
  return {item.extent, format(arena, "The `{}` attribute requires an argument.", {key})};
}

// `flavor = "local"`
std::optional<Error> apply_name_value(Arena& arena, Configuration& config, const Meta& item,
                                      std::string_view key) {
  // Checked before the key, so an unknown key with a value that isn't a literal is told about the
  // value.
  if (!item.literal) return Error(item.value_extent, "Must be a literal");
  // The setter's result is passed on as it is, and an empty one means success.
  if (const Key* known = find_key(key)) return (config.*known->set)(*item.literal);
  // Not in `KEYS`, so the old name gets this far and is answered with the new one.
  if (key == "core_threads") {
    return Error(item.extent, "Attribute `core_threads` is renamed to `worker_threads`");
  }
  return unknown_key(arena, item, key);
}

std::optional<Error> apply(Host& host, Configuration& config, const Meta& item) {
  if (item.form == Meta::Form::List) {
    return Error(item.extent, "Unknown attribute inside the macro");
  }
  const auto ident = item.path.single_identifier();
  if (!ident) return Error(item.extent, "Must have specified ident");
  // `Flavor` is thus taken as `flavor`, and messages show the key in lower case, whatever was
  // written.
  const std::string_view key = host.to_lowercase(*ident);
  if (item.form == Meta::Form::Path) return refuse_bare_path(host.arena(), config, item, key);
  return apply_name_value(host.arena(), config, item, key);
}

}  // namespace

syntax::Result<FinalConfig> build_config(Host& host, const ItemFn& input,
                                         std::span<const Meta> args, bool is_test,
                                         bool multi_thread_available) {
  if (!input.signature.is_async) {
    return Error(input.signature.fn_keyword,
                 "the `async` keyword is missing from the function declaration");
  }
  Configuration config(host, is_test, multi_thread_available);
  for (const Meta& item : args) {
    if (const auto error = apply(host, config, item)) return *error;
  }
  return config.build();
}

}  // namespace quarn::entry
