// The built cblank, run on pipes: exact output bytes and exit status; and
// the failures that both programs report alike.
#include "filter_case.h"
#include "run_program.h"
#include "text_mode.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

const filter_case filter_cases[] = {
    // Comments.
    {"comment_between_text", "a/*b*/c", "a     c"},
    {"comment_keeps_the_next_line", "x = 1; /* set x */\ny = 2;", "x = 1;            \ny = 2;"},
    {"empty_comment", "/**/", "    "},
    {"comment_of_one_star", "/***/", "     "},
    {"stars_inside_a_comment", "/*a*b**/x", "        x"},
    {"slash_right_after_the_opening_closes_nothing", "a/*/b*/", "a      "},
    {"comments_do_not_nest", "/* /* */x*/", "        x*/"},
    {"comment_across_lines", "a/*\n b */z", "a  \n     z"},
    {"comment_keeps_cr_lf", "/*\r\n*/", "  \r\n  "},
    {"comment_keeps_tab_and_form_feed", "/*\t\f*/", "  \t\f  "},
    {"comment_keeps_control_bytes_blanks_high_bytes", "/*\x01\xe9*/", "  \x01   "},
    {"comment_blanks_del_and_every_high_byte", "/*\x7f" + high_bytes() + "*/",
     std::string(2 + 1 + 128 + 2, ' ')},
    {"unclosed_comment", "a/*bc", "a    "},
    // Slashes that open nothing.
    {"line_comment_passes", "x//y", "x//y"},
    {"lone_slash", "a/b", "a/b"},
    {"slash_space_star", "a/ *b", "a/ *b"},
    {"second_slash_of_a_line_comment_opens_one", "a//*b*/c", "a/     c"},
    {"quote_after_slash_opens_no_literal", "x/'/*'*/y", "x/'     y"},
    {"double_quote_after_slash_opens_no_literal", "x/\"/*\"*/y", "x/\"     y"},
    {"held_slash_at_the_end_is_written", "a/", "a/"},
    {"held_second_slash_at_the_end", "//", "//"},
    // Literals.
    {"comment_in_a_string", "s = \"/*x*/\";", "s = \"/*x*/\";"},
    {"comment_in_a_char_constant", "c = '/*';", "c = '/*';"},
    {"escaped_quote_in_a_string", "\"a\\\"/*b*/\"", "\"a\\\"/*b*/\""},
    {"escaped_quote_constant_then_comment", "'\\''/*c*/", "'\\''     "},
    {"doubled_backslash_ends_a_string", "\"\\\\\"/*c*/", "\"\\\\\"     "},
    {"unclosed_string", "\"abc/*d*/\nx", "\"abc/*d*/\nx"},
    {"unclosed_char_constant", "'/*", "'/*"},
    // The streams and the end of the run.
    {"empty_input", "", ""},
    {"nul_byte_ends_the_run", "a\0/*b*/"s, "a", nul_byte},
    {"nul_byte_at_the_start", "\0abc"s, "", nul_byte},
    {"held_slash_before_a_nul_byte_is_written", "a/\0b"s, "a/", nul_byte},
    {"nul_byte_in_a_comment", "a/*b\0*/"s, "a   ", nul_byte},
    {"high_bytes_are_ordinary",
     "a\xff"
     "b" +
         high_bytes(),
     "a\xff"
     "b" +
         high_bytes()},
    {"cr_lf_text_passes", "a\r\nb/*c*/\r\n", "a\r\nb     \r\n"},
    // On Windows, cblank's streams are in text mode: CR LF is read as LF, and
    // LF written as CR LF (the table's every LF is); a Ctrl-Z byte ends the
    // input. Elsewhere, both are bytes like any other.
    {"line_feed_is_written_as_on_the_platform",
     "a/*b*/\nc",
     "a     \nc",
     end_of_input,
     {},
     "a     \r\nc"},
    {"cr_lf_in_a_comment", "/*\r\n\r\r\n*/", "  \r\n\r\r\n  ", end_of_input, {}, "  \r\n\r\r\n  "},
    {"ctrl_z", "a\x1a/*b*/", "a\x1a     ", end_of_input, {}, "a"},
    {"ctrl_z_in_a_comment", "/*a\x1a*/b", "   \x1a  b", end_of_input, {}, "   "},
    {"arguments_change_nothing", "a/*b*/c", "a     c", end_of_input, {"-h", "--help", "in.c"}},
};

