// Runs the read loop in this process, with standard input and output on
// temporary files: the interpreter, the rows and the loop, without a fork.
#pragma once

#include "filter.h"

#include <string>
#include <string_view>

struct loop_result {
  std::string output;
  int status; // what the loop returned: -1 at the end of the input, 0 at a NUL byte
};

loop_result run_in_process(std::string_view input, const state_table &table);
