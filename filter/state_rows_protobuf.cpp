// Protocol Buffers' tables (.proto files): a row for each state, a table
// for each view. A view keeps the bytes of the kinds in its set as they stand
// and blanks the rest (a space, but a byte below 0x20 is copied); the quotes
// are code.
//
//   0  text outside comments and strings (start)
//   1  text, a "/" held back until the next byte shows whether it opens a comment
//   2  inside a block comment
//   3  inside a block comment, just after a "*"
//   4  inside a line comment
//   5  inside a string '...'
//   6  inside a string '...', just after a backslash
//   7  inside a string "..."
//   8  inside a string "...", just after a backslash
//
// A line feed ends a line comment, and a string that is still open, a
// backslash before it or not: the language continues no line. Comments do
// not nest. With no continued string to break, the code view blanks all
// between the quotes.
#include "view_rows.h"

#include <iterator>

namespace {

// One row a line, as the states are listed above.
// clang-format off
// Code and strings: the default view.
alignas(row_block) constexpr char default_rows[9][row_block] = {
    "/1 '|5 \"|7 .|0",
    "*{{2 /{{4 '}|5 \"}|7 .}|0",
    "*{3 .{2",
    "*{3 /{0 .{2",
    "\n{0 .{4",
    "'|0 \n|0 \\|6 .|5",
    "\n|0 .|5",
    "\"|0 \n|0 \\|8 .|7",
    "\n|0 .|7",
};

// Comments only.
alignas(row_block) constexpr char comments_rows[9][row_block] = {
    "/1 '{5 \"{7 .{0",
    "*}|2 /}|4 '{{5 \"{{7 " HELD_SLASH_BEFORE_CONTROL_BYTES " .{{0",
    "*|3 .|2",
    "*|3 /|0 .|2",
    "\n|0 .|4",
    "'{0 \n{0 \\{6 .{5",
    "\n{0 .{5",
    "\"{0 \n{0 \\{8 .{7",
    "\n{0 .{7",
};

// Code only: a literal's delimiters stay.
alignas(row_block) constexpr char code_rows[9][row_block] = {
    "/1 '|5 \"|7 .|0",
    "*{{2 /{{4 '}|5 \"}|7 .}|0",
    "*{3 .{2",
    "*{3 /{0 .{2",
    "\n{0 .{4",
    "'|0 \n|0 \\{6 .{5",
    "\n|0 .{5",
    "\"|0 \n|0 \\{8 .{7",
    "\n|0 .{7",
};

// Strings only: what stands between the delimiters.
alignas(row_block) constexpr char strings_rows[9][row_block] = {
    "/1 '{5 \"{7 .{0",
    "*{{2 /{{4 '{{5 \"{{7 " HELD_SLASH_BEFORE_CONTROL_BYTES " .{{0",
    "*{3 .{2",
    "*{3 /{0 .{2",
    "\n{0 .{4",
    "'{0 \n{0 \\|6 .|5",
    "\n{0 .|5",
    "\"{0 \n{0 \\|8 .|7",
    "\n{0 .|7",
};

// Comments and strings.
alignas(row_block) constexpr char comments_strings_rows[9][row_block] = {
    "/1 '{5 \"{7 .{0",
    "*}|2 /}|4 '{{5 \"{{7 " HELD_SLASH_BEFORE_CONTROL_BYTES " .{{0",
    "*|3 .|2",
    "*|3 /|0 .|2",
    "\n|0 .|4",
    "'{0 \n{0 \\|6 .|5",
    "\n{0 .|5",
    "\"{0 \n{0 \\|8 .|7",
    "\n{0 .|7",
};

// Code and comments.
alignas(row_block) constexpr char code_comments_rows[9][row_block] = {
    "/1 '|5 \"|7 .|0",
    "*}|2 /}|4 '}|5 \"}|7 .}|0",
    "*|3 .|2",
    "*|3 /|0 .|2",
    "\n|0 .|4",
    "'|0 \n|0 \\{6 .{5",
    "\n|0 .{5",
    "\"|0 \n|0 \\{8 .{7",
    "\n|0 .{7",
};

// Everything: the input, byte for byte.
alignas(row_block) constexpr char everything_rows[9][row_block] = {
    "/1 '|5 \"|7 .|0",
    "*}|2 /}|4 '}|5 \"}|7 .}|0",
    "*|3 .|2",
    "*|3 /|0 .|2",
    "\n|0 .|4",
    "'|0 \n|0 \\|6 .|5",
    "\n|0 .|5",
    "\"|0 \n|0 \\|8 .|7",
    "\n|0 .|7",
};
// clang-format on

// What a "/" still held at the end comes out as: as it stands where the view
// keeps code, and blanked where it does not.
constexpr const char *const code_kept[9] = {"", "/", "", "", "", "", "", "", ""};
constexpr const char *const code_blanked[9] = {"", " ", "", "", "", "", "", "", ""};

static_assert(
    tables_are_well_formed(default_rows, comments_rows, code_rows, strings_rows,
                           comments_strings_rows, code_comments_rows, everything_rows),
    "every row needs a reachable \".\" entry and entries that end in a digit naming a row");
static_assert(std::size(default_rows) == std::size(code_kept) &&
              std::size(default_rows) == std::size(code_blanked));

} // namespace

extern const state_table protobuf_views[every_kind + 1] = {
    {nullptr, nullptr},
    {code_rows, code_kept},                // code
    {comments_rows, code_blanked},         // comments
    {code_comments_rows, code_kept},       // code, comments
    {strings_rows, code_blanked},          // strings
    {default_rows, code_kept},             // code, strings: the default view
    {comments_strings_rows, code_blanked}, // comments, strings
    {everything_rows, code_kept},          // code, comments, strings
};
