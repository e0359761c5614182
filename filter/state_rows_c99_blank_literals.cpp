// The code view of C99 and C++: cblank99's default table, with the contents
// of string literals and character constants blanked as comments are, their
// escapes included. The quotes that open and close a literal stay, and so
// does a line feed that ends one. The states are the default table's:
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
#include "c99_views.h"

#include <iterator>

namespace {

alignas(row_block) constexpr char blank_literals_rows[10][row_block] = {
    "/1 '|4 \"|6 .|0",
    "*{{2 /{{8 '}|4 \"}|6 .}|0",
    "*{3 .{2",
    "*{3 /{0 .{2",
    "'|0 \n|0 \\{5 .{4",
    "\r{5 .{4",
    "\"|0 \n|0 \\{7 .{6",
    "\r{7 .{6",
    "\n|0 \\{9 .{8",
    "\r{9 \\{9 .{8",
};

constexpr const char *const blank_literals_held[std::size(blank_literals_rows)] = {
    "", "/", "", "", "", "", "", "", "", ""};

static_assert(
    table_is_well_formed(blank_literals_rows),
    "every row needs a reachable \".\" entry and entries that end in a digit naming a row");

} // namespace

extern const state_table blank_literals_table = {blank_literals_rows, blank_literals_held};