class cblank_filter : public testing::TestWithParam<filter_case> {};

TEST_P(cblank_filter, writes_and_exits) {
  const filter_case &c = GetParam();
#ifdef _WIN32
  const std::string output = c.windows_output != nullptr
                                 ? c.windows_output
                                 : written_in_text_mode(read_in_text_mode(c.output));
#else
  const std::string output = c.output;
#endif
  expect_filter_case(CBLANK_PATH, c, output);
}

INSTANTIATE_TEST_SUITE_P(cases, cblank_filter, testing::ValuesIn(filter_cases), case_name);

// Input that reaches the program in pieces, as from a pipe whose writer
// writes now and then: on Windows, text mode must read it as it reads the
// whole, a CR LF split across two pieces and a Ctrl-Z in a later one
// included. The output is the same bytes, each piece or not.
struct piece_case {
  const char *name;
  std::string input;
  std::vector<std::size_t> breaks;
  std::string output;         // in bytes, as on POSIX
  std::string windows_output; // through text mode
};

void PrintTo(const piece_case &c, std::ostream *out) {
  *out << c.name;
}

const piece_case piece_cases[] = {
    {"cr_lf_split_across_pieces", "a\r\nb", {2}, "a\r\nb", "a\r\nb"},
    {"cr_lf_split_in_a_comment", "/*\r\n*/z", {3}, "  \r\n  z", "  \r\n  z"},
    {"cr_at_a_piece_end_then_cr_lf", "x\r\r\ny", {2}, "x\r\r\ny", "x\r\r\ny"},
    {"lone_cr_at_a_piece_end", "a\rb", {2}, "a\rb", "a\rb"},
    {"ctrl_z_in_a_later_piece",
     "a/*b*/\x1a"
     "c",
     {6},
     "a     \x1a"
     "c",
     "a     "},
    {"ctrl_z_after_a_cr_at_a_piece_end",
     "a\r\x1a"
     "b",
     {2},
     "a\r\x1a"
     "b",
     "a\r"},
    {"many_small_pieces",
     "p/\r\n*q*\r\n/r",
     {1, 2, 3, 4, 5, 6, 7, 8, 9},
     "p/\r\n*q*\r\n/r",
     "p/\r\n*q*\r\n/r"},
};

class cblank_pieces : public testing::TestWithParam<piece_case> {};

TEST_P(cblank_pieces, read_as_the_whole) {
  const piece_case &c = GetParam();
#ifdef _WIN32
  const std::string &expected = c.windows_output;
#else
  const std::string &expected = c.output;
#endif
  const program_result whole = run_program(CBLANK_PATH, {.input = c.input});
  const program_result pieces =
      run_program(CBLANK_PATH, {.input = c.input, .input_breaks = c.breaks});
  EXPECT_EQ(whole.output, expected);
  EXPECT_EQ(pieces.output, expected);
  EXPECT_EQ(pieces.status, 255);
  EXPECT_EQ(pieces.errors, "");
}

INSTANTIATE_TEST_SUITE_P(cases, cblank_pieces, testing::ValuesIn(piece_cases),
                         [](const auto &info) { return std::string(info.param.name); });

struct failure_case {
  const char *name;
  program_run run;
  std::string errors;         // after the program's name and ": "
  std::string errors_99 = {}; // where cblank99's differ: it names the input
};

void PrintTo(const failure_case &c, std::ostream *out) {
  *out << c.name;
}

