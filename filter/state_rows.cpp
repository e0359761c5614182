// The eight rows that make the machine a comment blanker.
//
//   0  text outside comments and literals (start)
//   1  text, a "/" held back until the next byte shows whether it opens a comment
//   2  inside a comment
//   3  inside a comment, just after a "*"
//   4  inside a character constant
//   5  inside a character constant, just after a backslash
//   6  inside a string literal
//   7  inside a string literal, just after a backslash
//
// The spaces and trailing characters are filler; they belong to the rows.
#include "filter.h"

#include <iterator>

alignas(row_block) constexpr char state_rows[8][row_block] = {
    "/1'|4     \" |6.|0",
    "*{{2/} 1  .                               } |0  ",
    " *{3.{ 2",
    " * {   3   /{0 . {  2            ,",
    "'|             0 \\   | 5. |4!",
    " .|4",
    "\"| 0 \\  |7.|6",
    ".|6",
};

constexpr const char *const held_bytes[std::size(state_rows)] = {"", "/", "", "", "", "", "", ""};

static_assert(
    table_is_well_formed(state_rows),
    "every row needs a reachable \".\" entry and entries that end in a digit naming a row");
