// The programs in `programs/` check themselves. Each must compile without a warning, and pass.

#include <gtest/gtest.h>

#include "compiler/toolchain.h"

namespace quarn::testing {
namespace {

std::string compile_command(const std::string& compiler, const std::string& program) {
  return compiler + " -D warnings " +
         shell_word(SOURCE_DIR "/tests/compiler/programs/" + program + ".rs") + runtime_flags() +
         "--out-dir " + shell_word(scratch_dir());
}

Finished compile_and_run(const std::string& program, const std::string& flags,
                         const std::string& redirection = "") {
  const std::string execute = shell_word(scratch_dir() / program) + " " + redirection;
  return run(compile_command("rustc", program) + " " + flags + " && " + execute);
}

TEST(Programs, RunInEveryEdition) {
  for (const std::string& edition : editions()) {
    for (const std::string program : {"entry_points", "forwarded", "select"}) {
      const Finished finished = compile_and_run(program, "--edition " + edition);
      EXPECT_TRUE(finished.succeeded) << edition << ": " << finished.output;
      EXPECT_EQ(finished.output, "done\n") << program;
    }
  }
}

TEST(Programs, TestsBehaveAsAnyUnderTheHarness) {
  // On Rust 1.63 a test's `Err` goes straight to stderr, at any point in the harness's report.
  const std::string output =
      compile_and_run("harness", "--edition 2021 --test", "2>/dev/null").output;
  for (const char* line :
       {"test returns_err ... FAILED", "test fails_to_panic - should panic ... FAILED",
        "4 passed; 2 failed; 1 ignored"}) {
    EXPECT_NE(output.find(line), std::string::npos) << output;
  }
}

TEST(Programs, RaiseNoLint) {
  // A clippy can only read the libraries of the rustc that it came with.
  if (run("clippy-driver --rustc --version").output != run("rustc --version").output) {
    GTEST_SKIP() << "this toolchain has no clippy";
  }
  for (const std::string program : {"entry_points", "harness"}) {
    const Finished finished = run(compile_command("clippy-driver", program) +
                                  " --edition 2021 --test --emit metadata -A dead_code"
                                  " -D clippy::expect_used -D clippy::unwrap_in_result");
    EXPECT_TRUE(finished.succeeded) << finished.output;
  }
}

}  // namespace
}  // namespace quarn::testing
