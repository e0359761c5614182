// The built cblank99, run on pipes: every transition of its table, shown by
// exact output bytes and exit status; and its front end, on files.
#include "filter_case.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace std::string_literals;

namespace {

// Each row holds a name, an input, the exact output and, where a NUL byte cuts the run, nul_byte.
// Blanking goes byte for byte, so an output is as long as its input, or as the part before the NUL
// byte: "a//b", a NUL and "c" give "a" and three spaces. The rows with a NUL byte need the s
// suffix, because a plain literal turned into a std::string would end at it.
const filter_case filter_cases[] = {
    // Line comments: blanked up to the line feed, which stays.
    {"line_comment_to_the_line_feed", "a // b\nc", "a     \nc"},
    {"line_comment_without_a_final_line_feed", "x; // end", "x;       "},
    {"line_comment_keeps_cr_lf", "a//b\r\nc", "a   \r\nc"},
    {"line_comment_keeps_control_bytes_blanks_high_bytes", "//\t\x01\xe9\x7f\n", "  \t\x01  \n"},
    {"third_slash_is_in_the_comment", "///x\ny", "    \ny"},
    {"star_after_the_two_slashes_is_in_the_comment", "//*x\ny", "    \ny"},
    // Splices: a backslash at the end of the line carries the comment on.
    {"splice_continues_a_line_comment", "//a\\\nb\nc", "    \n \nc"},
    {"splice_with_cr_lf", "//a\\\r\nb\nc", "    \r\n \nc"},
    {"backslashes_before_the_line_feed_splice", "//\\\\\nb\nc", "    \n \nc"},
    {"backslash_within_the_line_splices_nothing", "//a\\b\nc", "     \nc"},
    // What a line comment holds opens nothing.
    {"apostrophe_in_a_line_comment_opens_nothing", "// don't\nint a; /* x */",
     "        \nint a;        "},
    {"double_quote_in_a_line_comment_opens_nothing", "// say \"hi\nx/*y*/", "          \nx     "},
    {"block_opening_in_a_line_comment_opens_nothing", "// see tools/*.cpp\nint a;",
     "                  \nint a;"},
    {"block_comment_inside_a_line_comment", "// a /* b */ c\nd", "              \nd"},
    {"line_comment_inside_a_block_comment", "/* a // b */c", "            c"},
    {"block_comment_keeps_the_next_line", "a/*\n b */z", "a  \n     z"},
    {"comment_between_text", "a/*b*/c", "a     c"},
    {"unclosed_block_comment", "a/*b\n//c", "a   \n   "},
    // Slashes that open nothing.
    {"lone_slash", "a/b", "a/b"},
    {"slash_space_slash", "a/ /b", "a/ /b"},
    {"held_slash_at_the_end_is_written", "a/", "a/"},
    // A quote right after "/" opens its literal.
    {"apostrophe_after_slash_opens_a_char_constant", "x/'/*'y/*z*/", "x/'/*'y     "},
    {"double_quote_after_slash_opens_a_string", "x/\"//\"y//z", "x/\"//\"y   "},
    // Literals end at an unescaped line feed; an escaped one carries them on.
    {"string_passes_with_slashes", "s = \"//x/*y*/\"; // z", "s = \"//x/*y*/\";     "},
    {"escaped_quote_in_a_string", "\"a\\\"//b\"c//d", "\"a\\\"//b\"c   "},
    {"char_constant_ends_at_a_line_feed", "'a\n/*b*/", "'a\n     "},
    {"string_ends_at_a_line_feed", "\"a\n//b", "\"a\n   "},
    {"escaped_line_feed_continues_a_string", "\"a\\\n/*b*/\"/*c*/", "\"a\\\n/*b*/\"     "},
    {"escaped_cr_lf_continues_a_string", "\"a\\\r\n/*b*/\"/*c*/", "\"a\\\r\n/*b*/\"     "},
    {"escaped_line_feed_continues_a_char_constant", "'\\\n/*'/*c*/", "'\\\n/*'     "},
    {"escaped_cr_lf_continues_a_char_constant", "'\\\r\n/*'/*c*/", "'\\\r\n/*'     "},
    {"escaped_cr_then_a_byte_stays_in_the_string", "\"\\\rx/*\"/*c*/", "\"\\\rx/*\"     "},
    {"cr_alone_ends_no_string", "\"a\rb//\"//c", "\"a\rb//\"   "},
    // The streams and the end of the run.
    {"empty_input", "", ""},
    {"nul_byte_ends_the_run", "a//b\0c"s, "a   ", nul_byte},
    {"held_slash_before_a_nul_byte_is_written", "a/\0b"s, "a/", nul_byte},
    {"high_bytes_are_ordinary", "a\xff" + high_bytes(), "a\xff" + high_bytes()},
    // Bytes on every platform: on Windows too, CR LF stays and Ctrl-Z is a byte.
    {"ctrl_z_and_cr_lf_are_bytes", "a\x1a//b\r\nc/*\x1a*/\n", "a\x1a   \r\nc  \x1a  \n"},
};

class cblank99_filter : public testing::TestWithParam<filter_case> {};

// cblank99 exits 0 after a complete run, and 1, with a line that says where,
// after a NUL byte.
TEST_P(cblank99_filter, writes_and_exits) {
  const filter_case &c = GetParam();
  const program_result result = run_program(CBLANK99_PATH, {.input = c.input});
  EXPECT_EQ(result.output, c.output);
  // The row's status is that of the read loop; the program turns a cut run into 1 and a complete
  // one into 0, so the two cannot be compared directly.
  const bool cut = c.status == nul_byte;
  EXPECT_EQ(result.status, cut ? 1 : 0);
  // No byte is skipped in counting, so the offset is the NUL byte's index in the input: 4 for
  // "a//b" followed by a NUL. The name "-" stands for standard input, as these runs name no file.
  EXPECT_EQ(result.errors, cut ? "cblank99: -: a NUL byte at offset " +
                                     std::to_string(c.input.find('\0')) +
                                     "; the rest was not read\n"
                               : "");
}

INSTANTIATE_TEST_SUITE_P(cases, cblank99_filter, testing::ValuesIn(filter_cases), case_name);

// The further views, each chosen by its option.
struct view_case {
  // Becomes part of the test's name, so it must be unique in its table and hold only letters,
  // digits and underscores, as GoogleTest requires.
  const char *name;
  // Passed as one argument, so a list of kinds is joined to its option, as in
  // --keep=code,comments.
  const char *option;
  std::string input;
  std::string output;
};

// GoogleTest finds this by the type of its argument and prints the name when a case fails; without
// it, it would dump the raw bytes of the struct.
void PrintTo(const view_case &c, std::ostream *out) {
  *out << c.name;
}

const view_case view_cases[] = {
    {"comments_only_keeps_comments_whole", "--comments-only", "a /* b */ c // d\ne",
     "  /* b */   // d\n "},
    {"comments_only_blanks_literals_and_their_quotes", "--comments-only", "s = \"/* x */\"; 'y'",
     std::string(18, ' ')},
    {"comments_only_blanks_a_slash_before_a_control_byte", "--comments-only", "a /\nb/\t",
     "   \n  \t"},
    {"comments_only_blanks_a_slash_held_at_the_end", "--comments-only", "a /", "   "},
    {"comments_only_blanks_a_quote_after_a_slash", "--comments-only", "x/'a'/*c*/", "     /*c*/"},
    // The code view keeps the quotes and every backslash between them, so
    // that each literal stays one, of its own length.
    {"code_keeps_quotes_and_backslashes", "--blank-literals", "\"a\\\"b\" 'x' '\\n' /* c */",
     "\" \\  \" ' ' '\\ '        "},
    {"code_keeps_the_line_feed_that_ends_a_literal", "--keep=code", "\"ab\ncd", "\"  \ncd"},
    {"code_keeps_a_spliced_literal_spliced", "--keep=code", "\"a\\\r\nb\"x", "\" \\\r\n \"x"},
    {"code_keeps_a_doubled_backslash", "--keep=code", "\"\\\\\" x", "\"\\\\\" x"},
    {"strings_keeps_what_stands_between_the_quotes", "--keep=strings", "s = \"a/*b*/\"; // c\n'x'",
     "     a/*b*/       \n x "},
    {"strings_blanks_a_slash_before_a_control_byte", "--keep=strings", "a /\nb/\t", "   \n  \t"},
    {"strings_blanks_a_slash_held_at_the_end", "--keep=strings", "a /", "   "},
    {"comments_and_strings_keep_all_the_prose", "--keep=comments,strings",
     "puts(\"hi\"); /* say */ x = 'y'; // why", "      hi    /* say */      y   // why"},
    {"code_and_comments_blank_only_the_literals_contents", "--keep=code,comments",
     "\"a\\\"b\" /* c */ 'x'", "\" \\  \" /* c */ ' '"},
    {"every_kind_is_the_input", "--keep=code,comments,strings", "a/ \"b\\\"\" /*c*/ // d\\\n e/",
     "a/ \"b\\\"\" /*c*/ // d\\\n e/"},
    {"kinds_in_any_order_and_twice", "--keep=strings,code,strings", "x /* y */ \"z\"",
     "x         \"z\""},
};

class cblank99_view : public testing::TestWithParam<view_case> {};

TEST_P(cblank99_view, writes_and_exits) {
  const view_case &c = GetParam();
  const program_result result = run_program(CBLANK99_PATH, {.args = {c.option}, .input = c.input});
  EXPECT_EQ(result.output, c.output);
  // No input in this table holds a NUL byte, so each run is complete: status 0 and nothing on
  // standard error.
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.errors, "");
}

