// libFuzzer target: the read loop and the interpreter on every view of one
// program, each judged by its switch machine and by the properties every
// blanking must have, through every scan the processor has; with the
// properties that hold across the program's views. Built once for each
// program.
#include "blank_properties.h"
#include "filter_stream.h"
#include "run_in_process.h"
#include "test_views.h"

#include <cstdint>
#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string input(reinterpret_cast<const char *>(data), size);
  for (const scan_path path : {scan_path::plain, scan_path::sse2, scan_path::avx2}) {
    if (fastest_scan(path) != path) continue;
    filter_scan = path;
    for (const test_view &view : test_views) {
      const loop_result run = run_in_process(input, view.table, path);
      const std::string wrong = disagreement(view, input, run.output, run.status & 0xFF, path);
      if (!wrong.empty()) {
        std::fprintf(stderr, "machine and model disagree, %s view, %s scan: %s\n", view.name,
                     scan_name(path), wrong.c_str());
        __builtin_trap();
      }
    }
    const std::string wrong = views_disagreement(input, path);
    if (!wrong.empty()) {
      std::fprintf(stderr, "the views disagree, %s scan: %s\n", scan_name(path), wrong.c_str());
      __builtin_trap();
    }
  }
  return 0;
}
