// libFuzzer target: the read loop and the interpreter on one program's table,
// judged by that program's switch machine and by the properties every
// blanking must have. Built once for each program.
#include "blank_properties.h"
#include "run_in_process.h"

#include <cstdint>
#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string input(reinterpret_cast<const char *>(data), size);
  const loop_result run = run_in_process(input);
  const std::string wrong = disagreement(input, run.output, run.status & 0xFF);
  if (!wrong.empty()) {
    std::fprintf(stderr, "machine and model disagree: %s\n", wrong.c_str());
    __builtin_trap();
  }
  return 0;
}
