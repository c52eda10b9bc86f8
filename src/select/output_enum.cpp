/*
 * Declares an enum with one generic variant for each branch, and a mask type with at least one bit
 * for each. The branches are counted from the trees in the input's first group, and that count
 * alone shapes the output.
 */
#include "select/select.h"
#include "tokens/quote.h"
#include "tokens/text.h"

namespace quarn::select {
namespace {

struct MaskType {
  std::size_t bits;
  std::string_view name;
};

// In ascending order, since the first type that is wide enough is taken.
constexpr MaskType MASK_TYPES[] = {{8, "u8"}, {16, "u16"}, {32, "u32"}, {64, "u64"}};

TokenStream declarations(Arena& arena, std::size_t branches, std::string_view mask) {
  constexpr Span SPAN = Span::call_site();
  List<TokenTree> parameters(arena);
  List<TokenTree> variants(arena);
  // Two branches give the parameters `_0, _1` and the variants `_0(_0), _1(_1),`.
  for (std::size_t index = 0; index < branches; ++index) {
    const TokenTree variant = TokenTree::ident(format(arena, "_{}", {decimal(arena, index)}), SPAN);
    parameters.append(quote(arena, SPAN, index == 0 ? "$" : ", $", variant));
    variants.append(quote(arena, SPAN, "$($),", variant, variant));
  }
  return quote(arena, SPAN, "pub(super) enum Out<$> { $ Disabled, } pub(super) type Mask = $;",
               parameters.items(), variants.items(), TokenTree::ident(mask, SPAN));
}

}  // namespace

syntax::Result<TokenStream, std::string_view> declare_output_enum(Host& host,
                                                                  const TokenTree& input) {
  const TokenStream trees = host.contents(input);
  if (trees.empty() || trees.front().kind != TokenKind::Group) return {"unexpected macro input"};
  const std::size_t branches = host.contents(trees.front()).size();
  // Nine branches do not fit 8 bits and get `u16`; 65 run past the table to the message.
  for (const auto& [bits, name] : MASK_TYPES) {
    if (branches <= bits) return declarations(host.arena(), branches, name);
  }
  return {"up to 64 branches supported"};
}

}  // namespace quarn::select
