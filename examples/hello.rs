async fn greeting(name: &str) -> String {
    format!("Hello, {name}!")
}

#[quarn::main(worker_threads = 2)]
async fn main() {
    println!("{}", greeting("world").await);
    println!("The runtime came from Builder::{}", quarn::runtime::last_built());
}
