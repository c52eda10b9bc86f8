#pragma once

// The `cargo` and `rustc` on the PATH, and the library as they have built it.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace quarn::testing {

struct Finished {
  bool succeeded;
  /// Both streams.
  std::string output;
};

Finished run(const std::string& command);

/// `text` as one word of the shell.
std::string shell_word(const std::string& text);

/// Holds `libquarn_macros.so` and the stand-in runtime.
std::filesystem::path library_dir();

/// An empty folder for the running test.
std::filesystem::path scratch_dir();

/// The user editions that the toolchain has.
std::vector<std::string> editions();

/// The arguments that let a compiler find the runtime and the macros.
std::string runtime_flags();

struct Diagnostic {
  std::string message;
  std::size_t start;
  std::size_t end;

  friend bool operator==(const Diagnostic&, const Diagnostic&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Diagnostic& diagnostic) {
    return out << diagnostic.start << ".." << diagnostic.end << ": "
               << diagnostic.message.substr(0, 200);
  }
};

struct Checked {
  /// The errors that point into the source, with their messages as JSON spells them.
  std::vector<Diagnostic> errors;
  std::string output;
};

/// Has rustc check `source` as a library.
Checked check(const std::string& source);

}  // namespace quarn::testing
