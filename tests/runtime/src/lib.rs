//! A stand-in for the runtime library, with only what the generated code names. It has no
//! scheduler, timers or I/O.

pub use quarn_macros::*;

pub mod runtime;

/// Pins a variable where it stands.
#[macro_export]
macro_rules! pin {
    ($name:ident) => {
        let mut $name = $name;
        // SAFETY: the value is shadowed, so nothing can move it again.
        #[allow(unused_mut)]
        let mut $name = unsafe { ::core::pin::Pin::new_unchecked(&mut $name) };
    };
}
