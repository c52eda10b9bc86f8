use std::fmt::Display;
use std::future::Future;
use std::num::ParseIntError;
use std::pin::Pin;
use std::task::{Context, Poll};
use std::thread;

use quarn::runtime::last_built;

mod größe {
    pub use quarn as r#async;
}

#[quarn::main]
async fn default_flavor() {}

#[quarn::main(worker_threads = 0x10, name = "a \"b\" \\ {}\0")]
async fn multi_thread() {}

#[quarn::main_rt(flavor = "current_thread", start_paused = true, unhandled_panic = "ignore")]
async fn current_thread() {}

#[quarn::main(flavor = "local", unhandled_panic = "shutdown_runtime", start_paused = false)]
async fn local() {}

mod renamed {
    /// Hides the runtime's usual name.
    mod quarn {}

    #[::quarn::main(crate = "crate::größe::r#async", flavor = "local", unhandled_panic = "ignore")]
    pub async fn run() {}
}

#[quarn::main]
async fn fallible(text: &str) -> Result<u8, ParseIntError> {
    let number: u8 = text.parse()?;
    Ok(number + 1)
}

#[quarn::main]
async fn opaque<'a, T>(r#in: &'a T, _: &'a T) -> Option<impl Display + 'a>
where
    T: Display + ?Sized,
{
    Some(r#in)
}

#[quarn::main]
async fn leaves(early: bool) -> &'static str {
    //! An inner comment and an inner attribute move in front of the function.
    #![allow(unused_variables)]
    let unused = 0;
    if early {
        return "early";
    }
    "late"
}

/// Is pending until another thread wakes it.
struct Woken(bool);

impl Future for Woken {
    type Output = ();

    fn poll(mut self: Pin<&mut Self>, context: &mut Context<'_>) -> Poll<()> {
        if std::mem::replace(&mut self.0, true) {
            return Poll::Ready(());
        }
        let waker = context.waker().clone();
        thread::spawn(move || waker.wake());
        Poll::Pending
    }
}

impl Woken {
    #[quarn::main]
    async fn wait(&mut self) -> bool {
        (&mut *self).await;
        self.0
    }
}

fn builder_calls(function: fn()) -> String {
    function();
    last_built().replace(".enable_all()", " ")
}

#[quarn::main]
async fn main() -> ! {
    assert_eq!(builder_calls(default_flavor), "new_multi_thread() .build()");
    assert_eq!(
        builder_calls(multi_thread),
        "new_multi_thread().worker_threads(16).name(a \"b\" \\ {}\0) .build()"
    );
    assert_eq!(
        builder_calls(current_thread),
        "new_current_thread().start_paused(true).unhandled_panic(Ignore) .build()"
    );
    assert_eq!(
        builder_calls(local),
        "new_current_thread().start_paused(false).unhandled_panic(ShutdownRuntime) .build_local()"
    );
    assert_eq!(
        builder_calls(renamed::run),
        "new_current_thread().unhandled_panic(Ignore) .build_local()"
    );

    assert_eq!(fallible("1"), Ok(2));
    assert!(fallible("one").is_err());
    assert_eq!(opaque("a", "b").map(|text| text.to_string()).as_deref(), Some("a"));
    assert_eq!([leaves(true), leaves(false)], ["early", "late"]);
    assert!(Woken(false).wait());
    println!("done");
    std::process::exit(0)
}
