// The row notation, each rule shown by a row built for it, through every
// scan the build has and by both editions: every row of the first reads the
// same by the second, and the second's own rules by rows of their own.
#include "filter.h"
#include "random_inputs.h"
#include "run_in_memory.h"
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

template <notation_edition edition> int step_by(scan_path path, const char *row, int byte) {
#ifdef CBLANK_VECTOR_SCANS
  if (path == scan_path::avx2) return filter_byte_avx2<edition>(row, byte);
  if (path == scan_path::sse2) return filter_byte_sse2<edition>(row, byte);
#endif
  (void)path;
  return filter_byte<edition>(row, byte);
}

// Runs one step, the row in a row block as the interpreter needs, with
// standard output sent to a temporary file.
template <notation_edition edition = notation_edition::first>
std::pair<std::string, int> step(scan_path path, const char *row, int byte) {
  alignas(row_block) char block[row_block] = {};
  std::copy_n(row, std::char_traits<char>::length(row), block);
  std::fflush(stdout);
  std::FILE *capture = scratch_file();
  if (capture == nullptr) throw std::runtime_error("no scratch file");
  const int saved = dup(1);
  dup2(fileno(capture), 1);
  const int next = step_by<edition>(path, block, byte);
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

TEST_P(row_step, writes_and_yields_the_same_by_the_later_editions) {
  const auto &[path, c] = GetParam();
  if (!scan_runs_here(path))
    GTEST_SKIP() << "this processor or build has no " << scan_name(path) << " scan";
  const auto [written, next] = step<notation_edition::second>(path, c.row, c.byte);
  EXPECT_EQ(written, c.written);
  EXPECT_EQ(next, c.next);
  const auto [third_written, third_next] = step<notation_edition::third>(path, c.row, c.byte);
  EXPECT_EQ(third_written, c.written);
  EXPECT_EQ(third_next, c.next);
}

INSTANTIATE_TEST_SUITE_P(notation, row_step,
                         testing::Combine(testing::Values(scan_path::plain, scan_path::sse2,
                                                          scan_path::avx2),
                                          testing::ValuesIn(step_cases)),
                         [](const auto &info) {
                           return std::string(scan_name(std::get<0>(info.param))) + "_" +
                                  std::get<1>(info.param).name;
                         });

// Rows that hold "^" or "&", with what each edition makes of them: the first
// reads both as filler. Their tables have a hundred rows.
struct edition_case {
  const char *name;
  const char *row;
  int byte;
  std::string_view first_written;
  int first_next;
  std::string_view second_written;
  int second_next;
};

void PrintTo(const edition_case &c, std::ostream *out) {
  *out << c.name;
}

constexpr edition_case edition_cases[] = {
    // "^": ten more, each one, wherever it stands after the key.
    {"tens_right_after_an_action", ".|^3", 'q', "q", 3, "q", 13},
    {"tens_before_the_action", ".^|3", 'q', "q", 3, "q", 13},
    {"tens_twice", ".^^|3", 'q', "q", 3, "q", 23},
    {"tens_apart_from_the_digit", ".^ | 5", 'q', "q", 5, "q", 15},
    {"tens_to_ninety_nine", "q|^^^^^^^^^9.0", 'q', "q", 9, "q", 99},
    {"tens_alone", ".^0", 'q', "", 0, "", 10},
    {"tens_in_a_later_entry", "a1 q}^2 .3", 'q', "/", 2, "/", 12},
    // "&": the character after it, written and read as nothing else.
    {"late_byte_then_the_byte_read", ".&'|4", 'x', "x", 4, "'x", 4},
    {"late_byte_of_an_ampersand", ".&&1", 'x', "", 1, "&", 1},
    {"late_byte_of_action_characters", ".&|&{&}2", 'x', "x /", 2, "|{}", 2},
    {"late_byte_of_a_space", ".& |1", 'q', "q", 1, " q", 1},
    {"late_byte_of_a_caret_adds_nothing", ".&^3", 'q', "", 3, "^", 3},
    {"late_byte_of_a_dot", ".&.|1", 'q', "q", 1, ".q", 1},
    {"late_byte_of_a_high_byte",
     ".&\xe9"
     "1",
     'q', "", 1, "\xe9", 1},
    {"late_bytes_and_actions_in_order", ".}&-|&-{2", '\n', "/\n\n", 2, "/-\n-\n", 2},
    {"late_byte_after_a_key", "q&\"|6.7", 'q', "q", 6, "\"q", 6},
    // As keys, both are keys: they match their byte and count for nothing.
    {"caret_key", "^|1.2", '^', "^", 1, "^", 1},
    {"ampersand_key", "&|5.0", '&', "&", 5, "&", 5},
    {"ampersand_key_after_an_entry", "a1&}|2.0", '&', "/&", 2, "/&", 2},
    {"caret_key_after_spaces", "  a1 ^|2.0", '^', "^", 2, "^", 2},
    // After a "." key they count, whatever the byte read.
    {"caret_read_by_the_dot_entry", ".^|1", '^', "^", 1, "^", 11},
    {"ampersand_read_by_the_dot_entry", ".&x1", '&', "", 1, "x", 1},
    // An action key acts in both, as the first edition has it.
    {"pipe_key_then_tens", "||^2.0", '|', "||", 2, "||", 12},
    // Past the first load of each vector scan, and past what the masks cover.
    {"tens_past_the_thirty_second_character", "a1 b2 c3 d4 e5 f6 g7 h8 i9 j1 k2 .|^3", 'q', "q", 3,
     "q", 13},
    {"late_byte_across_the_sixteenth_character", "a1            .&/|4", 'q', "q", 4, "/q", 4},
    {"key_entry_with_both_past_sixty_four_characters",
     "a-----------------------------------------------------------------1 q&*|^^7.0", 'q', "q", 7,
     "*q", 27},
    {"late_byte_on_a_load_boundary", "a-------------------------------1.&x|^5", 'q', "q", 5, "xq",
     15},
};

static_assert(std::ranges::all_of(edition_cases, [](const edition_case &c) {
  return row_is_well_formed(c.row, 100) &&
         row_is_well_formed<notation_edition::second>(c.row, 100) &&
         std::char_traits<char>::length(c.row) < row_block;
}));

class edition_step : public testing::TestWithParam<std::tuple<scan_path, edition_case>> {};

TEST_P(edition_step, the_first_reads_filler_and_the_later_their_rules) {
  const auto &[path, c] = GetParam();
  if (!scan_runs_here(path))
    GTEST_SKIP() << "this processor or build has no " << scan_name(path) << " scan";
  const auto [first_written, first_next] = step(path, c.row, c.byte);
  EXPECT_EQ(first_written, c.first_written);
  EXPECT_EQ(first_next, c.first_next);
  const auto [second_written, second_next] = step<notation_edition::second>(path, c.row, c.byte);
  EXPECT_EQ(second_written, c.second_written);
  EXPECT_EQ(second_next, c.second_next);
  const auto [third_written, third_next] = step<notation_edition::third>(path, c.row, c.byte);
  EXPECT_EQ(third_written, c.second_written);
  EXPECT_EQ(third_next, c.second_next);
}

INSTANTIATE_TEST_SUITE_P(notation, edition_step,
                         testing::Combine(testing::Values(scan_path::plain, scan_path::sse2,
                                                          scan_path::avx2),
                                          testing::ValuesIn(edition_cases)),
                         [](const auto &info) {
                           return std::string(scan_name(std::get<0>(info.param))) + "_" +
                                  std::get<1>(info.param).name;
                         });

// Rows that hold an escaped key, with what the second edition and the
// third make of them. The second reads "~" as a writer of "/", and the key
// as filler or an action; the third matches the byte after "~" alone, and
// it writes nothing. Their tables have a hundred rows.
constexpr edition_case escape_cases[] = {
    {"escaped_space", "~ |3.0", ' ', "", 0, " ", 3},
    {"escaped_space_after_other_entries", "a1 b2 ~ {4 .|0", ' ', " ", 0, " ", 4},
    {"escaped_digit", "~5|3.|0", '5', "5", 0, "5", 3},
    {"escaped_digit_with_tens", "~0|^2.|0", '0', "0", 0, "0", 12},
    {"escaped_digit_needs_a_digit_of_its_own", "~7^^9.|0", '7', "7", 0, "", 29},
    {"escaped_dot_matches_a_dot", "~.|1.{0", '.', " ", 0, ".", 1},
    {"escaped_dot_matches_no_other_byte", "~.|1.{0", 'a', " ", 0, " ", 0},
    {"escaped_pipe_writes_nothing_for_itself", "~|3.{0", '|', " ", 0, "", 3},
    {"escaped_brace", "~{|4.0", '{', "", 0, "{", 4},
    {"escaped_close_brace", "~}{5.0", '}', "", 0, " ", 5},
    {"escaped_tilde", "~~|6.0", '~', "//~", 6, "~", 6},
    {"escaped_caret_adds_no_ten", "~^|1.0", '^', "", 0, "^", 1},
    {"escaped_ampersand_writes_nothing_late", "~&|1.0", '&', "", 0, "&", 1},
    {"escaped_high_byte", "~\xe9|1.{0", 0xE9, " ", 0, "\xe9", 1},
    {"escaped_byte_ff", "~\xff{2.|0", 0xFF, "\xff", 0, " ", 2},
    {"escaped_control_byte", "~\x01{3.|0", 0x01, "\x01", 0, "\x01", 3},
    {"escaped_key_then_late_bytes", "~ &/|5.0", ' ', "", 0, "/ ", 5},
    {"escape_is_no_key_for_the_tilde", "~a|1.{0", '~', "/~", 1, " ", 0},
    {"tilde_after_a_dot_key_writes_a_slash", "a1.~0", 'q', "/", 0, "/", 0},
    // Across each vector scan's loads, and past what the masks cover.
    {"escape_on_the_sixteenth_character", "a1b2c3d4e5f6g7 ~ |4.0", ' ', "", 0, " ", 4},
    {"escape_on_the_seventeenth_character", "a1b2c3d4e5f6g7h8~ |4.0", ' ', "", 0, " ", 4},
    {"escaped_digit_across_the_sixteenth_character", "a1b2c3d4e5f6g7 ~3|4.0", '3', "", 0, "3", 4},
    {"escaped_digits_before_the_thirty_second_character", "~01~11~21~31~41~51~61~71 ~9|2 .0", '9',
     "", 0, "9", 2},
    {"escaped_key_past_sixty_four_characters",
     "a-----------------------------------------------------------------1 ~ |^5.0", ' ', "", 0, " ",
     15},
    {"escape_on_the_sixty_fourth_character",
     "a-------------------------------------------------------------1~.|^5.0", '.', "", 0, ".", 15},
    {"escaped_key_on_the_sixty_fourth_character",
     "a------------------------------------------------------------1~.|^5.0", '.', "", 0, ".", 15},
};

static_assert(std::ranges::all_of(escape_cases, [](const edition_case &c) {
  return (std::string_view(c.name).starts_with("tilde_after") ||
          row_is_well_formed<notation_edition::third>(c.row, 100)) &&
         std::char_traits<char>::length(c.row) < row_block;
}));

class escape_step : public testing::TestWithParam<std::tuple<scan_path, edition_case>> {};

TEST_P(escape_step, the_second_reads_a_slash_writer_and_the_third_a_key) {
  const auto &[path, c] = GetParam();
  if (!scan_runs_here(path))
    GTEST_SKIP() << "this processor or build has no " << scan_name(path) << " scan";
  const auto [second_written, second_next] = step<notation_edition::second>(path, c.row, c.byte);
  EXPECT_EQ(second_written, c.first_written);
  EXPECT_EQ(second_next, c.first_next);
  const auto [third_written, third_next] = step<notation_edition::third>(path, c.row, c.byte);
  EXPECT_EQ(third_written, c.second_written);
  EXPECT_EQ(third_next, c.second_next);
}

INSTANTIATE_TEST_SUITE_P(notation, escape_step,
                         testing::Combine(testing::Values(scan_path::plain, scan_path::sse2,
                                                          scan_path::avx2),
                                          testing::ValuesIn(escape_cases)),
                         [](const auto &info) {
                           return std::string(scan_name(std::get<0>(info.param))) + "_" +
                                  std::get<1>(info.param).name;
                         });

// Rows full of escaped keys, each step of the third edition through every
// scan the same as the plain scan's, for every byte: the masks place every
// escape, whatever stands around it, and a row of many vector loads works.
TEST(editions, escaped_keys_read_the_same_through_every_scan) {
  const std::string rows[] = {
      "~ |1~0|2~9|3~.|4~~|5~{|6~||7~}|8~^|9~&|^1.{0",
      "a1 ~\x80|2 ~\xff|3 ~\x01|4 ~\n|5 ~\r|6 ~ {7 b8 .|0",
      "~1|1 ~2|1 ~3|1 ~4|1 ~5|1 ~6|1 ~7|1 ~8|1 ~9|1 ~0|1 ~ |2 ~\t|2 ~.|3 ~e|3 ~x|3 ~_|3 "
      "~A|4 ~Z|4 ~$|4 ~(|5 ~)|5 ~[|5 ~]|5 ~,|5 ~;|5 ~=|5 ~+|5 ~-|5 ~*|5 ~%|5 .|0",
      "~  |1 ~\x7f|2 x&~|3.0",
  };
  for (const std::string &row : rows) {
    EXPECT_EQ(row_is_well_formed<notation_edition::third>(row.c_str(), 100), row != rows[3]) << row;
    for (int byte = 1; byte < 256; ++byte) {
      const auto plain = step<notation_edition::third>(scan_path::plain, row.c_str(), byte);
      for (const scan_path path : {scan_path::sse2, scan_path::avx2}) {
        if (!scan_runs_here(path)) continue;
        EXPECT_EQ(step<notation_edition::third>(path, row.c_str(), byte), plain)
            << scan_name(path) << ", byte " << byte << ": " << row;
      }
    }
  }
}

// Every row of the first edition's cases, as a table of ten rows each that
// row, through every edition on the random inputs: the same bytes and the
// same states, byte by byte.
TEST(editions, every_row_of_the_cases_reads_the_same_on_random_inputs) {
  const std::uint64_t seed = base_seed() + 30, count = random_count(300);
  for (const step_case &c : step_cases) {
    alignas(row_block) char rows[10][row_block] = {};
    for (auto &row : rows) std::copy_n(c.row, std::char_traits<char>::length(c.row), row);
    const char *const held[10] = {"", "", "", "", "", "", "", "", "", ""};
    const state_table table{rows, held};
    for (const scan_path scan : {scan_path::plain, scan_path::sse2, scan_path::avx2}) {
      if (!scan_runs_here(scan)) continue;
      for (std::uint64_t n = 0; n < count; ++n) {
        const std::string input = random_input(seed, n, c.row);
        const memory_run first = run_in_memory<notation_edition::first>(table, input, scan);
        const memory_run second = run_in_memory<notation_edition::second>(table, input, scan);
        const memory_run third = run_in_memory<notation_edition::third>(table, input, scan);
        ASSERT_EQ(first.output, second.output)
            << c.name << ", " << scan_name(scan) << ": " << replay(seed, n, input);
        ASSERT_EQ(first.states, second.states)
            << c.name << ", " << scan_name(scan) << ": " << replay(seed, n, input);
        ASSERT_EQ(first.output, third.output)
            << c.name << ", " << scan_name(scan) << ": " << replay(seed, n, input);
        ASSERT_EQ(first.states, third.states)
            << c.name << ", " << scan_name(scan) << ": " << replay(seed, n, input);
      }
    }
  }
}

// Every row of the second edition's cases the same way, by the second and
// the third.
TEST(editions, every_row_of_the_second_editions_cases_reads_the_same_by_the_third) {
  const std::uint64_t seed = base_seed() + 32, count = random_count(300);
  for (const edition_case &c : edition_cases) {
    alignas(row_block) char rows[100][row_block] = {};
    for (auto &row : rows) std::copy_n(c.row, std::char_traits<char>::length(c.row), row);
    const char *held[100];
    std::fill(std::begin(held), std::end(held), "");
    const state_table table{rows, held};
    for (const scan_path scan : {scan_path::plain, scan_path::sse2, scan_path::avx2}) {
      if (!scan_runs_here(scan)) continue;
      for (std::uint64_t n = 0; n < count; ++n) {
        const std::string input = random_input(seed, n, c.row);
        const memory_run second = run_in_memory<notation_edition::second>(table, input, scan);
        const memory_run third = run_in_memory<notation_edition::third>(table, input, scan);
        ASSERT_EQ(second.output, third.output)
            << c.name << ", " << scan_name(scan) << ": " << replay(seed, n, input);
        ASSERT_EQ(second.states, third.states)
            << c.name << ", " << scan_name(scan) << ": " << replay(seed, n, input);
      }
    }
  }
}

// cblank's own eight rows, the same way.
TEST(editions, the_linked_rows_read_the_same_on_random_inputs) {
  const std::uint64_t seed = base_seed() + 31, count = random_count(20000);
  const state_table table{state_rows, held_bytes};
  for (const scan_path scan : {scan_path::plain, scan_path::sse2, scan_path::avx2}) {
    if (!scan_runs_here(scan)) continue;
    for (std::uint64_t n = 0; n < count; ++n) {
      const std::string input = random_input(seed, n);
      const memory_run first = run_in_memory<notation_edition::first>(table, input, scan);
      const memory_run second = run_in_memory<notation_edition::second>(table, input, scan);
      const memory_run third = run_in_memory<notation_edition::third>(table, input, scan);
      ASSERT_EQ(first.output, second.output) << scan_name(scan) << ": " << replay(seed, n, input);
      ASSERT_EQ(first.states, second.states) << scan_name(scan) << ": " << replay(seed, n, input);
      ASSERT_EQ(first.output, third.output) << scan_name(scan) << ": " << replay(seed, n, input);
      ASSERT_EQ(first.states, third.states) << scan_name(scan) << ": " << replay(seed, n, input);
    }
  }
}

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

// What the second edition adds to a well-formed row, in a table of 20 rows:
// a state the tens name must exist, and "&" needs a character after it that
// is no digit, as an entry ends at its first digit.
struct edition_form_case {
  const char *name;
  const char *row;
  bool first_well_formed;
  bool second_well_formed;
};

void PrintTo(const edition_form_case &c, std::ostream *out) {
  *out << c.name;
}

constexpr edition_form_case edition_form_cases[] = {
    {"tens_naming_a_row", ".^9", true, true},
    {"tens_naming_no_row", ".^^0", true, false},
    {"tens_in_an_entry_before_the_dot", "a^^1.0", true, false},
    {"late_byte_of_a_letter", ".&x0", true, true},
    {"late_byte_of_a_digit", ".&10", true, false},
    {"late_byte_before_the_entry_digit", "a&1.0", true, false},
    {"late_byte_at_the_row_end", ".&", false, false},
    {"caret_key_is_no_tens", "^9.0", true, true},
    {"ampersand_key_takes_no_character", "&1.0", true, true},
};

// What the third edition adds: an escape needs a byte after it, and the
// entry a digit after that; a "~" stands nowhere but where a key does.
constexpr edition_form_case escape_form_cases[] = {
    {"escaped_digit_then_its_digit", "~5|1.0", true, true},
    {"escaped_digit_alone", "~5.0", true, false},
    {"escape_at_the_row_end", "a1~", false, false},
    {"escaped_space_then_its_digit", "~ 1.0", true, true},
    {"escaped_tilde", "~~1.0", true, true},
    {"tilde_as_an_action", "a~1.0", true, false},
    {"tilde_after_a_dot_key", ".~0", true, false},
    {"tilde_as_a_late_byte", "a&~1.0", true, false},
    {"tilde_after_the_dot_entry", ".0 ~x1", true, false},
    {"escaped_dot_is_no_dot_entry", "~.0", false, false},
};

class escape_form : public testing::TestWithParam<edition_form_case> {};

TEST_P(escape_form, is_checked_by_the_second_and_the_third) {
  EXPECT_EQ(row_is_well_formed<notation_edition::second>(GetParam().row, 20),
            GetParam().first_well_formed);
  EXPECT_EQ(row_is_well_formed<notation_edition::third>(GetParam().row, 20),
            GetParam().second_well_formed);
}

INSTANTIATE_TEST_SUITE_P(notation, escape_form, testing::ValuesIn(escape_form_cases),
                         [](const auto &info) { return std::string(info.param.name); });

class edition_form : public testing::TestWithParam<edition_form_case> {};

TEST_P(edition_form, is_checked_by_each_edition) {
  EXPECT_EQ(row_is_well_formed(GetParam().row, 20), GetParam().first_well_formed);
  EXPECT_EQ(row_is_well_formed<notation_edition::second>(GetParam().row, 20),
            GetParam().second_well_formed);
}

INSTANTIATE_TEST_SUITE_P(notation, edition_form, testing::ValuesIn(edition_form_cases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
