#pragma once

#include "syntax/cursor.h"
#include "syntax/type.h"

namespace quarn::syntax {

// `<'a: 'b, T: Copy = u8, const N: usize>`
void generic_parameters(Cursor& cursor);

// `<'a, A, 1, Item = B, Iter: Send>`, of which the types `A` and `B` are kept
std::span<const Type> generic_arguments(Cursor& cursor);

// `for<'a>`
void binder(Cursor& cursor);

bool at_bound(Cursor& cursor);

// `'a + ?Sized + Fn() +`, or nothing. Gives their number.
std::size_t bounds(Cursor& cursor);

// `where 'a: 'b, for<'c> &'c T: Send,`
void where_clause(Cursor& cursor);

}  // namespace quarn::syntax