const std::string large_input(1 << 20, 'x');
// The output buffer filled exactly, and then the last bytes, which stay
// buffered when the write fails: the final flush must not report again.
const std::string buffer_then_two(std::string(1 << 16, 'x') + "/a");

const failure_case failure_cases[] = {
#ifndef _WIN32
    {"output_to_a_full_device",
     {.input = "a/*b*/c", .stdout_path = "/dev/full"},
     "write error: No space left on device\n"},
    {"long_output_to_a_full_device",
     {.input = large_input, .stdout_path = "/dev/full"},
     "write error: No space left on device\n"},
    {"output_buffer_filled_before_the_last_bytes",
     {.input = buffer_then_two, .stdout_path = "/dev/full"},
     "write error: No space left on device\n"},
    {"output_closed", {.input = "a", .close_stdout = true}, "write error: Bad file descriptor\n"},
    {"empty_output_closed", {.close_stdout = true}, "write error: Bad file descriptor\n"},
    {"directory_as_input",
     {.stdin_path = "/"},
     "read error: Is a directory\n",
     "-: Is a directory\n"},
    {"input_closed",
     {.close_stdin = true},
     "read error: Bad file descriptor\n",
     "-: Bad file descriptor\n"},
    {"reader_gone_with_sigpipe_ignored",
     {.input = large_input, .repeat_input = true, .output_limit = 10, .ignore_sigpipe = true},
     "write error: Broken pipe\n"},
#else
    // Windows has no full device, nor SIGPIPE: a pipe whose reader went away
    // fails the write.
    {"output_closed", {.input = "a", .close_stdout = true}, "write error: Bad file descriptor\n"},
    // The C runtime gives a reason of its own choosing; the line is the same.
    {"reader_gone",
     {.input = large_input, .repeat_input = true, .output_limit = 10},
     "write error: "},
#endif
};

// Exactly one line, however much output was still buffered.
// An `errors` without its line feed gives only how the line starts. On
// Windows, cblank's standard error, as its other streams, is in text mode.
void expect_reported(const char *path, const std::string &name, const std::string &errors,
                     const program_run &run, bool text_mode) {
  const program_result result = run_program(path, run);
  EXPECT_FALSE(result.timed_out);
  EXPECT_EQ(result.status, 1);
  std::string line = name + ": " + errors;
#ifdef _WIN32
  if (text_mode) line = written_in_text_mode(line);
#endif
  (void)text_mode;
  if (errors.ends_with('\n'))
    EXPECT_EQ(result.errors, line);
  else
    EXPECT_TRUE(result.errors.starts_with(line) &&
                result.errors.find('\n') == result.errors.size() - 1)
        << result.errors;
}

std::string failure_name(const testing::TestParamInfo<failure_case> &info) {
  return info.param.name;
}

class cblank_failure : public testing::TestWithParam<failure_case> {};

TEST_P(cblank_failure, is_reported) {
  expect_reported(CBLANK_PATH, "cblank", GetParam().errors, GetParam().run, true);
}

INSTANTIATE_TEST_SUITE_P(cases, cblank_failure, testing::ValuesIn(failure_cases), failure_name);

class cblank99_failure : public testing::TestWithParam<failure_case> {};

TEST_P(cblank99_failure, is_reported) {
  const failure_case &c = GetParam();
  expect_reported(CBLANK99_PATH, "cblank99", c.errors_99.empty() ? c.errors : c.errors_99, c.run,
                  false);
}

INSTANTIATE_TEST_SUITE_P(cases, cblank99_failure, testing::ValuesIn(failure_cases), failure_name);

#ifndef _WIN32
// The reader going away ends an endless run by SIGPIPE, as for any filter.
TEST(cblank_reader, gone_ends_the_run) {
  const program_result result =
      run_program(CBLANK_PATH, {.input = large_input, .repeat_input = true, .output_limit = 10});
  EXPECT_FALSE(result.timed_out);
  EXPECT_EQ(result.signal, SIGPIPE);
  EXPECT_GE(result.output.size(), 10u);
}
#endif

} // namespace
