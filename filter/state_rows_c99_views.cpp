// cblank99's further views: the states of its default table, with what each
// writes chosen by the kinds of text the view keeps. A byte of a kind it
// keeps is written as it stands; any other byte is blanked, as the default
// view blanks a comment: a space, but a byte below 0x20 is copied.
//
//   0  text outside comments and literals (start)
//   1  text, a "/" held back until the next byte shows whether it opens a comment
//   2  inside a block comment
//   3  inside a block comment, just after a "*"
//   4  inside a character constant
//   5  inside a character constant, just after a backslash
//   6  inside a string literal
//   7  inside a string literal, just after a backslash
//   8  inside a line comment
//   9  inside a line comment, just after a backslash
//
// The "/" held in state 1 is written once the next byte shows what it is,
// by the entry of that byte: "}" writes it, "{" blanks it. But when that
// byte is below 0x20 and the "/" is code that the view blanks, "{" would
// copy the byte for the "/" as well, and no action writes a space then: so
// those views give each byte below 0x20 an entry of its own in row 1, which
// writes the "/" as it stands, and the "." entry comes after them all. A "/"
// still held at the end is blanked.
//
// A view that keeps code and blanks strings still writes every backslash in
// a literal, so that each literal stays one literal for a compiler, a
// spliced one spliced: an entry for the backslash in rows 5 and 7.
#include "c99_views.h"
#include "view_rows.h"

#include <iterator>

namespace {

// Comments only (--comments-only): literals and their quotes blanked too.
alignas(row_block) constexpr char comments_rows[10][row_block] = {
    "/1 '{4 \"{6 .{0",
    "*}|2 /}|8 '{{4 \"{{6 " HELD_SLASH_BEFORE_CONTROL_BYTES " .{{0",
    "*|3 .|2",
    "*|3 /|0 .|2",
    "'{0 \n{0 \\{5 .{4",
    "\r{5 .{4",
    "\"{0 \n{0 \\{7 .{6",
    "\r{7 .{6",
    "\n|0 \\|9 .|8",
    "\r|9 \\|9 .|8",
};

// Code only (--blank-literals): the quotes stay, with the backslashes
// between them.
alignas(row_block) constexpr char code_rows[10][row_block] = {
    "/1 '|4 \"|6 .|0",
    "*{{2 /{{8 '}|4 \"}|6 .}|0",
    "*{3 .{2",
    "*{3 /{0 .{2",
    "'|0 \n|0 \\|5 .{4",
    "\r{5 \\|4 .{4",
    "\"|0 \n|0 \\|7 .{6",
    "\r{7 \\|6 .{6",
    "\n|0 \\{9 .{8",
    "\r{9 \\{9 .{8",
};

// Strings only: what stands between the quotes, the quotes blanked.
alignas(row_block) constexpr char strings_rows[10][row_block] = {
    "/1 '{4 \"{6 .{0",
    "*{{2 /{{8 '{{4 \"{{6 " HELD_SLASH_BEFORE_CONTROL_BYTES " .{{0",
    "*{3 .{2",
    "*{3 /{0 .{2",
    "'{0 \n|0 \\|5 .|4",
    "\r|5 .|4",
    "\"{0 \n|0 \\|7 .|6",
    "\r|7 .|6",
    "\n|0 \\{9 .{8",
    "\r{9 \\{9 .{8",
};

// Comments and strings: all the prose of a file, and none of its code.
alignas(row_block) constexpr char comments_strings_rows[10][row_block] = {
    "/1 '{4 \"{6 .{0",
    "*}|2 /}|8 '{{4 \"{{6 " HELD_SLASH_BEFORE_CONTROL_BYTES " .{{0",
    "*|3 .|2",
    "*|3 /|0 .|2",
    "'{0 \n|0 \\|5 .|4",
    "\r|5 .|4",
    "\"{0 \n|0 \\|7 .|6",
    "\r|7 .|6",
    "\n|0 \\|9 .|8",
    "\r|9 \\|9 .|8",
};

// Code and comments: only the literals' contents blanked, backslashes kept.
alignas(row_block) constexpr char code_comments_rows[10][row_block] = {
    "/1 '|4 \"|6 .|0",
    "*}|2 /}|8 '}|4 \"}|6 .}|0",
    "*|3 .|2",
    "*|3 /|0 .|2",
    "'|0 \n|0 \\|5 .{4",
    "\r{5 \\|4 .{4",
    "\"|0 \n|0 \\|7 .{6",
    "\r{7 \\|6 .{6",
    "\n|0 \\|9 .|8",
    "\r|9 \\|9 .|8",
};

// Everything: the input, byte for byte.
alignas(row_block) constexpr char everything_rows[10][row_block] = {
    "/1 '|4 \"|6 .|0",
    "*}|2 /}|8 '}|4 \"}|6 .}|0",
    "*|3 .|2",
    "*|3 /|0 .|2",
    "'|0 \n|0 \\|5 .|4",
    "\r|5 .|4",
    "\"|0 \n|0 \\|7 .|6",
    "\r|7 .|6",
    "\n|0 \\|9 .|8",
    "\r|9 \\|9 .|8",
};

// What a "/" still held at the end comes out as: as it stands where the view
// keeps code, and blanked where it does not.
constexpr const char *const code_kept[10] = {"", "/", "", "", "", "", "", "", "", ""};
constexpr const char *const code_blanked[10] = {"", " ", "", "", "", "", "", "", "", ""};

static_assert(
    tables_are_well_formed(comments_rows, code_rows, strings_rows, comments_strings_rows,
                           code_comments_rows, everything_rows),
    "every row needs a reachable \".\" entry and entries that end in a digit naming a row");
static_assert(std::size(comments_rows) == std::size(code_kept) &&
              std::size(comments_rows) == std::size(code_blanked));

} // namespace

extern const state_table view_tables[every_kind + 1] = {
    {nullptr, nullptr},
    {code_rows, code_kept},                // code
    {comments_rows, code_blanked},         // comments
    {code_comments_rows, code_kept},       // code, comments
    {strings_rows, code_blanked},          // strings
    {state_rows, held_bytes},              // code, strings: the default view
    {comments_strings_rows, code_blanked}, // comments, strings
    {everything_rows, code_kept},          // code, comments, strings
};
