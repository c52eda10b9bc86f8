//! Compiles the C++ under `src` into a static library for the macro crate to link.

use std::process::{self, Command, Stdio};
use std::{env, fs};

/// The first of these that is set names the compiler. A macro runs on the host, whatever the target.
const COMPILER_VARIABLES: &[&str] = &["HOST_CXX", "CXX"];

const FOLDERS: &[&str] = &["syntax", "entry", "tokens", "select", "bridge", "lib"];

/// Each translation unit reads the standard headers again, so more than these gain next to nothing.
const MAX_UNITS: usize = 8;

/// Cargo leaves macro crates unoptimised, so the profile is no guide to the level.
const FLAGS: &[&str] = &["-std=c++20", "-O1", "-fPIC", "-fvisibility=hidden", "-pipe", "-Isrc"];

fn main() {
    println!("cargo:rerun-if-changed=src");
    let out = env::var("OUT_DIR").expect("cargo sets OUT_DIR");
    let compiler = chosen_compiler();

    let mut jobs = Vec::new();
    for unit in translation_units(job_count()) {
        let mut command = compile(&compiler, &format!("{out}/{}", jobs.len()), &unit);
        jobs.push(command.spawn().unwrap_or_else(|_| no_compiler(&compiler)));
    }
    if is_rust_1_63() {
        allow_for_rust_1_63(&out);
    }
    let objects = jobs.len();
    for job in jobs {
        let output = job.wait_with_output().expect("the compiler was started");
        if !output.status.success() {
            check_cxx20(&compiler, &out);
            fail(&String::from_utf8_lossy(&output.stderr));
        }
    }
    archive(&out, objects);

    println!("cargo:rustc-link-search=native={out}");
    println!("cargo:rustc-link-lib=static=quarn_macros_core");
    println!("cargo:rustc-link-lib={}", standard_library(&compiler));
}

/// A program, or a command such as `ccache g++`.
fn chosen_compiler() -> String {
    for variable in COMPILER_VARIABLES {
        println!("cargo:rerun-if-env-changed={variable}");
        match env::var(variable) {
            Ok(command) if !command.is_empty() => return command,
            _ => {}
        }
    }
    String::from("c++")
}

/// How many compilers to run at once. One is safe wherever cargo doesn't say.
fn job_count() -> usize {
    match env::var("NUM_JOBS").unwrap_or_default().parse() {
        Ok(0) | Err(_) => 1,
        Ok(allowed) => MAX_UNITS.min(allowed),
    }
}

/// Cuts the files, in order, into one run for each job: neighbours share most of their headers.
fn translation_units(jobs: usize) -> Vec<String> {
    let mut includes = Vec::new();
    for folder in FOLDERS {
        includes.append(&mut sorted_includes(folder));
    }
    let mut units = Vec::new();
    units.resize_with(jobs, String::new);
    for (index, line) in includes.iter().enumerate() {
        units[index * jobs / includes.len()] += line;
    }
    units
}

fn sorted_includes(folder: &str) -> Vec<String> {
    let mut lines = Vec::new();
    for entry in fs::read_dir(format!("src/{folder}")).expect("the folder is in the package") {
        let name = entry.expect("the folder can be read").file_name();
        let name = name.to_string_lossy();
        if name.ends_with(".cpp") {
            // `sort` is slow to compile, and every user compiles this script.
            let line = format!("#include \"{folder}/{name}\"\n");
            lines.insert(lines.partition_point(|other| *other < line), line);
        }
    }
    lines
}

/// Writes `source` to `{stem}.cpp`, and gives the command that makes `{stem}.o` of it.
fn compile(compiler: &str, stem: &str, source: &str) -> Command {
    fs::write(format!("{stem}.cpp"), source).expect("OUT_DIR can be written");
    let mut words = compiler.split_ascii_whitespace();
    let mut command = Command::new(words.next().unwrap_or(compiler));
    command.args(words).args(FLAGS).stderr(Stdio::piped());
    command.arg("-c").arg(format!("{stem}.cpp")).arg("-o").arg(format!("{stem}.o"));
    command
}

/// Tells a compiler that is too old from a fault in the sources.
fn check_cxx20(compiler: &str, out: &str) {
    let probe = "#include <span>\nstd::span<int> probe;\n";
    match compile(compiler, &format!("{out}/probe"), probe).output() {
        Ok(output) if output.status.success() => {}
        _ => no_compiler(compiler),
    }
}

fn archive(out: &str, objects: usize) {
    let library = format!("{out}/libquarn_macros_core.a");
    // `ar` would keep the members of an earlier build.
    let _ = fs::remove_file(&library);
    let mut ar = Command::new("ar");
    ar.arg("crs").arg(library);
    for index in 0..objects {
        ar.arg(format!("{out}/{index}.o"));
    }
    match ar.status() {
        Ok(status) if status.success() => {}
        _ => fail("quarn-macros needs a working `ar`, which comes with the C++ compiler."),
    }
}

fn standard_library(compiler: &str) -> &'static str {
    let is_default = cfg!(any(target_vendor = "apple", target_os = "freebsd"));
    if is_default || compiler.split_ascii_whitespace().any(|word| word == "-stdlib=libc++") {
        "c++"
    } else {
        "stdc++"
    }
}

fn is_rust_1_63() -> bool {
    let rustc = env::var("RUSTC").expect("cargo sets RUSTC");
    let version = Command::new(rustc).arg("-V").output().expect("cargo has just run rustc");
    version.stdout.starts_with(b"rustc 1.63.")
}

/// That release exports all that a macro crate links, and the bridge has to know it too.
fn allow_for_rust_1_63(out: &str) {
    println!("cargo:rustc-env=QUARN_MACROS_RUST_1_63=");
    if cfg!(target_os = "linux") {
        let exports = "{ global: __rustc_proc_macro_decls_*; rust_metadata_*; local: *; };";
        fs::write(format!("{out}/exports.map"), exports).expect("OUT_DIR can be written");
        println!("cargo:rustc-link-arg=-Wl,--version-script={out}/exports.map");
    }
}

fn no_compiler(compiler: &str) -> ! {
    fail(&format!(
        "quarn-macros needs a C++20 compiler and `{compiler}` is not one: \
         install g++ or clang++, or name yours in CXX."
    ))
}

fn fail(message: &str) -> ! {
    eprintln!("error: {message}");
    process::exit(1)
}
