//! The compiler's tokens, to batches and back.

use proc_macro::{Delimiter, Group, Ident, Literal, Punct, Spacing, Span, TokenStream, TokenTree};
use std::fmt::{Display, Write};
use std::mem;

use super::abi::{Kind, Token};

/// Every input token that C++ has seen. Its index here is its number there.
pub struct Inputs(Vec<TokenTree>);

impl Inputs {
    /// A new group has the call-site span, so the number 0 also stands for the call site.
    pub fn new(streams: Vec<TokenStream>) -> Self {
        let mut groups = Vec::new();
        for stream in streams {
            groups.push(Group::new(Delimiter::None, stream).into());
        }
        Self(groups)
    }

    /// Describes the trees directly inside a group.
    pub fn open(&mut self, group: u32, tokens: &mut Vec<Token>, text: &mut String) {
        let trees = self.contents(group).into_iter();
        let count = trees.size_hint().0;
        tokens.reserve(count);
        self.0.reserve(count);
        for tree in trees {
            tokens.push(describe(&tree, self.0.len() as u32, text));
            self.0.push(tree);
        }
    }

    /// Makes the stream that a batch describes.
    pub fn build(&self, tokens: &[Token], texts: &str) -> TokenStream {
        let mut level = Level::default();
        let mut outer_levels = Vec::new();
        for token in tokens {
            let text = || &texts[token.text_start..token.text_end];
            let span = span(&self.0, token);
            let mut close = |delimiter| {
                let outer = outer_levels.pop().expect("a group is open");
                Group::new(delimiter, mem::replace(&mut level, outer).finish())
            };
            let mut tree = match token.kind {
                Kind::Ident => TokenTree::Ident(Ident::new(text(), span)),
                Kind::RawIdent => TokenTree::Ident(Ident::new_raw(text(), span)),
                Kind::Punct => TokenTree::Punct(Punct::new(token.punct as char, Spacing::Alone)),
                Kind::JointPunct => {
                    TokenTree::Punct(Punct::new(token.punct as char, Spacing::Joint))
                }
                Kind::Literal => {
                    TokenTree::Literal(text().parse().expect("C++ makes only numbers"))
                }
                Kind::String => TokenTree::Literal(Literal::string(text())),
                Kind::Parenthesis => TokenTree::Group(close(Delimiter::Parenthesis)),
                Kind::Brace => TokenTree::Group(close(Delimiter::Brace)),
                Kind::Bracket => TokenTree::Group(close(Delimiter::Bracket)),
                Kind::Invisible => TokenTree::Group(close(Delimiter::None)),
                Kind::Open => {
                    outer_levels.push(mem::take(&mut level));
                    continue;
                }
                Kind::Input => {
                    level.trees.push(self.0[token.place as usize].clone());
                    continue;
                }
                Kind::Contents => {
                    level.splice(self.contents(token.place));
                    continue;
                }
            };
            tree.set_span(span);
            level.trees.push(tree);
        }
        level.finish()
    }

    fn contents(&self, group: u32) -> TokenStream {
        match &self.0[group as usize] {
            TokenTree::Group(group) => group.stream(),
            _ => unreachable!("only a group has contents"),
        }
    }
}

fn span(inputs: &[TokenTree], token: &Token) -> Span {
    let place = match &inputs[token.place as usize] {
        TokenTree::Group(group) if token.closing => group.span_close(),
        tree => tree.span(),
    };
    if token.scope == token.place {
        return place;
    }
    inputs[token.scope as usize].span().located_at(place)
}

/// One level of the output. Its trees are gathered so that they reach the compiler in one call.
#[derive(Default)]
struct Level {
    stream: TokenStream,
    trees: Vec<TokenTree>,
}

impl Level {
    fn splice(&mut self, stream: TokenStream) {
        self.stream.extend(mem::take(&mut self.trees));
        self.stream.extend(Some(stream));
    }

    fn finish(mut self) -> TokenStream {
        self.stream.extend(self.trees);
        self.stream
    }
}

fn describe(tree: &TokenTree, number: u32, text: &mut String) -> Token {
    let mut spell = |token: &dyn Display| {
        let start = text.len();
        write!(text, "{token}").expect("a string takes any text");
        (start, text.len())
    };
    let (kind, punct, (text_start, text_end)) = match tree {
        TokenTree::Ident(ident) => (Kind::Ident, 0, spell(ident)),
        TokenTree::Literal(literal) => (Kind::Literal, 0, spell(literal)),
        TokenTree::Punct(punct) => (punct_kind(punct), punct.as_char() as u8, (0, 0)),
        TokenTree::Group(group) => (group_kind(group), 0, (0, 0)),
    };
    Token { text_start, text_end, scope: number, place: number, closing: false, kind, punct }
}

fn punct_kind(punct: &Punct) -> Kind {
    match punct.spacing() {
        Spacing::Alone => Kind::Punct,
        Spacing::Joint => Kind::JointPunct,
    }
}

fn group_kind(group: &Group) -> Kind {
    match group.delimiter() {
        Delimiter::Parenthesis => Kind::Parenthesis,
        Delimiter::Brace => Kind::Brace,
        Delimiter::Bracket => Kind::Bracket,
        Delimiter::None => Kind::Invisible,
    }
}