INSTANTIATE_TEST_SUITE_P(cases, cblank99_view, testing::ValuesIn(view_cases),
                         [](const auto &info) { return std::string(info.param.name); });

// The front end, run in a folder that holds these files.
const std::pair<const char *, std::string> files[] = {
    {"open_comment.c", "a /* open"},
    {"held_slash.c", "x /"},
    {"star.c", "*p;\n"},
    {"code.c", "int b; // c\n"},
    {"cut.c", "a\0b/*c*/"s},
    {"-x", "y/*z*/"},
    {"kept.c", "int k; /* k */\n"},
    {"longer.c", "a file longer than its blanked input\n"},
    {"-", "a file named -\n"},
    {"utf16le.c", "\xff\xfe/\0*\0"s},
    {"utf16be.c", "\xfe\xff\0/\0*"s},
    {"high.c", "\xff/*x*/\xfe"},
    {"w/b.c", "b/*b*/\n"},
    {"w/a.c", "a/*a*/\n"},
    {"w/ab.h", "h/*h*/\n"},
    {"v/a.c", "a/*a*/\n"},
    {"v/B.c", "B/*B*/\n"},
    {"w/bb.h", "bb/*bb*/\n"},
    {"z.c", "z/*z*/\n"},
    {"\xc3\xa9.c", "\xc3\xa9/*\xc3\xa9*/\n"},
    {"\xce\xa9mega.c", "omega /* \xce\xa9 */\n"},
    {"\xe6\x97\xa5\xe6\x9c\xac.c", "nihon // \xe6\x97\xa5\xe6\x9c\xac\n"},
};

// A file name in UTF-8, as the tests write them, on every system.
std::filesystem::path path_of(const std::string &name) {
  return std::u8string(name.begin(), name.end());
}

// A name below a folder as -r gives it: its parts joined by "\\" on Windows.
std::string sep_path(std::string name) {
#ifdef _WIN32
  std::replace(name.begin(), name.end(), '/', '\\');
#endif
  return name;
}

// A path as UTF-8, its parts joined by "/" on every system.
std::string utf8_path(const std::filesystem::path &path) {
  const std::u8string text = path.generic_u8string();
  return {text.begin(), text.end()};
}
const std::string big(1 << 20, 'x'); // more than the output buffer holds

struct front_end_case {
  const char *name;
  // May hold "@/", which the test replaces by the folder's path before the run; other relative
  // names are found because the program runs inside that folder.
  std::vector<std::string> args;
  std::string input; // on standard input
  std::string output;
  // Compared whole, so a message too many fails the case just as a missing one does.
  std::string errors;
  // 0 after a complete run, 1 when a file or a write failed, 2 after a usage error. A failed input
  // does not stop the ones after it, but the status still ends up 1.
  int status;
  // Where the program's standard output goes instead of being collected. The cases that set it use
  // /dev/full and so expect an empty output.
  std::string stdout_path = {};
  // A file in the folder, and what it holds after the run (none: it is not there).
  const char *file = nullptr;
  // Looked at only when a file is named. No value means the file must not exist, while an empty
  // string would mean that it exists and is empty, so the two must not be confused.
  std::optional<std::string> file_text = {};
};

