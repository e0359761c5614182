// CSS's tables: a row for each state, a table for each view. A view keeps
// the bytes of the kinds in its set as they stand and blanks the rest (a
// space, but a byte below 0x20 is copied); the quotes are code.
//
//   0  text outside comments and strings (start)
//   1  text, a "/" held back until the next byte shows whether it opens a comment
//   2  inside a comment
//   3  inside a comment, just after a "*"
//   4  inside a string '...'
//   5  inside a string '...', just after a backslash
//   6  inside a string "..."
//   7  inside a string "...", just after a backslash
//   8  text, just after a backslash, which escapes the next byte
//
// CSS has block comments alone: "//" is text, as in url(//host/x.png). A
// newline (LF, CR or FF) ends a string that is still open; a backslash
// before it, CR LF included, continues the string. Outside strings a
// backslash escapes the byte after it, so neither "\/*" nor "\'" opens
// anything. The code view keeps each backslash of a string, so that a
// continued string stays one.
#include "view_rows.h"

#include <iterator>

namespace {

// One row a line, as the states are listed above.
// clang-format off
// Code and strings: the default view.
alignas(row_block) constexpr char default_rows[9][row_block] = {
    "/1 '|4 \"|6 \\|8 .|0",
    "*{{2 /}1 '}|4 \"}|6 \\}|8 .}|0",
    "*{3 .{2",
    "*{3 /{0 .{2",
    "'|0 \n|0 \r|0 \f|0 \\|5 .|4",
    "\r|5 .|4",
    "\"|0 \n|0 \r|0 \f|0 \\|7 .|6",
    "\r|7 .|6",
    ".|0",
};

// Comments only.
alignas(row_block) constexpr char comments_rows[9][row_block] = {
    "/1 '{4 \"{6 \\{8 .{0",
    "*}|2 /{1 '{{4 \"{{6 \\{{8 " HELD_SLASH_BEFORE_CONTROL_BYTES " .{{0",
    "*|3 .|2",
    "*|3 /|0 .|2",
    "'{0 \n{0 \r{0 \f{0 \\{5 .{4",
    "\r{5 .{4",
    "\"{0 \n{0 \r{0 \f{0 \\{7 .{6",
    "\r{7 .{6",
    ".{0",
};

// Code only: a literal's delimiters stay.
alignas(row_block) constexpr char code_rows[9][row_block] = {
    "/1 '|4 \"|6 \\|8 .|0",
    "*{{2 /}1 '}|4 \"}|6 \\}|8 .}|0",
    "*{3 .{2",
    "*{3 /{0 .{2",
    "'|0 \n|0 \r|0 \f|0 \\|5 .{4",
    "\r{5 \\|4 .{4",
    "\"|0 \n|0 \r|0 \f|0 \\|7 .{6",
    "\r{7 \\|6 .{6",
    ".|0",
};

// Strings only: what stands between the delimiters.
alignas(row_block) constexpr char strings_rows[9][row_block] = {
    "/1 '{4 \"{6 \\{8 .{0",
    "*{{2 /{1 '{{4 \"{{6 \\{{8 " HELD_SLASH_BEFORE_CONTROL_BYTES " .{{0",
    "*{3 .{2",
    "*{3 /{0 .{2",
    "'{0 \n{0 \r{0 \f{0 \\|5 .|4",
    "\r|5 .|4",
    "\"{0 \n{0 \r{0 \f{0 \\|7 .|6",
    "\r|7 .|6",
    ".{0",
};

// Comments and strings.
alignas(row_block) constexpr char comments_strings_rows[9][row_block] = {
    "/1 '{4 \"{6 \\{8 .{0",
    "*}|2 /{1 '{{4 \"{{6 \\{{8 " HELD_SLASH_BEFORE_CONTROL_BYTES " .{{0",
    "*|3 .|2",
    "*|3 /|0 .|2",
    "'{0 \n{0 \r{0 \f{0 \\|5 .|4",
    "\r|5 .|4",
    "\"{0 \n{0 \r{0 \f{0 \\|7 .|6",
    "\r|7 .|6",
    ".{0",
};

// Code and comments.
alignas(row_block) constexpr char code_comments_rows[9][row_block] = {
    "/1 '|4 \"|6 \\|8 .|0",
    "*}|2 /}1 '}|4 \"}|6 \\}|8 .}|0",
    "*|3 .|2",
    "*|3 /|0 .|2",
    "'|0 \n|0 \r|0 \f|0 \\|5 .{4",
    "\r{5 \\|4 .{4",
    "\"|0 \n|0 \r|0 \f|0 \\|7 .{6",
    "\r{7 \\|6 .{6",
    ".|0",
};

// Everything: the input, byte for byte.
alignas(row_block) constexpr char everything_rows[9][row_block] = {
    "/1 '|4 \"|6 \\|8 .|0",
    "*}|2 /}1 '}|4 \"}|6 \\}|8 .}|0",
    "*|3 .|2",
    "*|3 /|0 .|2",
    "'|0 \n|0 \r|0 \f|0 \\|5 .|4",
    "\r|5 .|4",
    "\"|0 \n|0 \r|0 \f|0 \\|7 .|6",
    "\r|7 .|6",
    ".|0",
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

extern const state_table css_views[every_kind + 1] = {
    {nullptr, nullptr},
    {code_rows, code_kept},                // code
    {comments_rows, code_blanked},         // comments
    {code_comments_rows, code_kept},       // code, comments
    {strings_rows, code_blanked},          // strings
    {default_rows, code_kept},             // code, strings: the default view
    {comments_strings_rows, code_blanked}, // comments, strings
    {everything_rows, code_kept},          // code, comments, strings
};
