// The built cblank99, run on pipes: every transition of its table, shown by
// exact output bytes and exit status; and its front end, on files.
#include "filter_case.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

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
  const bool cut = c.status == nul_byte;
  EXPECT_EQ(result.status, cut ? 1 : 0);
  EXPECT_EQ(result.errors, cut ? "cblank99: -: a NUL byte at offset " +
                                     std::to_string(c.input.find('\0')) +
                                     "; the rest was not read\n"
                               : "");
}

INSTANTIATE_TEST_SUITE_P(cases, cblank99_filter, testing::ValuesIn(filter_cases), case_name);

// The further views, each chosen by its option.
struct view_case {
  const char *name;
  const char *option;
  std::string input;
  std::string output;
};

void PrintTo(const view_case &c, std::ostream *out) {
  *out << c.name;
}

const view_case view_cases[] = {
    {"comments_only_keeps_comments_whole", "--comments-only", "a /* b */ c // d\ne",
     "  /* b */   // d\n "},
    {"comments_only_blanks_literals_and_their_quotes", "--comments-only", "s = \"/* x */\"; 'y'",
     std::string(18, ' ')},
    {"comments_only_writes_a_slash_before_a_control_byte", "--comments-only", "a /\nb/\t",
     "  /\n /\t"},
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
    {"strings_writes_a_slash_before_a_control_byte", "--keep=strings", "a /\nb/\t", "  /\n /\t"},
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
};
const std::string big(1 << 20, 'x'); // more than the output buffer holds

struct front_end_case {
  const char *name;
  std::vector<std::string> args;
  std::string input; // on standard input
  std::string output;
  std::string errors;
  int status;
  std::string stdout_path = {};
  // A file in the folder, and what it holds after the run (none: it is not there).
  const char *file = nullptr;
  std::optional<std::string> file_text = {};
};

void PrintTo(const front_end_case &c, std::ostream *out) {
  *out << c.name;
}

const std::string try_help = "; try 'cblank99 --help'\n";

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
    {"directory_is_named_and_the_next_read",
     {"code.c", ".", "star.c"},
     "",
     "int b;     \n*p;\n",
#ifdef _WIN32
     "cblank99: .: Permission denied\n", // as the C runtime has it
#else
     "cblank99: .: Is a directory\n",
#endif
     1},
    {"nul_byte_cuts_its_file_short_and_the_next_is_read",
     {"cut.c", "code.c"},
     "",
     "aint b;     \n",
     "cblank99: cut.c: a NUL byte at offset 1; the rest was not read\n",
     1},
    {"help_goes_to_standard_output", {"--help", "code.c"}, "", "", "", 0},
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
    {"keep_and_an_older_option_naming_another_view",
     {"--keep=comments", "--blank-literals"},
     "",
     "",
     "cblank99: --keep=comments and --blank-literals cannot be given together" + try_help,
     2},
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

class cblank99_front_end : public testing::TestWithParam<front_end_case> {
protected:
  static void SetUpTestSuite() {
    std::random_device random;
    folder = new std::filesystem::path;
    do *folder = testing::TempDir() + "cblank99_front_end." + std::to_string(random());
    while (!std::filesystem::create_directory(*folder));
    for (const auto &[name, text] : files) std::ofstream(*folder / name, std::ios::binary) << text;
    std::ofstream(*folder / "big.c", std::ios::binary) << big;
  }
  static void TearDownTestSuite() {
    std::filesystem::remove_all(*folder);
    delete folder;
  }
  static std::filesystem::path *folder;
};

std::filesystem::path *cblank99_front_end::folder = nullptr;

TEST_P(cblank99_front_end, writes_reports_and_exits) {
  const front_end_case &c = GetParam();
  const program_result result = run_program(
      CBLANK99_PATH,
      {.args = c.args, .cwd = folder->string(), .input = c.input, .stdout_path = c.stdout_path});
  if (c.args.size() > 0 && c.args[0] == "--help") {
    EXPECT_TRUE(result.output.starts_with("Usage: cblank99 [OPTION]... [FILE]...\n"))
        << result.output;
    EXPECT_EQ(result.output.find("int b;"), std::string::npos) << "a file was read";
  } else
    EXPECT_EQ(result.output, c.output);
  EXPECT_EQ(result.errors, c.errors);
  EXPECT_EQ(result.status, c.status);
  if (c.file == nullptr) return;
  const std::filesystem::path file = *folder / c.file;
  if (!c.file_text) {
    EXPECT_FALSE(std::filesystem::exists(file)) << c.file << " was made";
    return;
  }
  std::ostringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  EXPECT_EQ(text.str(), *c.file_text) << "in " << c.file;
}

INSTANTIATE_TEST_SUITE_P(cases, cblank99_front_end, testing::ValuesIn(front_end_cases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
