// The ten rows that make the machine a comment blanker for C99 and C++:
// cblank's machine, with line comments, and literals that end with their line.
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
// A line feed ends a line comment and is kept; so does it end a literal, which
// then harms one line at most. A backslash and a line feed, with a carriage
// return between them or not, splice the line: the comment or literal goes on.
// A quote right after "/" opens its literal.
#include "view_rows.h"

#include <iterator>

alignas(row_block) constexpr char state_rows[10][row_block] = {
    "/1 '|4 \"|6 .|0",
    "*{{2 /{{8 '}|4 \"}|6 .}|0",
    "*{3 .{2",
    "*{3 /{0 .{2",
    "'|0 \n|0 \\|5 .|4",
    "\r|5 .|4",
    "\"|0 \n|0 \\|7 .|6",
    "\r|7 .|6",
    "\n|0 \\{9 .{8",
    "\r{9 \\{9 .{8",
};

constexpr const char *const held_bytes[std::size(state_rows)] = {"", "/", "", "", "",
                                                                 "", "",  "", "", ""};

static_assert(
    tables_are_well_formed(state_rows),
    "every row needs a reachable \".\" entry and entries that end in a digit naming a row");
