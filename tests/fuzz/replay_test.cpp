/*
 * Feeds each seed of the corpus once to the fuzz target as an ordinary test; a broken promise
 * aborts the process.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// NOLINTNEXTLINE(readability-identifier-naming): libFuzzer's name.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

TEST(Fuzz, TheSeedsKeepEveryPromise) {
  const std::filesystem::path corpus = SOURCE_DIR "/tests/fuzz/corpus";
  // Without this, an empty corpus would pass with nothing checked.
  ASSERT_FALSE(std::filesystem::is_empty(corpus));
  for (const auto& seed : std::filesystem::directory_iterator(corpus)) {
    std::ifstream file(seed.path(), std::ios::binary);
    const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
  }
}

}  // namespace
