/*
 * Runs shell commands for the compiler tests and turns rustc's JSON diagnostics into values that a
 * test can compare. `check` writes a source into the scratch folder, compiles it there through
 * `run`, and hands each line of output to `add_error`. Nothing here builds the library, so it must
 * already lie in the target folder's `debug`.
 */
#include "compiler/toolchain.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace quarn::testing {
namespace {

std::filesystem::path target_dir() {
  // Cargo obeys the same variable, so the tests look where the build wrote.
  const char* const chosen = std::getenv("CARGO_TARGET_DIR");
  return chosen ? chosen : SOURCE_DIR "/target";
}

// Searches backwards from `limit`. In a span, rustc writes the byte offsets before `is_primary`,
// so the nearest key before that flag belongs to the primary span. `stoul` stops at the first
// character that is no digit.
std::size_t number_before(const std::string& json, const std::string& key, std::size_t limit) {
  return std::stoul(json.substr(json.rfind(key, limit) + key.size()));
}

/// A diagnostic's own message and spans stand before those of its children.
void add_error(const std::string& json, std::vector<Diagnostic>& errors) {
  const std::string key = R"("message":")";
  const std::size_t primary = json.find(R"("is_primary":true)");
  // A missing level gives `npos`, which is greater than any position, so warnings and notes drop
  // out here too.
  if (json.find(R"("level":"error)") > primary || primary == std::string::npos) return;
  const std::size_t message = json.find(key) + key.size();
  errors.push_back({json.substr(message, json.find(R"(","code":)") - message),
                    number_before(json, R"("byte_start":)", primary),
                    number_before(json, R"("byte_end":)", primary)});
}

}  // namespace

Finished run(const std::string& command) {
  // `exec` redirects the shell itself, so each part of a compound command writes to the pipe.
  FILE* const pipe = popen(("exec 2>&1; " + command).c_str(), "r");
  if (!pipe) return {false, "no shell"};
  std::string output;
  char buffer[4096];
  while (const std::size_t size = std::fread(buffer, 1, sizeof buffer, pipe)) {
    output.append(buffer, size);
  }
  return {pclose(pipe) == 0, output};
}

std::string shell_word(const std::string& text) {
  std::string word = "'";
  // A quote can't stand inside single quotes, so it closes the word, adds an escaped quote and
  // reopens: `it's` becomes `'it'\''s'`.
  for (const char byte : text) word += byte == '\'' ? R"('\'')" : std::string(1, byte);
  return word + "'";
}

std::filesystem::path library_dir() { return target_dir() / "debug"; }

// Must be called while a test runs, because the current test is null otherwise. Each call deletes
// what an earlier one in the same test left behind.
std::filesystem::path scratch_dir() {
  const ::testing::TestInfo* const test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::filesystem::path dir = target_dir() / "scratch" / test->test_suite_name() / test->name();
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

std::vector<std::string> editions() {
  if (run("rustc --edition 2024 --print sysroot").succeeded) return {"2018", "2021", "2024"};
  return {"2018", "2021"};
}

std::string runtime_flags() {
  return " -L " + shell_word(library_dir() / "deps") +
         " --extern quarn=" + shell_word(library_dir() / "libquarn.rlib") + " ";
}

Checked check(const std::string& source) {
  const std::filesystem::path dir = scratch_dir();
  // The temporary stream closes at the end of the statement, so the source is on disk before rustc
  // starts.
  std::ofstream(dir / "user.rs") << source;
  Checked checked;
  checked.output = run("cd " + shell_word(dir) + " && rustc user.rs" + runtime_flags() +
                       "--edition 2021 --crate-type lib --emit metadata --error-format json")
                       .output;
  std::istringstream lines(checked.output);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_TRUE(line.starts_with('{')) << "not a diagnostic: " << line.substr(0, 200);
    add_error(line, checked.errors);
  }
  return checked;
}

}  // namespace quarn::testing
