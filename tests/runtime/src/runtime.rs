//! A builder that records how it was called, and a runtime that polls one future.

use std::cell::RefCell;
use std::future::Future;
use std::io;
use std::sync::Arc;
use std::task::{Context, Poll, Wake, Waker};
use std::thread::{self, Thread};

thread_local!(static LAST_BUILT: RefCell<String> = RefCell::default());

/// The calls that built this thread's latest runtime, such as
/// `new_multi_thread().enable_all().build()`.
pub fn last_built() -> String {
    LAST_BUILT.with(|calls| calls.borrow().clone())
}

#[derive(Debug)]
pub enum UnhandledPanic {
    Ignore,
    ShutdownRuntime,
}

#[derive(Default)]
pub struct LocalOptions;

pub struct Builder {
    calls: String,
}

impl Builder {
    pub fn new_multi_thread() -> Self {
        Self { calls: "new_multi_thread()".to_owned() }
    }

    pub fn new_current_thread() -> Self {
        Self { calls: "new_current_thread()".to_owned() }
    }

    pub fn worker_threads(&mut self, count: usize) -> &mut Self {
        self.record(&format!(".worker_threads({count})"))
    }

    pub fn start_paused(&mut self, paused: bool) -> &mut Self {
        self.record(&format!(".start_paused({paused})"))
    }

    pub fn unhandled_panic(&mut self, behavior: UnhandledPanic) -> &mut Self {
        self.record(&format!(".unhandled_panic({behavior:?})"))
    }

    pub fn name(&mut self, name: &str) -> &mut Self {
        self.record(&format!(".name({name})"))
    }

    pub fn enable_all(&mut self) -> &mut Self {
        self.record(".enable_all()")
    }

    pub fn build(&mut self) -> io::Result<Runtime> {
        Ok(self.record(".build()").finish())
    }

    pub fn build_local(&mut self, _: LocalOptions) -> io::Result<Runtime> {
        Ok(self.record(".build_local()").finish())
    }

    fn record(&mut self, call: &str) -> &mut Self {
        self.calls.push_str(call);
        self
    }

    fn finish(&self) -> Runtime {
        LAST_BUILT.with(|calls| calls.replace(self.calls.clone()));
        Runtime
    }
}

pub struct Runtime;

impl Runtime {
    /// Polls `future` to its end, and parks the thread whenever it is pending.
    pub fn block_on<F: Future>(&self, future: F) -> F::Output {
        crate::pin!(future);
        let waker = Waker::from(Arc::new(Unparker(thread::current())));
        loop {
            match future.as_mut().poll(&mut Context::from_waker(&waker)) {
                Poll::Ready(output) => return output,
                Poll::Pending => thread::park(),
            }
        }
    }
}

struct Unparker(Thread);

impl Wake for Unparker {
    fn wake(self: Arc<Self>) {
        self.0.unpark();
    }
}
