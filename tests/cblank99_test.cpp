// The built cblank99, run on pipes: every transition of its table, shown by
// exact output bytes and exit status.
#include "filter_case.h"

#include <gtest/gtest.h>
#include <string>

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
    {"arguments_change_nothing", "a//b", "a   ", end_of_input, {"-h", "--help", "in.c"}},
};

class cblank99_filter : public testing::TestWithParam<filter_case> {};

TEST_P(cblank99_filter, writes_and_exits) {
  expect_filter_case(CBLANK99_PATH, GetParam());
}

INSTANTIATE_TEST_SUITE_P(cases, cblank99_filter, testing::ValuesIn(filter_cases), case_name);

} // namespace