void PrintTo(const front_end_case &c, std::ostream *out) {
  *out << c.name;
}

// The end of each usage error in the table; the cases that use it expect status 2.
const std::string try_help = "; try 'cblank99 --help'\n";
// A marker and not real output: the test compares a case's output with this text and, on a match,
// checks only how the help begins. No case can therefore expect these words literally.
const std::string shows_help = "(the help)"; // an output: the help, and no file read

const front_end_case front_end_cases[] = {
    {"no_file_reads_standard_input", {}, "a/*b*/", "a     ", "", 0},
    {"comment_open_at_the_end_of_a_file_ends_with_it",
     {"open_comment.c", "code.c"},
     "",
     "a        int b;     \n",
     "",
     0},
    {"slash_held_at_the_end_of_a_file_is_written_there",
     {"held_slash.c", "star.c"},
     "",
     "x /*p;\n",
     "",
     0},
    {"dash_among_files_is_standard_input",
     {"star.c", "-", "held_slash.c"},
     "s/*t*/",
     "*p;\ns     x /",
     "",
     0},
    {"missing_file_is_named_and_the_next_read",
     {"missing.c", "code.c"},
     "",
     "int b;     \n",
     "cblank99: missing.c: No such file or directory\n",
     1},
    {"an_unknown_engine_is_a_usage_error",
     {"--engine=turbo", "code.c"},
     "",
     "",
     "cblank99: unknown engine 'turbo'; the engines are compiled and interpreter\n",
     2},
    {"an_engine_needs_a_name",
     {"code.c", "--engine"},
     "",
     "",
     "cblank99: an argument is required for '--engine'; try 'cblank99 --help'\n",
     2},
    {"each_engine_gives_the_same_bytes",
     {"--engine=interpreter", "code.c", "big.c"},
     "",
     "int b;     \n" + big,
     "",
     0},
    {"directory_is_named_and_the_next_read",
     {"code.c", ".", "star.c"},
     "",
     "int b;     \n*p;\n",
     "cblank99: .: Is a directory\n",
     1},
    {"output_that_is_a_directory",
     {"-o", "w", "code.c"},
     "",
     "",
     "cblank99: w: Is a directory\n",
     1},
    {"nul_byte_cuts_its_file_short_and_the_next_is_read",
     {"cut.c", "code.c"},
     "",
     "aint b;     \n",
     "cblank99: cut.c: a NUL byte at offset 1; the rest was not read\n",
     1},
    {"help_goes_to_standard_output", {"--help", "code.c"}, "", shows_help, "", 0},
    {"short_help_goes_to_standard_output", {"-h", "code.c"}, "", shows_help, "", 0},
    {"version_is_the_release", {"--version"}, "", "cblank99 " CBLANK_VERSION "\n", "", 0},
    {"unknown_option_reads_nothing",
     {"code.c", "--frobnicate"},
     "a",
     "",
     "cblank99: unrecognized option '--frobnicate'" + try_help,
     2},
    {"unknown_short_option", {"-x"}, "", "", "cblank99: invalid option '-x'" + try_help, 2},
    {"argument_to_an_option_that_takes_none",
     {"--version=2"},
     "",
     "",
     "cblank99: no argument is allowed for '--version=2'" + try_help,
     2},
    {"double_dash_ends_the_options", {"--", "-x"}, "", "y     ", "", 0},
    {"comments_view_over_files",
     {"--comments-only", "code.c", "open_comment.c"},
     "",
     "       // c\n  /* open",
     "",
     0},
    {"code_view_after_a_file",
     {"code.c", "--blank-literals", "-"},
     "s = \"/*\"; /* t */",
     "int b;     \ns = \"  \";        ",
     "",
     0},
    {"output_to_a_file",
     {"-o", "out.c", "code.c", "-"},
     "x/*y*/",
     "",
     "",
     0,
     {},
     "out.c",
     "int b;     \nx     "},
    {"output_emptied_first",
     {"--output=longer.c", "star.c"},
     "",
     "",
     "",
     0,
     {},
     "longer.c",
     "*p;\n"},
    {"output_keeps_cr_lf_and_ctrl_z",
     {"--output", "bytes.c"},
     "a\r\n//b\r\n\x1a/*c*/",
     "",
     "",
     0,
     {},
     "bytes.c",
     "a\r\n   \r\n\x1a     "},
    {"output_not_made_after_a_usage_error",
     {"-o", "late.c", "--frobnicate"},
     "",
     "",
     "cblank99: unrecognized option '--frobnicate'" + try_help,
     2,
     {},
     "late.c",
     std::nullopt},
    {"output_that_is_an_input_is_left_alone",
     {"-o", "kept.c", "star.c", "kept.c"},
     "",
     "",
     "cblank99: kept.c: is also the output; nothing was written\n",
     1,
     {},
     "kept.c",
     "int k; /* k */\n"},
    {"output_that_cannot_be_made",
     {"-o", "no/such/out.c", "code.c"},
     "",
     "",
     "cblank99: no/such/out.c: No such file or directory\n",
     1},
    {"output_without_its_name",
     {"code.c", "-o"},
     "",
     "",
     "cblank99: an argument is required for '-o'" + try_help,
     2},
    {"long_output_without_its_name",
     {"--output"},
     "",
     "",
     "cblank99: an argument is required for '--output'" + try_help,
     2},
    {"same_view_named_twice",
     {"--blank-literals", "--keep=code", "--blank-literals", "code.c"},
     "",
     "int b;     \n",
     "",
     0},
    {"keep_without_its_list",
     {"code.c", "--keep"},
     "",
     "",
     "cblank99: an argument is required for '--keep'" + try_help,
     2},
    {"keep_with_an_empty_list",
     {"--keep=", "code.c"},
     "",
     "",
     "cblank99: no kind of text named in '--keep='" + try_help,
     2},
    {"keep_with_an_unknown_kind",
     {"--keep=code,prose", "code.c"},
     "",
     "",
     "cblank99: unknown kind of text 'prose' in '--keep=code,prose'" + try_help,
     2},
    {"keep_with_an_empty_word",
     {"--keep=code,,strings"},
     "",
     "",
     "cblank99: unknown kind of text '' in '--keep=code,,strings'" + try_help,
     2},
    {"keep_with_a_trailing_comma",
     {"--keep=code,"},
     "",
     "",
     "cblank99: unknown kind of text '' in '--keep=code,'" + try_help,
     2},
    {"keep_and_an_older_option_naming_another_view",
     {"--keep=comments", "--blank-literals"},
     "",
     "",
     "cblank99: --keep=comments and --blank-literals cannot be given together" + try_help,
     2},
    {"output_spelled_another_way_is_left_alone",
     {"-o", "kept.c", "./kept.c"},
     "",
     "",
     "cblank99: ./kept.c: is also the output; nothing was written\n",
     1,
     {},
     "kept.c",
     "int k; /* k */\n"},
    {"output_by_its_absolute_path_is_left_alone",
     {"-o", "@/kept.c", "star.c", "kept.c"},
     "",
     "",
     "cblank99: kept.c: is also the output; nothing was written\n",
     1,
     {},
     "kept.c",
     "int k; /* k */\n"},
    {"output_through_a_hard_link_is_left_alone",
     {"-o", "kept.c", "star.c", "kept_link.c"},
     "",
     "",
     "cblank99: kept_link.c: is also the output; nothing was written\n",
     1,
     {},
     "kept.c",
     "int k; /* k */\n"},
    {"output_first_among_the_files_is_left_alone",
     {"-o", "kept.c", "kept.c", "star.c"},
     "",
     "",
     "cblank99: kept.c: is also the output; nothing was written\n",
     1,
     {},
     "kept.c",
     "int k; /* k */\n"},
    // "-" reads standard input, whatever file of that name there is.
    {"output_to_a_file_named_dash", {"-o", "-", "-"}, "x/*y*/", "", "", 0, {}, "-", "x     "},
    {"nul_byte_offset_counts_from_its_own_file",
     {"code.c", "cut.c"},
     "",
     "int b;     \na",
     "cblank99: cut.c: a NUL byte at offset 1; the rest was not read\n",
     1},
    {"utf16_is_named_and_the_next_file_read",
     {"utf16le.c", "code.c", "utf16be.c"},
     "",
     "int b;     \n",
     "cblank99: utf16le.c: UTF-16 text, which is not read; save it as UTF-8\n"
     "cblank99: utf16be.c: UTF-16 text, which is not read; save it as UTF-8\n",
     1},
    {"utf16_on_standard_input",
     {},
     "\xff\xfe/\0*\0"s,
     "",
     "cblank99: -: UTF-16 text, which is not read; save it as UTF-8\n",
     1},
    {"high_bytes_that_begin_no_mark_are_text", {"high.c"}, "", "\xff     \xfe", "", 0},
    {"high_byte_then_nul_offset",
     {},
     "\xff\0x"s,
     "\xff",
     "cblank99: -: a NUL byte at offset 1; the rest was not read\n",
     1},
    {"high_byte_first_in_the_comments_view", {"--keep=comments", "high.c"}, "", " /*x*/ ", "", 0},
    {"names_outside_the_ansi_code_page",
     {"\xce\xa9mega.c", "\xe6\x97\xa5\xe6\x9c\xac.c"},
     "",
     "omega         \nnihon          \n",
     "",
     0},
    {"output_named_outside_the_ansi_code_page",
     {"-o", "\xce\xa9out.c", "star.c"},
     "",
     "",
     "",
     0,
     {},
     "\xce\xa9out.c",
     "*p;\n"},
    {"help_given_an_argument",
     {"--help=x"},
     "",
     "",
     "cblank99: no argument is allowed for '--help=x'" + try_help,
     2},
    // A line too long for the message buffer is cut, and still ends its line.
    {"overlong_message_is_cut_to_a_line",
     {std::string(5000, 'n')},
     "",
     "",
     "cblank99: " + std::string(4084, 'n') + "\n",
     1},
    {"short_options_run_together", {"-xy"}, "", "", "cblank99: invalid option '-x'" + try_help, 2},
#ifdef _WIN32
    // Windows programs expand their own wildcards, and take "/?" for help.
    {"wildcard_matches_in_order_of_their_names", {"w\\*.c"}, "", "a     \nb     \n", "", 0},
    {"wildcard_with_a_question_mark", {"w/?.?", "w/a?.h"}, "", "a     \nb     \nh     \n", "", 0},
    {"wildcard_question_mark_needs_a_character",
     {"w/a.c?"},
     "",
     "",
     "cblank99: w/a.c?: no file matches\n",
     1},
    {"wildcard_star_starts_again_after_a_partial_match",
     {"w/*b.h"},
     "",
     "h     \nbb      \n",
     "",
     0},
    {"wildcard_matches_no_folder", {"w/d*"}, "", "", "cblank99: w/d*: no file matches\n", 1},
    // In the order dir /on lists them, whatever order the folder lists.
    {"wildcard_matches_sorted_in_either_case", {"v/*.c"}, "", "a     \nB     \n", "", 0},
    {"names_before_a_wildcard_are_read_first",
     {"z.c", "v/*.c"},
     "",
     "z     \na     \nB     \n",
     "",
     0},
    {"wildcard_letters_match_in_either_case", {"w/A?.H"}, "", "h     \n", "", 0},
    {"wildcard_letters_beyond_ascii_match_in_either_case",
     {"\xc3\x89*.c", "\xcf\x89*.c"}, // \u00c9 and \u03c9
     "",
     "\xc3\xa9      \nomega         \n",
     "",
     0},
    {"wildcard_that_matches_nothing_is_named",
     {"nomatch*.c", "star.c"},
     "",
     "*p;\n",
     "cblank99: nomatch*.c: no file matches\n",
     1},
    {"output_among_the_matches_is_left_alone",
     {"-o", "w/b.c", "w/*.c"},
     "",
     "",
     "cblank99: w/b.c: is also the output; nothing was written\n",
     1,
     {},
     "w/b.c",
     "b/*b*/\n"},
    {"slash_question_mark_shows_the_help", {"/?"}, "", shows_help, "", 0},
    {"dash_question_mark_shows_the_help", {"-?"}, "", shows_help, "", 0},
    {"slash_question_mark_after_a_file_shows_the_help", {"code.c", "/?"}, "", shows_help, "", 0},
    // After "--", "-?" is a name, and its "?" a wildcard.
    {"dash_question_mark_after_double_dash_is_a_name", {"--", "-?"}, "", "y     ", "", 0},
#else
    // The shell expands wildcards here; a name that holds one is a name.
    {"wildcard_is_a_name", {"w/*.c"}, "", "", "cblank99: w/*.c: No such file or directory\n", 1},
    {"slash_question_mark_is_a_name",
     {"/?"},
     "",
     "",
     "cblank99: /?: No such file or directory\n",
     1},
#endif
    {"two_views_at_once",
     {"--blank-literals", "--comments-only", "code.c"},
     "",
     "",
     "cblank99: --blank-literals and --comments-only cannot be given together" + try_help,
     2},
#ifndef _WIN32 // which has no full device
    {"version_to_a_full_device_is_reported",
     {"--version"},
     "",
     "",
     "cblank99: write error: No space left on device\n",
     1,
     "/dev/full"},
    {"full_device_is_reported_once",
     {"big.c", "code.c", "big.c"},
     "",
     "",
     "cblank99: write error: No space left on device\n",
     1,
     "/dev/full"},
#endif
};

