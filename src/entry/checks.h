#pragma once

#include "syntax/attribute.h"
#include "syntax/type.h"
#include "tokens/host.h"

namespace quarn::entry {

/// Whether `attribute` is `test`, by that name or by its path in a prelude.
bool is_test_attribute(Host& host, const syntax::Attribute& attribute);

/// Whether `type` is, or is made of, an `impl Trait`. Bounds and function pointers aren't searched.
bool contains_impl_trait(const syntax::Type& type);

}  // namespace quarn::entry
