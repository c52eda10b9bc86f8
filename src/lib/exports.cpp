// The front doors as `lib.rs` calls them.

#include <exception>

#include "bridge/compiler_host.h"
#include "lib/front_doors.h"

namespace quarn::lib {
namespace {

using bridge::CompilerHost;
using bridge::abi::Compiler;

// The macro's pointer type selects the overload: an attribute macro gets input 0 as its arguments
// and input 1 as the item.
Outcome call(AttributeMacro macro, Host& host) {
  return macro(host, CompilerHost::input(0), CompilerHost::input(1));
}

Outcome call(FunctionLikeMacro macro, Host& host) { return macro(host, CompilerHost::input(0)); }

// Expands one macro and reports through the host: tokens go to `finish`, a refusal's message to
// `panic`. It is `noexcept`, so an exception that got past the handler would terminate the
// process.
template <typename Macro>
void run(Macro macro, const Compiler& compiler) noexcept {
  // Built outside the `try`, so that the handler can still report through it.
  CompilerHost host(compiler);
  try {
    if (const Outcome outcome = call(macro, host)) {
      host.finish(*outcome);
    } else {
      host.panic(outcome.error());
    }
  } catch (const std::exception& exception) {
    // Memory ran out. That fails this expansion, not the process.
    host.panic(exception.what());
  }
}

}  // namespace

extern "C" {
void quarn_main(const Compiler& compiler) noexcept { run(main, compiler); }
void quarn_main_rt(const Compiler& compiler) noexcept { run(main_rt, compiler); }
void quarn_test(const Compiler& compiler) noexcept { run(test, compiler); }
void quarn_test_rt(const Compiler& compiler) noexcept { run(test_rt, compiler); }
void quarn_main_fail(const Compiler& compiler) noexcept { run(main_fail, compiler); }
void quarn_test_fail(const Compiler& compiler) noexcept { run(test_fail, compiler); }
void quarn_select_priv_declare_output_enum(const Compiler& compiler) noexcept {
  run(select_priv_declare_output_enum, compiler);
}
void quarn_select_priv_clean_pattern(const Compiler& compiler) noexcept {
  run(select_priv_clean_pattern, compiler);
}
}

}  // namespace quarn::lib
