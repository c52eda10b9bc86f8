#pragma once

#include "syntax/cursor.h"

namespace quarn::syntax {

/// Passes over one expression. Only its extent is wanted, so operators need no precedence and no
/// group is opened.
void expression(Cursor& cursor);

}  // namespace quarn::syntax
