// libFuzzer target: the read loop and the interpreter on one program's table,
// judged by that program's switch machine and by the properties every
// blanking must have, through every scan the processor has. Built once for
// each program.
#include "blank_properties.h"
#include "filter_stream.h"
#include "run_in_process.h"

#include <cstdint>
#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string input(reinterpret_cast<const char *>(data), size);
  for (const scan_path path : {scan_path::plain, scan_path::sse2, scan_path::avx2}) {
    if (fastest_scan(path) != path) continue;
    filter_scan = path;
    const loop_result run = run_in_process(input);
    const std::string wrong = disagreement(input, run.output, run.status & 0xFF);
    if (!wrong.empty()) {
      std::fprintf(stderr, "machine and model disagree, %s scan: %s\n", scan_name(path),
                   wrong.c_str());
      __builtin_trap();
    }
  }
  return 0;
}