// The cases share one folder, made before the first of them and removed after the last, so a file
// that one case writes is still there for later cases in the same process. A new case that writes
// should use a name of its own, unless overwriting is what it tests.
class cblank99_front_end : public testing::TestWithParam<front_end_case> {
protected:
  static void SetUpTestSuite() {
    std::random_device random;
    folder = new std::filesystem::path;
    // create_directory returns false when the folder already exists, so the loop draws another
    // number until it has made a new one. Test processes running side by side thus never share a
    // folder; an error other than an existing folder throws.
    do *folder = testing::TempDir() + "cblank99_front_end." + std::to_string(random());
    while (!std::filesystem::create_directory(*folder));
    // Made before the files, because an ofstream creates no missing folder and would write nothing
    // for names such as w/b.c.
    std::filesystem::create_directory(*folder / "w");
    std::filesystem::create_directory(*folder / "v");
    std::filesystem::create_directory(*folder / "w" / "dir.c"); // a folder, matched by w/*.c
    // Opened as binary, or Windows would write each line feed as CR LF and change the bytes the
    // cases expect. Each stream is a temporary that closes at the end of its statement, so the
    // contents are on file before a program runs.
    for (const auto &[name, text] : files)
      std::ofstream(*folder / path_of(name), std::ios::binary) << text;
    std::ofstream(*folder / "big.c", std::ios::binary) << big;
    // Needs kept.c to exist already. Both names then lead to one file, which a comparison of names
    // cannot show: the case that reads kept_link.c and writes kept.c must still be refused.
    std::filesystem::create_hard_link(*folder / "kept.c", *folder / "kept_link.c");
  }
  static void TearDownTestSuite() {
    std::filesystem::remove_all(*folder);
    delete folder;
  }
  // Static because the suite's hooks are, and owned by them: set in SetUpTestSuite, deleted in
  // TearDownTestSuite, and valid only between the two.
  static std::filesystem::path *folder;
};

