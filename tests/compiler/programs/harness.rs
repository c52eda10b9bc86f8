//! Two of these fail, as they would without the macro.

use quarn::runtime::last_built;

#[quarn::test]
async fn defaults_to_the_current_thread() {
    assert_eq!(last_built(), "new_current_thread().enable_all().build()");
}

#[quarn::test(flavor = "multi_thread", worker_threads = 2)]
async fn takes_arguments() {
    assert_eq!(last_built(), "new_multi_thread().worker_threads(2).enable_all().build()");
}

#[quarn::test_rt]
async fn returns_ok() -> Result<(), std::num::ParseIntError> {
    assert_eq!("1".parse::<u8>()?, 1);
    Ok(())
}

#[quarn::test]
async fn returns_err() -> Result<(), &'static str> {
    Err("on purpose")
}

#[quarn::test]
#[should_panic(expected = "on purpose")]
async fn panics() {
    panic!("on purpose");
}

#[should_panic]
#[quarn::test]
async fn fails_to_panic() {}

#[quarn::test]
async fn is_ignored() {
    #![ignore]
}
