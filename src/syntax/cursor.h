#pragma once

#include <initializer_list>

#include "syntax/error.h"
#include "tokens/host.h"
#include "tokens/token_tree.h"

namespace quarn::syntax {

/// A position in token trees. It looks through *fragments*, the invisible groups of `macro_rules!`,
/// and joins no operator across their edges.
///
/// The first failure is kept, and from then on the cursor is at the end. So a production needs no
/// error path: it runs out, and `parse` drops what it returns.
///
/// A `text` below is a keyword or an operator. `>` is found at the start of `>>` and `>=`, as
/// generics need, but `:` is not found in `::`, nor `=` in `==`.
class Cursor {
 public:
  /// A position in the group being read.
  enum class Mark : std::size_t {};

  /// Starts inside `group`.
  Cursor(Host& host, const TokenTree& group);
  Cursor(const Cursor&) = delete;
  Cursor& operator=(const Cursor&) = delete;

  Arena& arena() { return host_.arena(); }

  const TokenTree* peek(std::size_t ahead = 0);
  bool at_end() { return peek() == nullptr; }
  bool at(std::string_view text, std::size_t ahead = 0);
  bool at(Delimiter delimiter, std::size_t ahead = 0);
  bool at(TokenKind kind, std::size_t ahead = 0);
  bool at_any(std::initializer_list<std::string_view> texts);

  /// Takes the next tree, which the caller has seen to be there. A group is taken whole, unopened.
  const TokenTree& bump();
  bool eat(std::string_view text);
  bool eat(Delimiter delimiter);
  bool eat(TokenKind kind);
  bool eat_any(std::initializer_list<std::string_view> texts);
  const TokenTree& expect(std::string_view text);
  const TokenTree& expect(Delimiter delimiter);

  /// Takes all that is left of this group, unread.
  TokenStream take_rest();

  /// Expects a group, and goes on inside it until `leave`, which refuses what is left unread.
  const TokenTree& enter(Delimiter delimiter);
  void leave();

  Mark mark() const;
  /// What was taken since `start`. A fragment that was taken to its end stays whole.
  TokenStream since(Mark start);
  Extent extent_since(Mark start) const;

  // For the few places where a fragment means more than the tokens in it.

  bool at_fragment() { return fragment_end().has_value(); }
  /// Takes the outermost fragment that begins here.
  bool eat_fragment();
  /// If what was taken since `start` is one fragment, `since` will give it in parentheses. That
  /// keeps it together in a rebuilt level, where rustc ignores invisible groups.
  void parenthesise(Mark start);

  /// Fails at the next token with "expected `what`". The result stands in for the missing token.
  const TokenTree& expected(std::string_view what);
  const std::optional<Error>& error() const { return error_; }

  /// Held by one production on every cycle of the grammar. Fails the cursor beyond `MAX_DEPTH`.
  class Nested {
   public:
    explicit Nested(Cursor& cursor);
    Nested(const Nested&) = delete;
    Nested& operator=(const Nested&) = delete;
    ~Nested() { --cursor_.nesting_; }

   private:
    Cursor& cursor_;
  };

 private:
  /// One tree of a level. A fragment's slot is followed by the slots of its contents.
  struct Slot {
    const TokenTree* tree;
    /// The index behind this slot and those of its contents.
    std::size_t end;
    /// How many groups, visible or not, are around the tree.
    std::size_t depth;
    bool joint;

    bool is_fragment() const { return tree->is_group(Delimiter::None); }
  };

  /// One visible group being read. Its trees are listed as slots only as far as the reader looks.
  struct Level {
    Level* outer;
    List<Slot> slots;
    TokenStream unlisted;
    std::size_t next;
    std::size_t depth;
    Span end;
  };

  void push_level(const TokenTree& group, std::size_t depth);
  void list(const TokenTree& tree, std::size_t depth);
  const Slot* slot(std::size_t index);
  std::size_t find(std::size_t ahead);
  std::optional<std::size_t> fragment_end();
  bool spells(std::size_t index, std::string_view op);
  void fail(Span span, std::string_view message);

  Host& host_;
  const TokenTree& root_;
  Level* level_ = nullptr;
  std::size_t nesting_ = 0;
  std::optional<Error> error_;
};

/// Reads all of `group`'s contents with `read`.
template <typename Node>
Result<Node> parse(Host& host, const TokenTree& group, Node (*read)(Cursor&)) {
  Cursor cursor(host, group);
  const Node node = read(cursor);
  cursor.leave();
  if (cursor.error()) return *cursor.error();
  return node;
}

/// `a, b, c,`: up to the end of the group, or up to `closer`, which is left to the caller.
template <typename Read>
void comma_separated(Cursor& cursor, Read read, std::string_view closer = {}) {
  while (!cursor.at_end() && (closer.empty() || !cursor.at(closer))) {
    read(cursor);
    if (!cursor.eat(",")) break;
  }
}

}  // namespace quarn::syntax