std::filesystem::path *cblank99_front_end::folder = nullptr;

// "@/" in a case stands for the folder's own path.
std::string in_folder(std::string text, const std::filesystem::path &folder) {
  // Replaces one "@/" at a time and searches again from the start until none is left: with the
  // folder /tmp/f, "@/kept.c" becomes "/tmp/f/kept.c". Text without the mark comes back as it was.
  for (std::size_t at; (at = text.find("@/")) != std::string::npos;)
    text.replace(at, 2, folder.string() + "/");
  return text;
}

TEST_P(cblank99_front_end, writes_reports_and_exits) {
  const front_end_case &c = GetParam();
  std::vector<std::string> args;
  for (const std::string &arg : c.args) args.push_back(in_folder(arg, *folder));
  const program_result result = run_program(
      CBLANK99_PATH,
      {.args = args, .cwd = folder->string(), .input = c.input, .stdout_path = c.stdout_path});
  // The full text of the help is not pinned down, only its first line, so options can be added to
  // it without a change here.
  if (c.output == shows_help) {
    EXPECT_TRUE(result.output.starts_with("Usage: cblank99 [OPTION]... [FILE]...\n"))
        << result.output;
    // "int b;" is how code.c begins once blanked. Its absence shows that the code.c named beside
    // the help option was not read.
    EXPECT_EQ(result.output.find("int b;"), std::string::npos) << "a file was read";
  } else
    EXPECT_EQ(result.output, c.output);
  // The folder is put into the expected messages too, so a message may name a file by its absolute
  // path.
  EXPECT_EQ(result.errors, in_folder(c.errors, *folder));
  EXPECT_EQ(result.status, c.status);
  if (c.file == nullptr) return;
  const std::filesystem::path file = *folder / path_of(c.file);
  // With a file named but no text, the case is about a file that must not have been made, as after
  // a usage error; there is nothing to read, so the test ends here.
  if (!c.file_text) {
    EXPECT_FALSE(std::filesystem::exists(file)) << c.file << " was made";
    return;
  }
  std::ostringstream text;
  // Read as binary, so that on Windows too CR LF and Ctrl-Z arrive as they were written. A file
  // that cannot be opened gives an empty text, which no case expects, so it fails the comparison
  // below.
  text << std::ifstream(file, std::ios::binary).rdbuf();
  EXPECT_EQ(text.str(), *c.file_text) << "in " << c.file;
}

INSTANTIATE_TEST_SUITE_P(cases, cblank99_front_end, testing::ValuesIn(front_end_cases),
                         [](const auto &info) { return std::string(info.param.name); });

