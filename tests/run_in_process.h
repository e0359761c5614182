// Runs the read loop in this process, with standard input and output on
// temporary files: the interpreter, the rows and the loop, without a fork.
#pragma once

#include "filter_stream.h"

#include <string>
#include <string_view>

struct loop_result {
  std::string output;
  int status; // what the loop returned: -1 at the end of the input, 0 at a NUL byte
};

// Through `scan`, or the scan the program chose.
loop_result run_in_process(std::string_view input, const state_table &table, scan_path scan);
inline loop_result run_in_process(std::string_view input, const state_table &table) {
  return run_in_process(input, table, filter_scan);
}
