#pragma once

#include "syntax/cursor.h"

namespace quarn::syntax {

bool is_keyword(std::string_view text);

/// Whether an identifier that is no keyword stands here.
bool at_identifier(Cursor& cursor, std::size_t ahead = 0);

// `name`, `r#type`
const TokenTree& identifier(Cursor& cursor);

bool at_lifetime(Cursor& cursor, std::size_t ahead = 0);

// `'a`, `'static`
bool eat_lifetime(Cursor& cursor);

}  // namespace quarn::syntax