// The compiled engine reads 64 KiB at a time: what stands across a block's
// end, a NUL byte at its first byte or its last, a lone FF first, a pipe
// that gives a few bytes at a time, are read as the interpreter reads them.
TEST(cblank99_blocks, what_stands_across_a_block_end_is_read_as_one_text) {
  constexpr std::size_t block = 1 << 16;
  const auto at_end = [&](std::size_t at, const std::string &what) {
    return std::string(at, 'a') + what + "b\n";
  };
  const struct {
    std::string input, output, errors;
    int status;
    std::vector<std::size_t> breaks;
  } cases[] = {
      {at_end(block - 1, "/*c*/"), at_end(block - 1, "     "), "", 0, {}},
      {at_end(block - 2, "/*c*/"), at_end(block - 2, "     "), "", 0, {}},
      {at_end(block, "/*c*/"), at_end(block, "     "), "", 0, {}},
      {at_end(block - 1, "//c\n"), at_end(block - 1, "   \n"), "", 0, {}},
      {std::string(block, 'a') + '\0' + "b",
       std::string(block, 'a'),
       "cblank99: -: a NUL byte at offset 65536; the rest was not read\n",
       1,
       {}},
      {std::string(block - 1, 'a') + std::string("/\0b", 3),
       std::string(block - 1, 'a') + "/",
       "cblank99: -: a NUL byte at offset 65536; the rest was not read\n",
       1,
       {}},
      {"\xff/*x*/y", "\xff     y", "", 0, {}},
      {std::string("\xfe/\0", 3),
       "\xfe/",
       "cblank99: -: a NUL byte at offset 2; the rest was not read\n",
       1,
       {}},
      {"a/*b*/ c/", "a      c/", "", 0, {1, 2, 3, 8}},
  };
  for (const auto &c : cases) {
    const program_result run =
        run_program(CBLANK99_PATH, {.input = c.input, .input_breaks = c.breaks});
    EXPECT_EQ(run.output, c.output) << c.input.size() << " bytes";
    EXPECT_EQ(run.errors, c.errors) << c.input.size() << " bytes";
    EXPECT_EQ(run.status, c.status) << c.input.size() << " bytes";
  }
}

// --verbose names each input's language and the engine that reads it: the
// compiled form unless --engine chose the interpreter; the last --engine
// holds. Both engines write the same bytes.
TEST_F(cblank99_front_end, verbose_names_the_language_and_the_engine_that_ran) {
  const char *const suite_engine = std::getenv("CBLANK_TEST_ENGINE");
  const std::string by_default =
      suite_engine != nullptr && std::string(suite_engine) == "interpreter" ? "interpreter"
                                                                            : "compiled form";
  const struct {
    std::vector<std::string> args;
    std::string errors;
  } cases[] = {
      {{"-v", "code.c"}, "cblank99: code.c: read as c, by the " + by_default + "\n"},
      {{"--verbose", "--engine=interpreter", "code.c", "-"},
       "cblank99: code.c: read as c, by the interpreter\ncblank99: -: read as c, by the "
       "interpreter\n"},
      {{"--engine=interpreter", "--engine=compiled", "-v", "-lPY", "code.c"},
       "cblank99: code.c: read as python, by the compiled form\n"},
      {{"code.c"}, ""}, // without --verbose, nothing said
  };
  for (const auto &c : cases) {
    const program_result run =
        run_program(CBLANK99_PATH, {.args = c.args, .cwd = folder->string(), .input = "a/*b*/"});
    EXPECT_EQ(run.errors, c.errors) << c.args[0];
    EXPECT_EQ(run.status, 0) << c.args[0];
  }
}

#ifndef _WIN32
// Two names of one file number on two devices: the same-file check of -o
// must ask for both. /proc and /sys are the roots of two file systems, each
// file number 1 on Linux; -o to a folder then fails to open it.
TEST(cblank99_output, same_file_number_on_another_device_is_another_file) {
  struct stat proc {};
  struct stat sys {};
  if (stat("/proc", &proc) != 0 || stat("/sys", &sys) != 0 || proc.st_ino != sys.st_ino ||
      proc.st_dev == sys.st_dev)
    GTEST_SKIP() << "no two files here share a file number across devices";
  const program_result result = run_program(CBLANK99_PATH, {.args = {"-o", "/sys", "/proc"}});
  EXPECT_EQ(result.errors, "cblank99: /sys: Is a directory\n");
  EXPECT_EQ(result.status, 1);
}

// The programs as they run natively: an emulator opens files, and makes
// system calls, of its own.
#ifndef CBLANK_EMULATED
// Each input file is closed once read: more files than the process may have
// open at once are all read.
TEST(cblank99_files, more_than_may_be_open_at_once_are_read) {
  // Names of this run's own: the suites run on each engine at once.
  const std::string unique = std::to_string(std::random_device()());
  const std::filesystem::path folder = testing::TempDir();
  const std::filesystem::path file = folder / ("cblank99_open_files" + unique + ".c");
  std::ofstream(file, std::ios::binary) << "a/*b*/\n";
  std::vector<std::string> args = {"-c", "ulimit -n 12 && exec \"$0\" \"$@\"", CBLANK99_PATH};
  std::string expected;
  for (int i = 0; i < 24; ++i) {
    args.push_back(file.string());
    expected += "a     \n";
  }
  const program_result result = run_program("/bin/sh", {.args = args});
  std::filesystem::remove(file);
  EXPECT_EQ(result.errors, "");
  EXPECT_EQ(result.output, expected);
  EXPECT_EQ(result.status, 0);
}

// After a failed write the program ends at once, with nothing more written:
// here the last byte of a step that wrote two lies buffered after the failed
// one, and an exit that flushed it would write again after the report.
// A failed write is tried once: not again before the report, nor after it.
TEST(cblank99_files, nothing_is_written_after_the_report) {
  if (std::system("strace -V > /dev/null 2>&1") != 0) GTEST_SKIP() << "needs strace";
  const std::string unique = std::to_string(std::random_device()());
  const std::filesystem::path folder = testing::TempDir();
  const std::filesystem::path input = folder / ("cblank99_full" + unique + ".c"),
                              log = folder / ("cblank99_full" + unique + ".log");
  std::ofstream(input, std::ios::binary) << std::string(1 << 16, 'x') + "/a";
  const program_result result = run_program(
      "/bin/sh",
      {.args = {"-c", "exec strace -qq -e trace=write -o \"$1\" \"$0\" \"$2\" > /dev/full",
                CBLANK99_PATH, log.string(), input.string()}});
  std::ostringstream calls;
  calls << std::ifstream(log).rdbuf();
  std::filesystem::remove(input);
  std::filesystem::remove(log);
  EXPECT_EQ(result.errors, "cblank99: write error: No space left on device\n");
  EXPECT_EQ(result.status, 1);
  const std::string trace = calls.str();
  const std::size_t report = trace.find("write(2, ");
  ASSERT_NE(report, std::string::npos) << trace;
  EXPECT_EQ(trace.find("write(1, ", report), std::string::npos) << trace;
  const std::size_t failed = trace.find("write(1, ");
  ASSERT_LT(failed, report) << trace;
  EXPECT_EQ(trace.find("write(1, ", failed + 1), std::string::npos) << "tried again: " << trace;
}
#endif

