//! A `select!` over values that are ready: the first that fits its pattern wins.

pub enum Message {
    Text(String),
    Pair { left: String, right: Vec<u8> },
}

macro_rules! select {
    ($($variant:ident: $pattern:pat = $value:expr => $handler:expr,)* _ => $fallback:expr) => {{
        mod util {
            quarn::select_priv_declare_output_enum! { ($($variant)*) }
        }
        let mut disabled: util::Mask = 0;
        let mut out = util::Out::Disabled;
        $(
            if let util::Out::Disabled = out {
                let value = $value;
                #[allow(unused_variables, unreachable_patterns)]
                match &value {
                    quarn::select_priv_clean_pattern!($pattern) => out = util::Out::$variant(value),
                    _ => disabled = disabled << 1 | 1,
                }
            }
        )*
        match out {
            $(util::Out::$variant($pattern) => (disabled, $handler),)*
            _ => (disabled, $fallback),
        }
    }};
}

macro_rules! describe {
    ($first:expr, $second:expr) => {
        select! {
            _0: Some($crate::Message::Text(mut text)) = $first => {
                text.push('!');
                text
            },
            _1: $crate::Message::Pair { mut left, right: ref bytes } = $second => {
                left.push_str(&bytes.len().to_string());
                left
            },
            _ => "neither".to_owned()
        }
    };
}

/// The cleaned pattern binds the names that its author sees.
macro_rules! first_of {
    ($pattern:pat = $value:expr => $name:ident) => {{
        let quarn::select_priv_clean_pattern!($pattern) = $value;
        $name
    }};
}

fn main() {
    let text = || Message::Text("a".to_owned());
    let pair = || Message::Pair { left: "b".to_owned(), right: vec![0, 0] };
    assert_eq!(describe!(Some(text()), pair()), (0u8, "a!".to_owned()));
    assert_eq!(describe!(Some(pair()), pair()), (1u8, "b2".to_owned()));
    assert_eq!(describe!(None, text()), (3u8, "neither".to_owned()));

    let first: u8 = first_of!(&mut (ref mut r#first, _) = &(1, 2) => first);
    assert_eq!(first, 1);
    println!("done");
}
