// The comments view of C99 and C++: the states of cblank99's default table,
// with what is written turned round. Every byte of a comment, its "/*", "*/"
// and "//" included, is written as it stands; every other byte is blanked,
// literals and their quotes included. Blanked means what it means in the
// default view: a space, but a byte below 0x20 is copied.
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
// The held "/" is blanked once the next byte shows that it opens no comment,
// as "{" does; but when that byte is below 0x20, "{" would copy it for the
// "/" as well, and no action writes a space then. So each byte below 0x20
// has an entry of its own in row 1, which writes the "/" as it stands, and
// the "." entry comes after them all. A "/" still held at the end is blanked.
#include "c99_views.h"

#include <iterator>

namespace {

alignas(row_block) constexpr char comments_only_rows[10][row_block] = {
    "/1 '{4 \"{6 .{0",
    // One row, written in pieces: an entry for each byte below 0x20.
    // NOLINTNEXTLINE(bugprone-suspicious-missing-comma)
    "*}|2 /}|8 '{{4 \"{{6 "
    "\1}|0\2}|0\3}|0\4}|0\5}|0\6}|0\7}|0\10}|0\11}|0\12}|0\13}|0\14}|0\15}|0\16}|0\17}|0"
    "\20}|0\21}|0\22}|0\23}|0\24}|0\25}|0\26}|0\27}|0\30}|0\31}|0\32}|0\33}|0\34}|0\35}|0"
    "\36}|0\37}|0 .{{0",
    "*|3 .|2",
    "*|3 /|0 .|2",
    "'{0 \n{0 \\{5 .{4",
    "\r{5 .{4",
    "\"{0 \n{0 \\{7 .{6",
    "\r{7 .{6",
    "\n|0 \\|9 .|8",
    "\r|9 \\|9 .|8",
};

constexpr const char *const comments_only_held[std::size(comments_only_rows)] = {
    "", " ", "", "", "", "", "", "", "", ""};

static_assert(
    table_is_well_formed(comments_only_rows),
    "every row needs a reachable \".\" entry and entries that end in a digit naming a row");

} // namespace

extern const state_table comments_only_table = {comments_only_rows, comments_only_held};