// "-" twice at a terminal: an end of the input there, a Ctrl-D at the start
// of a line, ends that read alone, and the second "-" reads on, as cat does.
TEST(cblank99_terminal, second_dash_reads_on_after_an_end) {
  const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(terminal, 0);
  ASSERT_EQ(grantpt(terminal), 0);
  ASSERT_EQ(unlockpt(terminal), 0);
  // Opened here, so that what is typed waits for the child.
  const int input = open(ptsname(terminal), O_RDWR | O_NOCTTY);
  ASSERT_GE(input, 0);
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  const std::vector<std::string> args = arguments_of(CBLANK99_PATH, {.args = {"-", "-"}});
  std::vector<char *> argv{const_cast<char *>(CBLANK99_PATH)};
  for (const std::string &arg : args) argv.push_back(const_cast<char *>(arg.c_str()));
  argv.push_back(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    dup2(input, 0);
    dup2(out[1], 1);
    close(out[0]);
    execv(CBLANK99_PATH, argv.data());
    _exit(127);
  }
  close(out[1]);
  close(input);
  const std::string typed = "a/*b*/\n\x04"
                            "c/*d*/\n\x04";
  ASSERT_EQ(write(terminal, typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
  std::string output;
  pollfd ready = {out[0], POLLIN, 0};
  for (char buffer[256]; poll(&ready, 1, 30000) > 0;) {
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    output.append(buffer, static_cast<std::size_t>(n));
  }
  kill(child, SIGKILL); // should it wait still at the terminal
  int status = 0;
  waitpid(child, &status, 0);
  close(out[0]);
  close(terminal);
  EXPECT_EQ(output, "a     \nc     \n");
}
#endif

#ifdef _WIN32
std::wstring wide(const std::string &text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end())).wstring();
}

// Each program names itself, its purpose and its version, as Windows shows
// them in a file's properties.
TEST(windows_programs, carry_their_version) {
  for (const std::string program : {CBLANK_PATH, CBLANK99_PATH}) {
    const std::wstring path = wide(program);
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &handle);
    // A size of 0 means that the program has no version resource. ASSERT leaves the test here, so
    // the calls below never work on an empty buffer.
    ASSERT_GT(size, 0u) << program << " has no version resource";
    std::vector<char> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, info.data()));
    // VerQueryValueW gives a pointer into info and not a copy, so the text is copied into a
    // wstring before it is returned. A value that is not there comes back empty and fails its
    // expectation.
    const auto value = [&](const wchar_t *name) {
      wchar_t *text = nullptr;
      UINT length = 0;
      // A string is looked up by its table, named by language 0409, U.S. English, and code page
      // 04B0, Unicode; strings filed under another table would not be found.
      const std::wstring key = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
      if (!VerQueryValueW(info.data(), key.c_str(), reinterpret_cast<void **>(&text), &length))
        return std::wstring();
      // The length counts the closing null character, which must go for the comparisons to hold:
      // "cblank" is reported as 7 and copied as 6. The test for 0 keeps the unsigned subtraction
      // from wrapping round.
      return std::wstring(text, length > 0 ? length - 1 : 0);
    };
    EXPECT_EQ(value(L"ProductName"), L"cblank") << program;
    EXPECT_EQ(value(L"ProductVersion"), wide(CBLANK_VERSION)) << program;
    EXPECT_EQ(value(L"FileVersion"), wide(CBLANK_VERSION)) << program;
    EXPECT_TRUE(value(L"FileDescription").find(L"blank the comments of C source") !=
                std::wstring::npos)
        << program;
    EXPECT_EQ(value(L"LegalCopyright"), L"Copyright (c) 2026 the cblank authors") << program;
  }
}

// Each program's manifest lets it open paths past 260 characters, where
// Windows 10 and later allow them.
TEST(windows_programs, are_long_path_aware) {
  for (const std::string program : {CBLANK_PATH, CBLANK99_PATH}) {
    // Loaded as data only, so that its resources can be read without running any of the program's
    // code.
    const HMODULE module = LoadLibraryExW(
        wide(program).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module, nullptr) << program;
    // Resource type 24 is a manifest, and number 1 is the one Windows uses for a program when it
    // starts a process.
    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    std::string manifest;
    if (found != nullptr) {
      const auto *text = static_cast<const char *>(LockResource(LoadResource(module, found)));
      // The resource is not closed by a null character, so its size must be given. The copy is
      // needed because the pointer leads into the module, which FreeLibrary unmaps before the text
      // is searched.
      manifest.assign(text, SizeofResource(module, found));
    }
    FreeLibrary(module);
    // If no manifest was found, the text is still empty and the search fails here, so a missing
    // manifest is reported in the same way as one without the setting.
    EXPECT_NE(manifest.find("<longPathAware "
                            "xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">true<"
                            "/longPathAware>"),
              std::string::npos)
        << program << "'s manifest: " << manifest;
  }
}
#endif

} // namespace

// -r and -d: a tree of every language, nested folders, names with spaces and
// beyond ASCII, a file of no language, a NUL byte, UTF-16 text, version
// control's folder and a link to a folder. Each file's result is cblank99's
// on that file alone; standard output holds them in the order find | sort
// gives, whatever the threads; a failed file leaves nothing; and no input is
// ever written over.
class cblank99_trees : public testing::Test {
protected:
  std::filesystem::path folder;

  void SetUp() override {
    folder = testing::TempDir() + "cblank99_trees." + std::to_string(std::random_device()());
    const std::filesystem::path src = folder / "src";
    for (const char *sub : {"deep/er", "a b", "caf\xc3\xa9", ".git", ".hidden"})
      std::filesystem::create_directories(src / path_of(sub));
    const struct {
      const char *name, *text;
    } files[] = {
        {"main.c", "int a; /* c */ // d\n"},
        {"deep/er/m.go", "s := `/* raw */` // c\n"},
        {"deep/er/s.css", "a{b:url(//x)} /* c */\n"},
        {"deep/j.json5", "{a: 'x', // c\n}\n"},
        {"deep/p.proto", "message M {} // c\n"},
        {"a b/x y.py", "x = 1  # c /* d */\n"},
        {"a b/tool", "#!/usr/bin/env python3\ns += x // 2  # half\n"},
        {"a b/run", "#!/usr/bin/perl\nprint /* x */\n"},
        {"caf\xc3\xa9/\xc3\xa9.ts", "const r = 10 / 2; // half\n"},
        {"notes.txt", "no language /* x */\n"},
        {".git/config.c", "/* not read */\n"},
        {".hidden/h.js", "x = /[/*]/; // c\n"},
        {"wide.c", "\xff\xfe/\0*\0"},
    };
    for (const auto &f : files) std::ofstream(src / path_of(f.name), std::ios::binary) << f.text;
    // Not "nul.c", which Windows takes for its null device.
    std::ofstream(src / "cut.c", std::ios::binary) << std::string("a /* b */\0c", 11);
#ifndef _WIN32
    std::filesystem::create_directory_symlink("..", src / "deep" / "up");
#endif
  }
  void TearDown() override {
    std::filesystem::remove_all(folder);
  }

