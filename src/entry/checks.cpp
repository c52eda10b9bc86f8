/*
 * Answers two questions about parsed syntax: whether an attribute marks a test, and whether a type
 * contains an `impl Trait`.
 */
#include "entry/checks.h"

#include "syntax/meta.h"

namespace quarn::entry {
namespace {

// `*` stands for any one segment, so `std::prelude::v1::test` fits the second row.
constexpr std::string_view TEST_PATHS[][4] = {
    {"core", "prelude", "*", "test"},
    {"std", "prelude", "*", "test"},
};

// The lengths must agree, so `prelude::v1::test` fits no row. Generic arguments rule a segment
// out, even under `*`.
bool matches(const syntax::Path& path, std::span<const std::string_view> words) {
  if (path.segments.size() != words.size()) return false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const syntax::PathSegment& segment = path.segments[i];
    if (segment.has_arguments || (words[i] != "*" && words[i] != segment.ident)) return false;
  }
  return true;
}

}  // namespace

bool is_test_attribute(Host& host, const syntax::Attribute& attribute) {
  // An attribute that can't be parsed here counts as no test, and its error is dropped.
  const auto meta = syntax::parse(host, *attribute.brackets, syntax::meta);
  if (!meta || meta->form != syntax::Meta::Form::Path) return false;
  for (const auto& words : TEST_PATHS) {
    if (matches(meta->path, words)) return true;
  }
  return meta->path.single_identifier() == "test";
}

bool contains_impl_trait(const syntax::Type& type) {
  for (const syntax::Type& component : type.components) {
    if (contains_impl_trait(component)) return true;
  }
  return type.kind == syntax::Type::Kind::ImplTrait;
}

}  // namespace quarn::entry
