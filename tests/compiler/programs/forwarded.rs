//! Functions that `macro_rules!` writes.

use quarn::runtime::last_built;

const TEN: u32 = 10;

macro_rules! function {
    (
        [$option:meta, $count:literal, $name:expr] $(#[$attribute:meta])*
        $visibility:vis fn $function:ident<$lifetime:lifetime, $bound:path>($pattern:pat) -> $output:ty
        $body:block
    ) => {
        #[quarn::main(worker_threads = $count, name = $name, $option)]
        $(#[$attribute])*
        $visibility async fn $function<$lifetime, T: $bound>($pattern: &$lifetime T) -> $output
        $body
    };
}

function! {
    [flavor = "multi_thread", 2, "private"]
    #[allow(non_snake_case)]
    fn Copied<'a, Copy>(&value) -> Option<T> { Some(value) }
}

mod nested {
    function! {
        [crate = "::quarn", 3, "public"]
        pub(crate) fn opaque<'b, Into<u32>>(_) -> impl Into<u32> { 7u8 }
    }
}

macro_rules! computed {
    ($function:ident($body:ident) -> $output:ty, $operand:expr) => {
        #[quarn::main]
        async fn $function($body: u32) -> $output {
            // Neither this `body`, nor the caller's, nor the expansion's is any of the others.
            let body = $crate::TEN;
            $operand * 2 + body
        }
    };
}

computed!(doubled(body) -> u32, body + 1);

macro_rules! identity {
    ($object:ty) => {
        #[quarn::main]
        async fn same(object: &$object) -> &$object {
            object
        }
    };
}

identity!(dyn ToString + Sync);

macro_rules! whole {
    ($item:item) => {
        #[quarn::main]
        $item
    };
}

whole!(
    async fn one() -> u8 {
        1
    }
);

macro_rules! diverging_main {
    ($never:ty) => {
        #[quarn::main]
        async fn main() -> $never {
            assert_eq!(Copied(&1), Some(1));
            assert!(last_built().contains(".worker_threads(2).name(private)"));
            assert_eq!(nested::opaque(&0u8).into(), 7);
            assert!(last_built().contains(".worker_threads(3).name(public)"));
            assert_eq!(doubled(1), 14);
            assert_eq!(same(&1).to_string(), "1");
            assert_eq!(one(), 1);
            println!("done");
            std::process::exit(0)
        }
    };
}

diverging_main!(!);
