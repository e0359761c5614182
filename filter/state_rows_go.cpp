// Go's tables: a row for each state, a table for each view. A view keeps
// the bytes of the kinds in its set as they stand and blanks the rest (a
// space, but a byte below 0x20 is copied); the quotes and backquotes are code.
//
//   0  text outside comments and literals (start)
//   1  text, a "/" held back until the next byte shows whether it opens a comment
//   2  inside a block comment
//   3  inside a block comment, just after a "*"
//   4  inside a line comment
//   5  inside an interpreted string "..."
//   6  inside an interpreted string, just after a backslash
//   7  inside a rune '...'
//   8  inside a rune, just after a backslash
//   9  inside a raw string `...`, which runs on across lines
//
// Go has no line splices: a line feed ends a line comment, and an
// interpreted string or a rune that is still open, even right after a
// backslash. Comments do not nest. Go has no continued literal for a
// blanked backslash to break, so the code view blanks all between the
// quotes.
#include "view_rows.h"

#include <iterator>

namespace {

// One row a line, as the states are listed above.
// clang-format off
// Code and strings: the default view.
alignas(row_block) constexpr char default_rows[10][row_block] = {
    "/1 \"|5 '|7 `|9 .|0",
    "*{{2 /{{4 \"}|5 '}|7 `}|9 .}|0",
    "*{3 .{2",
    "*{3 /{0 .{2",
    "\n{0 .{4",
    "\"|0 \n|0 \\|6 .|5",
    "\n|0 .|5",
    "'|0 \n|0 \\|8 .|7",
    "\n|0 .|7",
    "`|0 .|9",
};

// Comments only.
alignas(row_block) constexpr char comments_rows[10][row_block] = {
    "/1 \"{5 '{7 `{9 .{0",
    "*}|2 /}|4 \"{{5 '{{7 `{{9 " HELD_SLASH_BEFORE_CONTROL_BYTES " .{{0",
    "*|3 .|2",
    "*|3 /|0 .|2",
    "\n|0 .|4",
    "\"{0 \n{0 \\{6 .{5",
    "\n{0 .{5",
    "'{0 \n{0 \\{8 .{7",
    "\n{0 .{7",
    "`{0 .{9",
};

// Code only: a literal's delimiters stay.
alignas(row_block) constexpr char code_rows[10][row_block] = {
    "/1 \"|5 '|7 `|9 .|0",
    "*{{2 /{{4 \"}|5 '}|7 `}|9 .}|0",
    "*{3 .{2",
    "*{3 /{0 .{2",
    "\n{0 .{4",
    "\"|0 \n|0 \\{6 .{5",
    "\n|0 .{5",
    "'|0 \n|0 \\{8 .{7",
    "\n|0 .{7",
    "`|0 .{9",
};

// Strings only: what stands between the delimiters.
alignas(row_block) constexpr char strings_rows[10][row_block] = {
    "/1 \"{5 '{7 `{9 .{0",
    "*{{2 /{{4 \"{{5 '{{7 `{{9 " HELD_SLASH_BEFORE_CONTROL_BYTES " .{{0",
    "*{3 .{2",
    "*{3 /{0 .{2",
    "\n{0 .{4",
    "\"{0 \n{0 \\|6 .|5",
    "\n{0 .|5",
    "'{0 \n{0 \\|8 .|7",
    "\n{0 .|7",
    "`{0 .|9",
};

// Comments and strings.
alignas(row_block) constexpr char comments_strings_rows[10][row_block] = {
    "/1 \"{5 '{7 `{9 .{0",
    "*}|2 /}|4 \"{{5 '{{7 `{{9 " HELD_SLASH_BEFORE_CONTROL_BYTES " .{{0",
    "*|3 .|2",
    "*|3 /|0 .|2",
    "\n|0 .|4",
    "\"{0 \n{0 \\|6 .|5",
    "\n{0 .|5",
    "'{0 \n{0 \\|8 .|7",
    "\n{0 .|7",
    "`{0 .|9",
};

// Code and comments.
alignas(row_block) constexpr char code_comments_rows[10][row_block] = {
    "/1 \"|5 '|7 `|9 .|0",
    "*}|2 /}|4 \"}|5 '}|7 `}|9 .}|0",
    "*|3 .|2",
    "*|3 /|0 .|2",
    "\n|0 .|4",
    "\"|0 \n|0 \\{6 .{5",
    "\n|0 .{5",
    "'|0 \n|0 \\{8 .{7",
    "\n|0 .{7",
    "`|0 .{9",
};

// Everything: the input, byte for byte.
alignas(row_block) constexpr char everything_rows[10][row_block] = {
    "/1 \"|5 '|7 `|9 .|0",
    "*}|2 /}|4 \"}|5 '}|7 `}|9 .}|0",
    "*|3 .|2",
    "*|3 /|0 .|2",
    "\n|0 .|4",
    "\"|0 \n|0 \\|6 .|5",
    "\n|0 .|5",
    "'|0 \n|0 \\|8 .|7",
    "\n|0 .|7",
    "`|0 .|9",
};
// clang-format on

// What a "/" still held at the end comes out as: as it stands where the view
// keeps code, and blanked where it does not.
constexpr const char *const code_kept[10] = {"", "/", "", "", "", "", "", "", "", ""};
constexpr const char *const code_blanked[10] = {"", " ", "", "", "", "", "", "", "", ""};

static_assert(
    tables_are_well_formed(default_rows, comments_rows, code_rows, strings_rows,
                           comments_strings_rows, code_comments_rows, everything_rows),
    "every row needs a reachable \".\" entry and entries that end in a digit naming a row");
static_assert(std::size(default_rows) == std::size(code_kept) &&
              std::size(default_rows) == std::size(code_blanked));

} // namespace

extern const state_table go_views[every_kind + 1] = {
    {nullptr, nullptr},
    {code_rows, code_kept},                // code
    {comments_rows, code_blanked},         // comments
    {code_comments_rows, code_kept},       // code, comments
    {strings_rows, code_blanked},          // strings
    {default_rows, code_kept},             // code, strings: the default view
    {comments_strings_rows, code_blanked}, // comments, strings
    {everything_rows, code_kept},          // code, comments, strings
};
