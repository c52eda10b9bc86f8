/*
 * Reads nested token trees as a flat run of tokens, with one level for each visible group that is
 * entered. Trees become slots only when `slot` is asked for them. An invisible group is laid out
 * as its own slot followed by its contents, so lookahead goes through it while `since` can still
 * give it back whole. Taking a token raises the level's `next`, and after a failure `slot` gives
 * null, so callers' loops run out.
 */
#include "syntax/cursor.h"

#include "tokens/edit.h"
#include "tokens/text.h"

namespace quarn::syntax {
namespace {

/// The operators that the grammar never splits.
constexpr std::string_view INDIVISIBLE[] = {"::", "..", "...", "..=", "==", "!=", "=>", "->"};

constexpr std::string_view TOO_DEEP = "nested too deeply";

std::string_view describe(Delimiter visible) {
  if (visible == Delimiter::Parenthesis) return "parentheses";
  return visible == Delimiter::Brace ? "curly braces" : "square brackets";
}

}  // namespace

Cursor::Cursor(Host& host, const TokenTree& group) : host_(host), root_(group) {
  push_level(group, 0);
}

const TokenTree* Cursor::peek(std::size_t ahead) {
  const Slot* found = slot(find(ahead));
  return found ? found->tree : nullptr;
}

// A keyword must match the whole identifier. An operator must be spelled by joint tokens and not
// begin a longer one from the table: `..` is refused at `..=`, while `&` is found in `&&`, which
// the table lacks.
bool Cursor::at(std::string_view text, std::size_t ahead) {
  const std::size_t index = find(ahead);
  const Slot* found = slot(index);
  if (!found) return false;
  if (found->tree->kind == TokenKind::Ident) return found->tree->text == text;
  if (!spells(index, text)) return false;
  for (const std::string_view longer : INDIVISIBLE) {
    if (longer != text && longer.starts_with(text) && spells(index, longer)) return false;
  }
  return true;
}

bool Cursor::at(Delimiter delimiter, std::size_t ahead) {
  const TokenTree* token = peek(ahead);
  return token && token->is_group(delimiter);
}

bool Cursor::at(TokenKind kind, std::size_t ahead) {
  const TokenTree* token = peek(ahead);
  return token && token->kind == kind;
}

bool Cursor::at_any(std::initializer_list<std::string_view> texts) {
  for (const std::string_view text : texts) {
    if (at(text)) return true;
  }
  return false;
}

const TokenTree& Cursor::bump() {
  const std::size_t index = find(0);
  const Slot* found = slot(index);
  if (!found) return expected("a token");
  // Also passes the slots of the fragments in front of the token, which enters them.
  level_->next = index + 1;
  return *found->tree;
}

bool Cursor::eat(std::string_view text) {
  if (!at(text)) return false;
  // An operator has one slot for each character and `bump` took the first, so `..=` needs two
  // more. An identifier is one slot, whatever its length.
  if (bump().kind == TokenKind::Punct) level_->next += text.size() - 1;
  return true;
}

bool Cursor::eat(Delimiter delimiter) {
  if (!at(delimiter)) return false;
  bump();
  return true;
}

bool Cursor::eat(TokenKind kind) {
  if (!at(kind)) return false;
  bump();
  return true;
}

bool Cursor::eat_any(std::initializer_list<std::string_view> texts) {
  for (const std::string_view text : texts) {
    if (eat(text)) return true;
  }
  return false;
}

const TokenTree& Cursor::expect(std::string_view text) {
  const TokenTree* token = peek();
  return token && eat(text) ? *token : expected(format(arena(), "`{}`", {text}));
}

const TokenTree& Cursor::expect(Delimiter delimiter) {
  return at(delimiter) ? bump() : expected(describe(delimiter));
}

TokenStream Cursor::take_rest() {
  const Mark start = mark();
  // Counts the listed slots as taken, so that `since` collects them; the other trees are added
  // without being listed.
  level_->next = level_->slots.size();
  List<TokenTree> rest(arena());
  rest.append(since(start));
  rest.append(level_->unlisted);
  level_->unlisted = {};
  return rest.items();
}

const TokenTree& Cursor::enter(Delimiter delimiter) {
  const TokenTree& group = expect(delimiter);
  // The slot just taken is the group's own. After a failure `next` may be 0, so the index is
  // avoided, yet a level is still pushed for `leave` to remove.
  push_level(group, error_ ? 0 : level_->slots[level_->next - 1].depth + 1);
  return group;
}

void Cursor::leave() {
  if (const TokenTree* left_over = peek()) fail(left_over->span, "unexpected token");
  // The outer level already stands behind the group. Leaving the outermost level sets null, so
  // nothing may be read after that.
  level_ = level_->outer;
}

Cursor::Mark Cursor::mark() const { return Mark{level_->next}; }

TokenStream Cursor::since(Mark start) {
  List<TokenTree> tokens(arena());
  for (auto index = static_cast<std::size_t>(start); index < level_->next;) {
    const Slot& taken = level_->slots[index];
    // Take a fragment at slot 0 with two tokens, so its `end` is 3. With `next` at 3 it is given
    // whole; with `next` at 2 it is opened and only its first token is given.
    const bool whole = taken.end <= level_->next;
    if (whole) tokens.push(*taken.tree);
    index = whole ? taken.end : index + 1;
  }
  return tokens.items();
}

Extent Cursor::extent_since(Mark start) const {
  std::optional<Extent> extent;
  for (auto index = static_cast<std::size_t>(start); index < level_->next; ++index) {
    const Slot& taken = level_->slots[index];
    if (taken.is_fragment()) continue;
    extent = Extent{extent ? extent->start : taken.tree->span, taken.tree->span};
  }
  return extent.value_or(Extent{});
}

bool Cursor::eat_fragment() {
  const auto end = fragment_end();
  if (end) level_->next = *end;
  return end.has_value();
}

void Cursor::parenthesise(Mark start) {
  for (Slot& taken : level_->slots.items().subspan(static_cast<std::size_t>(start))) {
    if (!taken.is_fragment()) return;
    // A fragment that goes on behind the taken part is passed, and the search continues with the
    // fragments inside it.
    if (taken.end != level_->next) continue;
    const TokenTree visible =
        TokenTree::group(Delimiter::Parenthesis, untouched(arena(), *taken.tree), taken.tree->span);
    taken.tree = arena().one(visible).data();
    return;
  }
}

const TokenTree& Cursor::expected(std::string_view what) {
  if (const TokenTree* token = peek()) {
    fail(token->span, format(arena(), "expected {}", {what}));
  } else {
    fail(level_->end, format(arena(), "unexpected end of input, expected {}", {what}));
  }
  return root_;
}

Cursor::Nested::Nested(Cursor& cursor) : cursor_(cursor) {
  // Counted even when refused, since the destructor always counts down.
  if (++cursor.nesting_ <= MAX_DEPTH) return;
  if (const TokenTree* token = cursor.peek()) cursor.fail(token->span, TOO_DEEP);
}

void Cursor::push_level(const TokenTree& group, std::size_t depth) {
  const Level inner{.outer = level_,
                    .slots = List<Slot>(arena()),
                    .unlisted = host_.contents(group),
                    .next = 0,
                    .depth = depth,
                    .end = group.span.close()};
  level_ = arena().one(inner).data();
}

void Cursor::list(const TokenTree& tree, std::size_t depth) {
  if (depth > MAX_DEPTH) return fail(tree.span, TOO_DEEP);
  List<Slot>& slots = level_->slots;
  const std::size_t index = slots.size();
  slots.push({&tree, index + 1, depth, tree.spacing == Spacing::Joint});
  if (!slots[index].is_fragment()) return;
  for (const TokenTree& inner : host_.contents(tree)) list(inner, depth + 1);
  // No operator may run across the fragment's right edge. At the left edge the fragment's own
  // slot, which is no punctuation, breaks it.
  slots[slots.size() - 1].joint = false;
  slots[index].end = slots.size();
}

/// Null behind the last slot, and after a failure.
const Cursor::Slot* Cursor::slot(std::size_t index) {
  while (!error_ && index >= level_->slots.size() && !level_->unlisted.empty()) {
    list(level_->unlisted.front(), level_->depth);
    level_->unlisted = level_->unlisted.subspan(1);
  }
  return !error_ && index < level_->slots.size() ? &level_->slots[index] : nullptr;
}

/// The index of the slot that is `ahead` visible tokens behind the next one.
std::size_t Cursor::find(std::size_t ahead) {
  std::size_t index = level_->next;
  while (const Slot* found = slot(index)) {
    // The order of the tests keeps fragments from using up `ahead`.
    if (!found->is_fragment() && ahead-- == 0) break;
    ++index;
  }
  return index;
}

/// The index behind the outermost fragment that begins with the next token, if one does.
std::optional<std::size_t> Cursor::fragment_end() {
  if (at_end()) return std::nullopt;
  const std::size_t token = find(0);
  for (std::size_t index = level_->next; index < token; ++index) {
    // Only fragments lie before the token. With the token at slot 2, an empty fragment at slot 0
    // ends at 1 and is passed; one at slot 1 that ends at 4 holds the token, so 4 is returned.
    if (level_->slots[index].end > token) return level_->slots[index].end;
  }
  return std::nullopt;
}

bool Cursor::spells(std::size_t index, std::string_view op) {
  for (std::size_t i = 0; i < op.size(); ++i) {
    const Slot* found = slot(index + i);
    if (!found || !found->tree->is_punct(op[i])) return false;
    // The last token's own spacing does not matter, which is how `>` is found in `>>`.
    if (i + 1 < op.size() && !found->joint) return false;
  }
  return true;
}

void Cursor::fail(Span span, std::string_view message) {
  // Once this is set, `slot` gives null, so later failures would only be echoes of the first.
  if (!error_) error_.emplace(span, message);
}

}  // namespace quarn::syntax
