//! The Rust half of the bridge. It moves tokens, and lends C++ what Rust knows of Unicode.

mod abi;
mod tokens;

use proc_macro::{Ident, Span, TokenStream};
use std::ffi::c_void;
use std::panic::{self, AssertUnwindSafe};
use std::thread;

pub use abi::Compiler;
use abi::{Batch, Text, Token};
use tokens::Inputs;

/// A macro, as C++ exports it.
pub type FrontDoor = unsafe extern "C" fn(&Compiler);

/// Runs one macro on its inputs.
pub fn expand(front_door: FrontDoor, inputs: Vec<TokenStream>) -> TokenStream {
    let mut expansion = Expansion {
        inputs: Inputs::new(inputs),
        lent_tokens: Vec::new(),
        lent_text: String::new(),
        outcome: Ok(TokenStream::new()),
    };
    let compiler = Compiler {
        expansion: (&mut expansion as *mut Expansion).cast(),
        open,
        to_lowercase,
        is_identifier,
        finish,
        panic: raise,
    };
    // SAFETY: a front door throws nothing, and keeps nothing of `compiler` beyond the call.
    unsafe { front_door(&compiler) };
    expansion.outcome.unwrap_or_else(|payload| panic::resume_unwind(payload))
}

struct Expansion {
    inputs: Inputs,
    lent_tokens: Vec<Token>,
    lent_text: String,
    /// A panic waits here until C++ has returned.
    outcome: thread::Result<TokenStream>,
}

/// Does the work of one callback, unless an earlier one panicked.
///
/// # Safety
/// For this and the callbacks: `expansion` is the one in the `Compiler` of a running `expand`, and
/// what C++ lends lives until the callback returns.
unsafe fn serve<'a>(expansion: *mut c_void, work: &mut dyn FnMut(&mut Expansion)) -> &'a Expansion {
    let expansion = &mut *expansion.cast::<Expansion>();
    expansion.lent_tokens.clear();
    expansion.lent_text.clear();
    if expansion.outcome.is_ok() {
        if let Err(payload) = panic::catch_unwind(AssertUnwindSafe(|| work(expansion))) {
            expansion.outcome = Err(payload);
        }
    }
    expansion
}

unsafe extern "C" fn open(expansion: *mut c_void, group: u32) -> Batch {
    let served = serve(expansion, &mut |expansion| {
        expansion.inputs.open(group, &mut expansion.lent_tokens, &mut expansion.lent_text);
    });
    Batch::lend(&served.lent_tokens, &served.lent_text)
}

unsafe extern "C" fn to_lowercase(expansion: *mut c_void, text: Text) -> Text {
    let served = serve(expansion, &mut |expansion| expansion.lent_text = text.get().to_lowercase());
    Text::lend(&served.lent_text)
}

unsafe extern "C" fn is_identifier(text: Text) -> bool {
    matches!(panic::catch_unwind(|| accepts_as_identifier(text.get())), Ok(true))
}

/// Stable Rust refuses a text only by panicking, which is silent in a macro that catches it.
fn accepts_as_identifier(text: &str) -> bool {
    // Rust 1.63 panics inside the compiler, with a crash report, so it is never given the chance.
    if option_env!("QUARN_MACROS_RUST_1_63").is_some() {
        return text.chars().all(|c| c.is_ascii() || is_common_letter(c));
    }
    Ident::new(text, Span::call_site());
    true
}

/// Latin, Greek, Cyrillic, Chinese, Japanese and Korean letters, which all suit an identifier.
fn is_common_letter(c: char) -> bool {
    c.is_alphabetic()
        && matches!(c as u32, 0..=0x2FF | 0x386..=0x52F | 0x3041..=0x9FFF | 0xAC00..=0xD7A3)
}

unsafe extern "C" fn finish(expansion: *mut c_void, output: Batch) {
    serve(expansion, &mut |expansion| {
        let (tokens, text) = output.get();
        expansion.outcome = Ok(expansion.inputs.build(tokens, text));
    });
}

unsafe extern "C" fn raise(expansion: *mut c_void, message: Text) {
    serve(expansion, &mut |_| panic!("{}", message.get()));
}
