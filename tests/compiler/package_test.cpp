/*
 * Checks the built macro library and its cargo build from the outside, through shell commands. Two
 * tests read the shared library found in the library folder: its exported symbols, and the macro
 * table that a separate server process lists. The other two run an offline `cargo build` into the
 * test's scratch folder, with environment variables written in front of the command.
 */
#include <gtest/gtest.h>

#include "compiler/toolchain.h"

namespace quarn::testing {
namespace {

std::string library() { return library_dir() / "libquarn_macros.so"; }

// Begins with a space so that a caller can put variable assignments directly before it. The call
// empties the scratch folder, so the first build that uses the string starts from nothing.
std::string cargo_build() {
  return " cargo build --offline --manifest-path " + shell_word(SOURCE_DIR "/Cargo.toml") +
         " --target-dir " + shell_word(scratch_dir());
}

TEST(Package, ExportsOnlyTheToolchainsSymbols) {
  // Runs of eight or more hex digits become `N`, since those hashes change between builds.
  // `LC_ALL=C` sorts by byte, which puts `_` before `r` in any locale.
  const Finished symbols =
      run("nm --dynamic --defined-only --format=just-symbols " + shell_word(library()) +
          " | sed -E 's/[0-9a-f]{8,}/N/' | LC_ALL=C sort");
  EXPECT_EQ(symbols.output, "__rustc_proc_macro_decls_N__\nrust_metadata_quarn_macros_N\n");
}

TEST(Package, ShowsTheEditorsServerItsTableInOrder) {
  // The double quotes belong to the shell text: they let `$(..)` expand and still keep a path with
  // spaces in one word.
  const std::string server = "\"$(rustc --print sysroot)/libexec/rust-analyzer-proc-macro-srv\"";
  if (!run("test -x " + server).succeeded) GTEST_SKIP() << "this toolchain has no macro server";
  const std::string request = R"({"ListMacros":{"dylib_path":")" + library() + R"("}})";
  const Finished listed = run("echo " + shell_word(request) +
                              " | RUST_ANALYZER_INTERNALS_DO_NOT_USE='this is unstable' " + server);
  EXPECT_NE(listed.output.find(
                R"([["main","Attr"],["main_rt","Attr"],["test","Attr"],["test_rt","Attr"],)"
                R"(["main_fail","Attr"],["test_fail","Attr"],)"
                R"(["select_priv_declare_output_enum","FuncLike"],)"
                R"(["select_priv_clean_pattern","FuncLike"]])"),
            std::string::npos)
      << listed.output;
}

TEST(Package, SaysWhichCompilerItLacks) {
  const std::string build = cargo_build();
  const std::pair<std::string, std::string> rows[] = {
      {"HOST_CXX= CXX=absent", "absent"},
      {"HOST_CXX=false CXX=c++", "false"},
  };
  for (const auto& [variables, compiler] : rows) {
    const Finished finished = run(variables + build);
    EXPECT_FALSE(finished.succeeded);
    EXPECT_NE(finished.output.find("needs a C++20 compiler and `" + compiler + "` is not one"),
              std::string::npos)
        << finished.output;
  }
}

// Cargo reports on stderr, which `run` sends straight to its own pipe, so the command needs a
// `2>&1` of its own for `grep` to see it. `grep -c` prints 0 when nothing matches, so `stoi` still
// gets a number.
TEST(Package, StartsNoMoreCompilersThanItHasJobs) {
  // `echo` makes no object file, so the build fails, and cargo shows what each one printed.
  const std::string count =
      " HOST_CXX='echo started'" + cargo_build() + " 2>&1 | grep -c '^ *started '";
  const std::pair<std::string, int> rows[] = {
      {"CARGO_BUILD_JOBS=1", 1}, {"CARGO_BUILD_JOBS=3", 3}, {"CARGO_BUILD_JOBS=64", 8}};
  for (const auto& [jobs, compilers] : rows) {
    EXPECT_EQ(std::stoi(run(jobs + count).output), compilers) << jobs;
  }
}

}  // namespace
}  // namespace quarn::testing
