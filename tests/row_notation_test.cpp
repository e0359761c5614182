// The row notation, each rule shown by a row built for it, through every
// scan the build has.
#include "filter.h"
#include "scan_path_print.h"
#include "scratch_file.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

struct step_case {
  const char *name;
  const char *row;
  int byte;
  std::string_view written;
  int next;
};

void PrintTo(const step_case &c, std::ostream *out) {
  *out << c.name;
}

constexpr step_case step_cases[] = {
    {"first_match_wins", "a|1a}2.3", 'a', "a", 1},
    {"later_entry_after_a_mismatch", "a|1b}2.3", 'b', "/", 2},
    {"entry_starts_right_after_a_digit", "a1b|2.3", 'b', "b", 2},
    {"dot_matches_a_letter", "a|1.}2", 'z', "/", 2},
    {"dot_matches_byte_1", ".|4", 0x01, "\x01", 4},
    {"dot_matches_byte_ff", ".|4", 0xFF, "\xff", 4},
    {"space_read_takes_the_dot_entry", "  x|1 .2", ' ', "", 2},
    {"dot_inside_a_skipped_entry_is_filler", "a . |1.2", 'b', "", 2},
    {"digit_key_is_an_entry_of_its_own", "5.|1", '5', "", 5},
    {"entry_after_a_digit_key", "5a|2.|1", 'a', "a", 2},
    {"digit_byte_takes_the_dot_entry", "a4.|1", '4', "4", 1},
    {"pipe_key_acts_too", "||1.2", '|', "||", 1},
    {"brace_key_acts_too", "{1.2", '{', " ", 1},
    {"slash_writer_key_acts_too", "}1.2", '}', "/", 1},
    {"high_key_matches_no_byte", "\xe9|1.}2", 0xE9, "/", 2},
    {"high_byte_is_filler_in_an_entry",
     ".\xe9|\xff"
     "3",
     'q', "q", 3},
    {"brace_copies_tab", ".{1", '\t', "\t", 1},
    {"brace_copies_line_feed", ".{1", '\n', "\n", 1},
    {"brace_copies_carriage_return", ".{1", '\r', "\r", 1},
    {"brace_copies_byte_1", ".{1", 0x01, "\x01", 1},
    {"brace_copies_byte_1f", ".{1", 0x1F, "\x1f", 1},
    {"brace_blanks_a_space", ".{1", ' ', " ", 1},
    {"brace_blanks_a_letter", ".{1", 'a', " ", 1},
    {"brace_blanks_del", ".{1", 0x7F, " ", 1},
    {"brace_blanks_byte_80", ".{1", 0x80, " ", 1},
    {"brace_blanks_byte_ff", ".{1", 0xFF, " ", 1},
    {"close_brace_writes_slash", ".}1", 'a', "/", 1},
    {"tilde_writes_slash", ".~1", 'a', "/", 1},
    {"del_writes_slash",
     ".\x7f"
     "1",
     'a', "/", 1},
    {"filler_does_nothing", ".ab( ,)!*/|=3", 'q', "q", 3},
    {"actions_write_in_order", ".}|{1", 'x', "/x ", 1},
    // An action and its digit, with one character of filler between them or
    // none, are read straight through; every other entry a character at a time.
    {"action_then_filler_then_digit", ".| 3", 'q', "q", 3},
    // The digit is the one after the filler, not a digit key after it.
    {"action_then_filler_then_digit_then_a_digit", ".| 35", 'q', "q", 3},
    {"action_then_high_filler_then_digit",
     ".|\xe9"
     "3",
     'q', "q", 3},
    {"second_action_before_a_digit_on_the_third", ".}|5", 'q', "/q", 5},
    {"action_then_two_fillers_then_digit", ".{ -4", 'q', " ", 4},
    {"key_as_filler_then_action_and_digit", "q|6.7", 'q', "q", 6},
    {"actions_each_see_the_byte_read", ".}|{1", '\n', "/\n\n", 1},
    {"no_action_writes_nothing", "/1.|0", '/', "", 1},
    {"next_state_nine", ".9", 'a', "", 9},
    // Rows longer than one load of a vector scan.
    {"entry_across_the_sixteenth_character", "a1            .||4", 'q', "qq", 4},
    {"entry_past_the_thirty_second_character", "a1 b2 c3 d4 e5 f6 g7 h8 i9 j1 k2 .|3", 'q', "q", 3},
    {"spaces_across_loads_before_the_key", "a1                                        .|2", 'q',
     "q", 2},
    {"filler_across_loads_to_the_digit", ".|                                      }5", 'q', "q/",
     5},
    {"key_after_leading_spaces", "   q|6.7", 'q', "q", 6},
    // Entries past the thirty-second character, where AVX2 takes the plain
    // step and SSE2 its third chunk and beyond.
    {"digit_byte_on_the_thirty_second_character", "a------------------------------3b|5.|4", '3',
     "3", 4},
    {"entry_straddling_the_thirty_second_character", "a-------------------------------.}1.|2", 'q',
     "q", 2},
    {"dot_entry_in_the_third_chunk", "a--------------------------------------1.|3", 'q', "q", 3},
    {"byte_as_filler_before_a_digit_in_the_third_chunk", "a-------------------q--------------1.|2",
     'q', "q", 2},
    {"key_in_the_third_chunk", "a------------------------------1 x}4 q|5.6", 'q', "q", 5},
    {"key_in_the_fourth_chunk", "a-------------------------------------------------1 q|5.6", 'q',
     "q", 5},
    {"entry_past_sixty_four_characters",
     "a-----------------------------------------------------------------1b2 .|7", 'q', "q", 7},
    // A run of spaces across the first chunk's end carries on into the next.
    {"spaces_across_the_sixteenth_character_before_the_key", "a0b0c0d0e0f0g0  x1.2", 'x', "", 1},
    // Past what the masks cover, the plain scan starts again from the row's
    // start: character 64 here lies inside an entry, and is filler.
    {"character_sixty_four_inside_an_entry",
     "a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0qzw|1.2", 'w', "", 2},
    {"control_key_past_sixty_four_characters",
     "a-----------------------------------------------------------------1\t}|2.{{3", '\t', "/\t",
     2},
};

