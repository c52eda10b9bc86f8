//! All that crosses the C boundary. `abi.h` declares the same, field for field, and explains it.

use std::ffi::c_void;
use std::mem::size_of;
use std::{slice, str};

#[repr(C)]
#[derive(Clone, Copy)]
pub struct Text {
    data: *const u8,
    size: usize,
}

#[repr(u8)]
#[derive(Clone, Copy)]
#[allow(dead_code)] // Only C++ makes the last five.
pub enum Kind {
    Ident,
    Punct,
    JointPunct,
    Literal,
    Parenthesis,
    Brace,
    Bracket,
    Invisible,
    Open,
    RawIdent,
    String,
    Input,
    Contents,
}

#[repr(C)]
pub struct Token {
    pub text_start: usize,
    pub text_end: usize,
    pub scope: u32,
    pub place: u32,
    pub closing: bool,
    pub kind: Kind,
    pub punct: u8,
}

#[repr(C)]
#[derive(Clone, Copy)]
pub struct Batch {
    tokens: *const Token,
    count: usize,
    text: Text,
}

#[repr(C)]
pub struct Compiler {
    pub expansion: *mut c_void,
    pub open: unsafe extern "C" fn(*mut c_void, u32) -> Batch,
    pub to_lowercase: unsafe extern "C" fn(*mut c_void, Text) -> Text,
    pub is_identifier: unsafe extern "C" fn(Text) -> bool,
    pub finish: unsafe extern "C" fn(*mut c_void, Batch),
    pub panic: unsafe extern "C" fn(*mut c_void, Text),
}

const _: () = assert!(size_of::<Text>() == 2 * size_of::<usize>());
const _: () = assert!(size_of::<Token>() == if size_of::<usize>() == 8 { 32 } else { 20 });
const _: () = assert!(size_of::<Batch>() == 4 * size_of::<usize>());
const _: () = assert!(size_of::<Compiler>() == 6 * size_of::<usize>());

/// # Safety
/// Unless `count` is 0, `data` points to that many values, which outlive `'a`.
unsafe fn borrow<'a, T>(data: *const T, count: usize) -> &'a [T] {
    // An empty C++ buffer may be null, which a slice may not be.
    if count == 0 {
        return &[];
    }
    slice::from_raw_parts(data, count)
}

impl Text {
    pub fn lend(text: &str) -> Self {
        Self { data: text.as_ptr(), size: text.len() }
    }

    /// # Safety
    /// The lender keeps the text for `'a`.
    pub unsafe fn get<'a>(self) -> &'a str {
        str::from_utf8(borrow(self.data, self.size)).expect("C++ lends UTF-8")
    }
}

impl Batch {
    pub fn lend(tokens: &[Token], text: &str) -> Self {
        Self { tokens: tokens.as_ptr(), count: tokens.len(), text: Text::lend(text) }
    }

    /// # Safety
    /// The lender keeps the tokens and their text for `'a`.
    pub unsafe fn get<'a>(self) -> (&'a [Token], &'a str) {
        (borrow(self.tokens, self.count), self.text.get())
    }
}
