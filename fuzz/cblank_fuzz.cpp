// libFuzzer target: the read loop and the interpreter, judged by the switch
// machine and by the properties every blanking must have.
#include "blank_properties.h"
#include "run_in_process.h"
#include "switch_machine.h"

#include <cstdint>
#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string input(reinterpret_cast<const char *>(data), size);
  const loop_result run = run_in_process(input);
  const switch_machine::blanked model = switch_machine::blank(input);
  const std::string broken = broken_property(input, run.output);
  if (run.output != model.output || (run.status & 0xFF) != model.status || !broken.empty()) {
    std::fprintf(stderr, "machine and model differ%s%s\n", broken.empty() ? "" : ": ",
                 broken.c_str());
    __builtin_trap();
  }
  return 0;
}