static_assert(std::ranges::all_of(step_cases, [](const step_case &c) {
  return row_is_well_formed(c.row, 10) && std::char_traits<char>::length(c.row) < row_block;
}));

int step_by(scan_path path, const char *row, int byte) {
#ifdef CBLANK_VECTOR_SCANS
  if (path == scan_path::avx2) return filter_byte_avx2(row, byte);
  if (path == scan_path::sse2) return filter_byte_sse2(row, byte);
#endif
  (void)path;
  return filter_byte(row, byte);
}

// Runs one step, the row in a row block as the interpreter needs, with
// standard output sent to a temporary file.
std::pair<std::string, int> step(scan_path path, const char *row, int byte) {
  alignas(row_block) char block[row_block] = {};
  std::copy_n(row, std::char_traits<char>::length(row), block);
  std::fflush(stdout);
  std::FILE *capture = scratch_file();
  if (capture == nullptr) throw std::runtime_error("no scratch file");
  const int saved = dup(1);
  dup2(fileno(capture), 1);
  const int next = step_by(path, block, byte);
  std::fflush(stdout);
  dup2(saved, 1);
  close(saved);
  std::string written;
  std::rewind(capture);
  for (int c; (c = std::fgetc(capture)) != EOF;) written.push_back(static_cast<char>(c));
  std::fclose(capture);
  return {written, next};
}

class row_step : public testing::TestWithParam<std::tuple<scan_path, step_case>> {};

TEST_P(row_step, writes_and_yields) {
  const auto &[path, c] = GetParam();
  if (!scan_runs_here(path))
    GTEST_SKIP() << "this processor or build has no " << scan_name(path) << " scan";
  const auto [written, next] = step(path, c.row, c.byte);
  EXPECT_EQ(written, c.written);
  EXPECT_EQ(next, c.next);
}

INSTANTIATE_TEST_SUITE_P(notation, row_step,
                         testing::Combine(testing::Values(scan_path::plain, scan_path::sse2,
                                                          scan_path::avx2),
                                          testing::ValuesIn(step_cases)),
                         [](const auto &info) {
                           return std::string(scan_name(std::get<0>(info.param))) + "_" +
                                  std::get<1>(info.param).name;
                         });

struct form_case {
  const char *name;
  const char *row;
  bool well_formed;
};

void PrintTo(const form_case &c, std::ostream *out) {
  *out << c.name;
}

constexpr form_case form_cases[] = {
    {"dot_entry_alone", ".|0", true},
    {"entries_before_the_dot", " a|1 b2 .3", true},
    {"unreachable_tail_is_not_read", ".0 x", true},
    {"empty_row", "", false},
    {"no_dot_entry", "a|1b2", false},
    {"dot_only_as_filler", "a.1", false},
    {"entry_without_digit", "a|", false},
    {"dot_entry_without_digit", "a1.|", false},
    {"digit_names_no_row", "a8.0", false},
    {"dot_digit_names_no_row", ".9", false},
};

class row_form : public testing::TestWithParam<form_case> {};

TEST_P(row_form, is_checked) {
  EXPECT_EQ(row_is_well_formed(GetParam().row, 8), GetParam().well_formed);
}

INSTANTIATE_TEST_SUITE_P(notation, row_form, testing::ValuesIn(form_cases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
