#include "select/select.h"
#include "syntax/pattern.h"
#include "tokens/edit.h"

namespace quarn::select {
namespace {

/// Adds to `removed`, in source order, the tokens that the pattern is to lose.
void clean_pattern(const syntax::Pattern& pattern, List<const TokenTree*>& removed) {
  if (pattern.by_ref) removed.push(pattern.by_ref);
  if (pattern.mutability) removed.push(pattern.mutability);
  for (const syntax::Pattern& subpattern : pattern.subpatterns) clean_pattern(subpattern, removed);
}

}  // namespace

TokenStream clean_pattern_macro(Host& host, const TokenTree& input) {
  List<const TokenTree*> removed(host.arena());
  if (const auto pattern = syntax::parse(host, input, syntax::single_pattern)) {
    clean_pattern(*pattern, removed);
  }
  return without(host, input, removed.items());
}

}  // namespace quarn::select