  program_result run(std::vector<std::string> args) const {
    return run_program(CBLANK99_PATH, {.args = std::move(args), .cwd = folder.string()});
  }
};

// The files that -r reads below src, in the order find | sort gives, and
// those it must fail on.
const char *const tree_read[] = {
    "src/.hidden/h.js", "src/a b/tool",      "src/a b/x y.py",   "src/caf\xc3\xa9/\xc3\xa9.ts",
    "src/deep/er/m.go", "src/deep/er/s.css", "src/deep/j.json5", "src/deep/p.proto",
    "src/main.c",
};

TEST_F(cblank99_trees, each_file_is_blanked_as_alone_and_failures_leave_nothing) {
  for (const char *keep : {"--keep=code,strings", "--keep=comments"}) {
    std::filesystem::remove_all(folder / "out");
    const program_result tree = run({"-r", "-d", "out", "-j", "4", keep, "src"});
    EXPECT_EQ(tree.status, 1) << tree.errors;
    EXPECT_EQ(tree.output, "");
    EXPECT_NE(tree.errors.find("cblank99: " + std::string(sep_path("src/cut.c")) +
                               ": a NUL byte at offset 9; the rest was not read\n"),
              std::string::npos)
        << tree.errors;
    EXPECT_NE(tree.errors.find("cblank99: " + sep_path("src/wide.c") + ": UTF-16 text"),
              std::string::npos)
        << tree.errors;
    std::vector<std::string> made;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(folder / "out"))
      if (entry.is_regular_file())
        made.push_back(utf8_path(std::filesystem::relative(entry.path(), folder / "out")));
    std::sort(made.begin(), made.end());
    const std::vector<std::string> expected(std::begin(tree_read), std::end(tree_read));
    EXPECT_EQ(made, expected) << "the files written below out";
    for (const char *name : tree_read) {
      const program_result alone = run({keep, name});
      std::ostringstream text;
      text << std::ifstream(folder / "out" / path_of(name), std::ios::binary).rdbuf();
      EXPECT_EQ(text.str(), alone.output) << name << ", " << keep;
    }
  }
}

TEST_F(cblank99_trees, standard_output_keeps_the_order_of_find_and_sort) {
  std::string expected;
  for (const char *name : tree_read) expected += run({name}).output;
  for (const char *jobs : {"-j1", "-j8", "-j8", "-j8", "-j3"}) {
    const program_result tree = run({"-r", jobs, "src"});
    EXPECT_EQ(tree.output, expected) << jobs;
    EXPECT_EQ(tree.status, 1) << jobs;
  }
  // With -l every file is taken, as the language named.
  const program_result named = run({"-r", "-l", "c", "src/a b"});
  EXPECT_EQ(named.output, run({"-l", "c", "src/a b/run"}).output +
                              run({"-l", "c", "src/a b/tool"}).output +
                              run({"-l", "c", "src/a b/x y.py"}).output);
  EXPECT_EQ(named.status, 0) << named.errors;
}

TEST_F(cblank99_trees, no_input_is_written_over_and_the_output_folder_is_not_read) {
  const std::string before = run({"-l", "c", "--keep=code,comments,strings", "src/main.c"}).output;
  // The output folder inside the tree being read: it is not walked.
  const program_result inside = run({"-r", "-d", "src/out", "src"});
  EXPECT_FALSE(std::filesystem::exists(folder / "src" / "out" / "src" / "out")) << inside.errors;
  EXPECT_TRUE(std::filesystem::exists(folder / "src" / "out" / "src" / "main.c")) << inside.errors;
  std::filesystem::remove_all(folder / "src" / "out");
  // The output folder where the inputs stand: each is refused, none written.
  const program_result over = run({"-r", "-d", ".", "src"});
  EXPECT_EQ(over.status, 1);
  EXPECT_NE(over.errors.find("cblank99: " + sep_path("src/main.c") +
                             ": is also its output; nothing was written\n"),
            std::string::npos)
      << over.errors;
  EXPECT_EQ(run({"-l", "c", "--keep=code,comments,strings", "src/main.c"}).output, before);
  for (const auto &entry : std::filesystem::recursive_directory_iterator(folder))
    EXPECT_EQ(utf8_path(entry.path().filename()).find(".cblank99-"), std::string::npos)
        << "a partial result left: " << utf8_path(entry.path());
}

TEST_F(cblank99_trees, verbose_names_what_is_skipped_and_a_folder_needs_r) {
  const program_result tree = run({"-r", "-v", "-j2", "src/a b", "src/deep"});
#ifndef _WIN32 // where a name below a folder is joined by "\\"
  EXPECT_NE(tree.errors.find("cblank99: src/a b/run: skipped, of no language it reads\n"),
            std::string::npos)
      << tree.errors;
  EXPECT_NE(tree.errors.find("cblank99: src/a b/tool: read as python, by the "), std::string::npos)
      << tree.errors;
  EXPECT_NE(tree.errors.find("cblank99: src/deep/up: a link to a folder, not followed\n"),
            std::string::npos)
      << tree.errors;
#endif
  EXPECT_NE(tree.errors.find("files blanked, 1 skipped, 0 failed\n"), std::string::npos)
      << tree.errors;
  EXPECT_EQ(tree.status, 0);
  const program_result no_r = run({"-d", "out", "src/deep"});
  EXPECT_EQ(no_r.errors, "cblank99: src/deep: Is a directory\n");
  EXPECT_EQ(no_r.status, 1);
  for (const std::vector<std::string> &args :
       {std::vector<std::string>{"-j0", "src"}, {"-jx", "src"}, {"-d", "o", "-o", "p", "src"}}) {
    const program_result bad = run(args);
    EXPECT_EQ(bad.status, 2) << args[0] << ": " << bad.errors;
    EXPECT_EQ(bad.output, "") << args[0];
  }
}
