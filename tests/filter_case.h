// A table of cases for a built program: its output bytes and exit status
// for one input, with nothing on standard error.
#pragma once

#include "run_program.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

inline constexpr int end_of_input = 255; // main's -1
inline constexpr int nul_byte = 0;

struct filter_case {
  const char *name;
  std::string input;
  std::string output;
  int status = end_of_input;
  std::vector<std::string> args = {};
  // What cblank, its streams in text mode, writes on Windows, where that is
  // not `output` read and written in text mode: where a Ctrl-Z byte ends the
  // input there, as its blank in a comment does not end the output.
  const char *windows_output = nullptr;
};

inline void PrintTo(const filter_case &c, std::ostream *out) {
  *out << c.name;
}

inline void expect_filter_case(const char *program, const filter_case &c,
                               const std::string &output) {
  const program_result result = run_program(program, {.args = c.args, .input = c.input});
  EXPECT_EQ(result.output, output);
  EXPECT_EQ(result.status, c.status);
  EXPECT_EQ(result.errors, "");
}

inline std::string case_name(const testing::TestParamInfo<filter_case> &info) {
  return info.param.name;
}

// Every byte from 0x80 to 0xFF.
inline std::string high_bytes() {
  std::string bytes;
  for (int b = 0x80; b <= 0xFF; ++b) bytes.push_back(static_cast<char>(b));
  return bytes;
}
