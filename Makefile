JOBS := $(shell nproc)
FUZZ_SECONDS := 600
CXX_FILES = $(shell find src tests -name '*.cpp' -o -name '*.h')
RUST_FILES = $(shell find bench/baseline/*.rs build.rs examples src tests -name '*.rs')
CTEST := ctest --test-dir build/test --parallel $(JOBS) --output-on-failure --no-tests=error
# The sanitizers make each frame many times larger. That the real frames fit the real stack is
# tested through the compiler.
SANITIZER_STACK := ulimit -s 65536
MAKEFLAGS += --no-print-directory

.PHONY: run test test-unit test-compiler test-oldest-rust lint format fuzz bench test-programs

run:
	@scripts/install g++ cargo
	cargo run --offline --example hello

test: lint test-unit test-compiler test-oldest-rust

test-programs:
	@scripts/install g++ cmake libgtest-dev
	cmake -S . -B build/test
	cmake --build build/test --parallel $(JOBS)

test-unit: test-programs
	$(SANITIZER_STACK) && $(CTEST) --label-regex unit

# Each toolchain is tested in a target folder of its own.
test-compiler: export CARGO_TARGET_DIR := $(CURDIR)/target
test-oldest-rust: export CARGO_TARGET_DIR := $(CURDIR)/build/oldest-rust
test-oldest-rust: export PATH := /usr/bin:$(PATH)
# With one job all the C++ is one translation unit, where any clash of file-local names shows.
test-oldest-rust: export CARGO_BUILD_JOBS := 1
test-compiler test-oldest-rust: | test-programs
	@scripts/install cargo debian-rust
	rustc --version
	cargo build --offline --locked --workspace
	cargo run --offline --example hello
	cargo test --offline --doc
	$(CTEST) --label-regex compiler

lint: test-programs
	@scripts/install clang-format clang-tidy cargo rustfmt rust-clippy
	@clang-format --dry-run --Werror $(CXX_FILES)
	@rustfmt --edition 2021 --check $(RUST_FILES)
	run-clang-tidy -p build/test -quiet -j $(JOBS) >build/tidy.log 2>&1 || { cat build/tidy.log; false; }
	cargo clippy --offline --workspace --all-targets -- -D warnings
	RUSTDOCFLAGS='-D warnings' cargo doc --offline --no-deps

format:
	@scripts/install clang-format rustfmt
	@clang-format -i $(CXX_FILES)
	@rustfmt --edition 2021 $(RUST_FILES)

fuzz:
	@scripts/install g++ clang libclang-rt-dev cmake
	cmake -S . -B build/fuzz -DQUARN_FUZZER=ON -DCMAKE_CXX_COMPILER=clang++
	cmake --build build/fuzz --parallel $(JOBS)
	mkdir -p build/fuzz/corpus
	$(SANITIZER_STACK) && build/fuzz/fuzzer build/fuzz/corpus tests/fuzz/corpus \
	  -dict=tests/fuzz/dictionary -artifact_prefix=build/fuzz/ -timeout=10 \
	  -fork=$(JOBS) -ignore_timeouts=0 -ignore_ooms=0 -max_total_time=$(FUZZ_SECONDS)

bench:
	@scripts/install g++ cargo time
	@bench/run
