#include "syntax/expression.h"

#include "syntax/attribute.h"
#include "syntax/generics.h"
#include "syntax/lit.h"
#include "syntax/name.h"
#include "syntax/path.h"
#include "syntax/pattern.h"
#include "syntax/type.h"

namespace quarn::syntax {
namespace {

/// Whom braces behind a path belong to: to the path in `S { a }`, not to it in `if s { a }`.
enum class Braces : std::uint8_t { MakeStruct, EndExpression };

void operation(Cursor& cursor, Braces braces);

// What may follow `return` or `..`
void optional_operation(Cursor& cursor, Braces braces) {
  if (cursor.at_end() || cursor.at("as")) return;
  if (braces == Braces::EndExpression && cursor.at(Delimiter::Brace)) return;
  if (!cursor.at(TokenKind::Punct) ||
      cursor.at_any({"-", "!", "*", "&", "|", "<", "::", "..", "..=", "'", "#"})) {
    operation(cursor, braces);
  }
}

// `a == b { .. }`, behind `if`, `while`, `match` or `in`
void head_and_block(Cursor& cursor) {
  operation(cursor, Braces::EndExpression);
  cursor.expect(Delimiter::Brace);
}

// `if a { .. } else if b { .. } else { .. }`
void if_expression(Cursor& cursor) {
  while (cursor.eat("if")) {
    head_and_block(cursor);
    if (!cursor.eat("else")) return;
  }
  cursor.expect(Delimiter::Brace);
}

// `for a in b { .. }`
void for_expression(Cursor& cursor) {
  cursor.expect("for");
  alternatives(cursor);
  cursor.expect("in");
  head_and_block(cursor);
}

// `let Some(a) = b`
void let_expression(Cursor& cursor, Braces braces) {
  cursor.expect("let");
  alternatives(cursor);
  cursor.expect("=");
  operation(cursor, braces);
}

// `break 'a b`, `continue 'a`, `return b`
void jump_expression(Cursor& cursor, Braces braces) {
  const bool takes_value = !cursor.at("continue");
  cursor.bump();
  if (!cursor.at(":", 2)) eat_lifetime(cursor);
  if (takes_value) optional_operation(cursor, braces);
}

// `loop { .. }`, `async move { .. }`
bool eat_keyword_block(Cursor& cursor) {
  const std::size_t keywords = cursor.at("async") && cursor.at("move", 1) ? 2 : 1;
  if (!cursor.at(Delimiter::Brace, keywords)) return false;
  if (!cursor.eat_any({"async", "const", "loop", "try", "unsafe"})) return false;
  cursor.eat("move");
  return cursor.eat(Delimiter::Brace);
}

bool at_closure(Cursor& cursor) {
  // `for <T>::A in b {}` is a loop.
  if (cursor.at("for")) return cursor.at("<", 1) && (at_lifetime(cursor, 2) || cursor.at(">", 2));
  return cursor.at_any({"|", "move", "async", "static", "const"});
}

void closure_parameter(Cursor& cursor) {
  outer_attributes(cursor);
  single_pattern(cursor);
}

// `|a, b| a`, `async move |a: u8| -> u8 { a }`
void closure(Cursor& cursor, Braces braces) {
  if (cursor.at("for")) binder(cursor);
  for (const std::string_view qualifier : {"const", "static", "async", "move"}) {
    cursor.eat(qualifier);
  }
  cursor.expect("|");
  comma_separated(cursor, closure_parameter, "|");
  cursor.expect("|");
  if (!cursor.eat("->")) return operation(cursor, braces);
  type(cursor);
  cursor.expect(Delimiter::Brace);
}

// `!(..)` or `{ a: 1 }` or nothing, behind a path
void macro_or_struct_tail(Cursor& cursor, Braces braces) {
  if (!eat_macro_arguments(cursor) && braces == Braces::MakeStruct) cursor.eat(Delimiter::Brace);
}

// `a::<T>::b`, `m!(..)`, `S { a: 1 }`
void path_expression(Cursor& cursor, Braces braces) {
  qualified_path(cursor, PathStyle::Expression);
  macro_or_struct_tail(cursor, braces);
}

// `$e`, `$t::new`, `$p { a: 1 }`: one operand, whatever operators it holds
bool eat_forwarded_operand(Cursor& cursor, Braces braces) {
  if (at_lifetime(cursor) || !cursor.eat_fragment()) return false;
  if (cursor.at("::")) path(cursor, PathStyle::Expression);
  macro_or_struct_tail(cursor, braces);
  return true;
}

void primary(Cursor& cursor, Braces braces) {
  if (eat_forwarded_operand(cursor, braces)) return;
  if (eat_lifetime(cursor)) cursor.expect(":");
  if (eat_literal(cursor) || cursor.eat(TokenKind::Group) || cursor.eat("_")) return;
  if (eat_keyword_block(cursor)) return;
  if (at_qualified_path(cursor)) return path_expression(cursor, braces);
  if (at_closure(cursor)) return closure(cursor, braces);
  if (cursor.at("if")) return if_expression(cursor);
  if (cursor.at("for")) return for_expression(cursor);
  if (cursor.at("let")) return let_expression(cursor, braces);
  if (cursor.eat_any({"while", "match"})) return head_and_block(cursor);
  if (cursor.at_any({"break", "continue", "return", "become", "yield"})) {
    return jump_expression(cursor, braces);
  }
  if (cursor.eat("..")) return optional_operation(cursor, braces);
  cursor.expected("an expression");
}

// `&`, `&mut`, `&raw const`
bool eat_borrow(Cursor& cursor) {
  if (!cursor.eat("&")) return false;
  const bool raw = cursor.at("raw") && (cursor.at("const", 1) || cursor.at("mut", 1));
  if (raw) cursor.bump();
  if (raw || cursor.at("mut")) cursor.bump();
  return true;
}

// `-`, `&mut`, `#[a]`
bool eat_prefix(Cursor& cursor) {
  if (cursor.at_fragment()) return false;
  return cursor.eat_any({"-", "!", "*", "..="}) || eat_borrow(cursor) ||
         !outer_attributes(cursor).empty();
}

// `?`, `(a)`, `[0]`, `.0`, `.await`, `.f::<T>`
bool eat_postfix(Cursor& cursor) {
  if (!cursor.eat(".")) {
    return cursor.eat("?") || cursor.eat(Delimiter::Parenthesis) || cursor.eat(Delimiter::Bracket);
  }
  if (cursor.eat(TokenKind::Literal) || cursor.eat("await")) return true;
  identifier(cursor);
  if (cursor.eat("::")) generic_arguments(cursor);
  return true;
}

bool eat_binary_operator(Cursor& cursor) {
  // Each stands before those that it begins with.
  return cursor.eat_any({"<<=", ">>=", "..=", "<<", ">>", "<=", ">=", "==", "!=", "&&",
                         "||",  "+=",  "-=",  "*=", "/=", "%=", "^=", "&=", "|=", "+",
                         "-",   "*",   "/",   "%",  "^",  "&",  "|",  "<",  ">",  "="});
}

// `-a.b() as u8 + c..d`
void operation(Cursor& cursor, Braces braces) {
  const Cursor::Nested nested(cursor);
  do {
    while (eat_prefix(cursor)) {
    }
    primary(cursor, braces);
    while (eat_postfix(cursor)) {
    }
    while (cursor.eat("as")) type_without_plus(cursor);
  } while (eat_binary_operator(cursor));
  if (cursor.eat("..")) optional_operation(cursor, braces);
}

}  // namespace

void expression(Cursor& cursor) { operation(cursor, Braces::MakeStruct); }

}  // namespace quarn::syntax
