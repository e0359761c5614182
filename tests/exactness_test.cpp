// The interpreter on one program's table against that program's hand-written
// switch machine, on random inputs, through every scan the build has, with
// the properties that must hold whatever the input. Built once for each
// program.
#include "blank_properties.h"
#include "blanked.h"
#include "filter_stream.h"
#include "random_inputs.h"
#include "run_in_process.h"
#include "run_program.h"
#include "scan_path_print.h"
#include "test_views.h"
#include "text_mode.h"
#include "view_params.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <iterator>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

int exit_status(int loop_status) {
  return loop_status & 0xFF;
}

class exactness : public testing::TestWithParam<view_scan> {};

// The default view takes the most inputs; the further views share its
// states, and differ only in what they write.
TEST_P(exactness, random_inputs_match_the_switch_machine) {
  const auto [view, scan] = GetParam();
  if (!scan_runs_here(scan))
    GTEST_SKIP() << "this processor or build has no " << scan_name(scan) << " scan";
  const scan_path chosen = filter_scan;
  filter_scan = scan;
  const std::uint64_t seed = base_seed(),
                      count = random_count(view == &test_views[0] ? 100000 : 30000);
  std::uint64_t failures = 0;
  for (std::uint64_t n = 0; n < count && failures < 5; ++n) {
    const std::string input = random_input(seed, n);
    const loop_result run = run_in_process(input, view->table);
    const std::string wrong = disagreement(*view, input, run.output, exit_status(run.status), scan);
    if (!wrong.empty()) {
      ++failures;
      const blanked model = view->model(input);
      ADD_FAILURE() << replay(seed, n, input) << "\n  machine " << escaped(run.output) << " status "
                    << exit_status(run.status) << "\n  model   " << escaped(model.output)
                    << " status " << model.status << "\n  " << wrong;
    }
  }
  filter_scan = chosen;
  std::cout << "checked " << count << " random inputs, seed " << seed << ", " << view->name
            << " view, " << scan_name(scan) << " scan\n";
}

INSTANTIATE_TEST_SUITE_P(views, exactness, testing::ValuesIn(views_and_scans()), view_scan_name);

TEST(views, random_inputs_keep_the_properties_across_views) {
  const std::uint64_t seed = base_seed() + 2, count = random_count(20000);
  for (std::uint64_t n = 0; n < count; ++n) {
    const std::string input = random_input(seed, n);
    const std::string wrong = views_disagreement(input, filter_scan);
    ASSERT_EQ(wrong, "") << replay(seed, n, input);
  }
}

// The scans above skip where the processor lacks one; these make sure that a
// processor that has it gets it, in this build and under each narrower cap.
TEST(scan_choice, is_the_widest_the_processor_and_build_have) {
  EXPECT_EQ(filter_scan, std::min(processor_widest_scan(), build_widest_scan()));
}

TEST(scan_choice, is_the_widest_the_processor_has_up_to_each_cap) {
  for (const scan_path cap : {scan_path::plain, scan_path::sse2, scan_path::avx2})
    EXPECT_EQ(fastest_scan(cap), std::min(processor_widest_scan(), cap))
        << "up to " << scan_name(cap);
}

#if defined(CBLANK_VECTOR_SCANS) && !defined(_WIN32)
// Each case of the read loop runs its own scan, which its output cannot
// show: the scans agree on every row. How they read a row can. The vector
// scans load a row a block at a time, by aligned loads; the plain scan reads
// it a character at a time. So a table moved one character off its blocks
// reads as ever through the plain scan, and faults through the SSE2 scan,
// whose loads, without AVX, take only aligned addresses.
TEST(scan_choice, sse2_case_runs_the_sse2_scan) {
  if (!scan_runs_here(scan_path::sse2)) GTEST_SKIP() << "this processor has no SSE2";
  alignas(row_block) static char shifted[1 + 2 * row_block];
  std::memcpy(shifted + 1, "/|1 .|0", 8);
  std::memcpy(shifted + 1 + row_block, ".{1", 4);
  const char *const held[] = {"", ""};
  const state_table table = {reinterpret_cast<const char(*)[row_block]>(shifted + 1), held};
  EXPECT_EQ(run_in_process("a/b", table, scan_path::plain).output, "a/ ");
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH((void)run_in_process("a/b", table, scan_path::sse2), "")
      << "the read loop's SSE2 case did not run the SSE2 scan";
}
#endif

class program : public testing::TestWithParam<const test_view *> {};

// The program as built, its view chosen by its option.
TEST_P(program, random_inputs_match_the_switch_machine) {
  const test_view &view = *GetParam();
  const std::uint64_t seed = base_seed() + 1, count = 200;
  std::vector<std::string> args;
  if (*view.option != '\0') args.emplace_back(view.option);
  for (std::uint64_t n = 0; n < count; ++n) {
    const std::string input = random_input(seed, n);
    const blanked model = view.model(as_the_program_reads(input));
    const program_result run =
        run_program_patiently(CBLANK_PATH, {.args = args, .input = input, .seconds = 40}, 3);
    ASSERT_FALSE(run.timed_out) << replay(seed, n, input);
    ASSERT_EQ(run.output, as_the_program_writes(model.output)) << replay(seed, n, input);
    ASSERT_EQ(run.status, program_status(model.status)) << replay(seed, n, input);
  }
}

INSTANTIATE_TEST_SUITE_P(views, program, testing::ValuesIn(view_list()), view_name);

} // namespace
