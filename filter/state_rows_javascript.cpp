// JavaScript's and TypeScript's tables: a row for each state, a table for
// each view. A view keeps the bytes of the kinds in its set as they stand
// and blanks the rest (a space, but a byte below 0x20 is copied); the
// quotes, backquotes and a regular expression's slashes and flags are code.
// Read by the second edition of the notation: "^" adds ten to a state, and
// "&" writes the byte after it.
//
//   0  the start: code as in 10, where a "#" opens a line comment, as the
//      "#!" line of a script is one
//   1  code just after an operand: a name, a literal, ")" or "]", where a
//      "/" divides
//   2  code as in 10, a "/" held until the next byte shows what it opens
//   3  code as in 1, a "/" held until the next byte shows whether it divides
//   4  inside a '...' string
//   5  inside a "..." string
//   6  inside a `...` template, which runs on across lines
//   7  inside a regular expression /.../
//   8  inside a class [...] of a regular expression
//   9  inside a "//" comment, after code as in 10
//  10  code where a "/" opens a regular expression
//  11  inside a block comment, after code as in 10
//  12  the same, just after a "*"
//  13  inside a block comment, after code as in 1
//  14  the same, just after a "*"
//  15  inside a '...' string, just after a backslash
//  16  inside a '...' string, just after a backslash and a CR
//  17  inside a "..." string, just after a backslash
//  18  inside a "..." string, just after a backslash and a CR
//  19  inside a template, just after a backslash
//  20  inside a regular expression, just after a backslash
//  21  inside a class, just after a backslash
//  22  inside a "//" comment, after code as in 1
//
// Whether a "/" divides or opens a regular expression is told from the code
// before it: after a name, a number, a literal, ")" or "]" it divides; after
// "(", ",", "=", ":", "[", "!", "&", "?", ";" or at the start it opens one.
// A letter, "_", "$", ")" or "]" makes code of state 1, one of those marks
// code of state 10, and every other byte leaves the code as it was; a
// comment too. A digit cannot be a key (it would be an entry of its own),
// nor can a space, and "{", "|" and "}" would act as keys, so none of these
// changes the code's state. A line feed or a CR ends a line comment, and a
// string or regular expression still open; a backslash and a line feed, or
// CR LF, continue a string. A backslash in a literal stays wherever code
// does. The "/" held in states 2 and 3 is written with "&", as code or as
// the comment it opens.
#include "view_rows.h"

#include <iterator>

namespace {

// One row a line, as the states are listed above.
// clang-format off
// Code and strings: the default view.
alignas(row_block) constexpr char default_rows[23][row_block] = {
    "#{9/2'|4\"|5`|6A|1B|1C|1D|1E|1F|1G|1H|1I|1J|1K|1L|1M|1N|1O|1P|1Q|1R|1S|1T|1U|1V|1W|1X|1Y|1Z|1a|1b|1c|1d|1e|1f|1g|1h|1i|1j|1k|1l|1m|1n|1o|1p|1q|1r|1s|1t|1u|1v|1w|1x|1y|1z|1_|1$|1)|1]|1.|^0",
    "/3'|4\"|5`|6(|^0,|^0=|^0:|^0[|^0!|^0&|^0?|^0;|^0.|1",
    "*& {^1 /& {9 [&/|8 \\&/|^^0 \n&/|^0 \r&/|^0 .&/|7",
    "*& {^3/& {^^2'&/|4\"&/|5`&/|6(&/|^0,&/|^0=&/|^0:&/|^0[&/|^0!&/|^0&&/|^0?&/|^0;&/|^0.&/|1",
    "'|1 \\|^5 \n|^0 \r|^0 .|4",
    "\"|1 \\|^7 \n|^0 \r|^0 .|5",
    "`|1 \\|^9 .|6",
    "/|1 \\|^^0 [|8 \n|^0 \r|^0 .|7",
    "]|7 \\|^^1 \n|^0 \r|^0 .|8",
    "\n|^0 \r|^0 .{9",
    "/2'|4\"|5`|6A|1B|1C|1D|1E|1F|1G|1H|1I|1J|1K|1L|1M|1N|1O|1P|1Q|1R|1S|1T|1U|1V|1W|1X|1Y|1Z|1a|1b|1c|1d|1e|1f|1g|1h|1i|1j|1k|1l|1m|1n|1o|1p|1q|1r|1s|1t|1u|1v|1w|1x|1y|1z|1_|1$|1)|1]|1.|^0",
    "*{^2 .{^1",
    "/{^0 *{^2 .{^1",
    "*{^4 .{^3",
    "/{1 *{^4 .{^3",
    "\r|^6 \\|4 .|4",
    "\n|4 '|1 \\|^5 \n|^0 \r|^0 .|4",
    "\r|^8 \\|5 .|5",
    "\n|5 \"|1 \\|^7 \n|^0 \r|^0 .|5",
    "\\|6 .|6",
    "\n|^0 \r|^0 \\|7 .|7",
    "\n|^0 \r|^0 \\|8 .|8",
    "\n|1 \r|1 .{^^2",
};

// Comments only.
alignas(row_block) constexpr char comments_rows[23][row_block] = {
    "#|9/2'{4\"{5`{6A{1B{1C{1D{1E{1F{1G{1H{1I{1J{1K{1L{1M{1N{1O{1P{1Q{1R{1S{1T{1U{1V{1W{1X{1Y{1Z{1a{1b{1c{1d{1e{1f{1g{1h{1i{1j{1k{1l{1m{1n{1o{1p{1q{1r{1s{1t{1u{1v{1w{1x{1y{1z{1_{1${1){1]{1.{^0",
    "/3'{4\"{5`{6({^0,{^0={^0:{^0[{^0!{^0&{^0?{^0;{^0.{1",
    "*&/|^1 /&/|9 [& {8 \\& {^^0 \n& {^0 \r& {^0 .& {7",
    "*&/|^3/&/|^^2'& {4\"& {5`& {6(& {^0,& {^0=& {^0:& {^0[& {^0!& {^0&& {^0?& {^0;& {^0.& {1",
    "'{1 \\{^5 \n{^0 \r{^0 .{4",
    "\"{1 \\{^7 \n{^0 \r{^0 .{5",
    "`{1 \\{^9 .{6",
    "/{1 \\{^^0 [{8 \n{^0 \r{^0 .{7",
    "]{7 \\{^^1 \n{^0 \r{^0 .{8",
    "\n{^0 \r{^0 .|9",
    "/2'{4\"{5`{6A{1B{1C{1D{1E{1F{1G{1H{1I{1J{1K{1L{1M{1N{1O{1P{1Q{1R{1S{1T{1U{1V{1W{1X{1Y{1Z{1a{1b{1c{1d{1e{1f{1g{1h{1i{1j{1k{1l{1m{1n{1o{1p{1q{1r{1s{1t{1u{1v{1w{1x{1y{1z{1_{1${1){1]{1.{^0",
    "*|^2 .|^1",
    "/|^0 *|^2 .|^1",
    "*|^4 .|^3",
    "/|1 *|^4 .|^3",
    "\r{^6 \\{4 .{4",
    "\n{4 '{1 \\{^5 \n{^0 \r{^0 .{4",
    "\r{^8 \\{5 .{5",
    "\n{5 \"{1 \\{^7 \n{^0 \r{^0 .{5",
    "\\{6 .{6",
    "\n{^0 \r{^0 \\{7 .{7",
    "\n{^0 \r{^0 \\{8 .{8",
    "\n{1 \r{1 .|^^2",
};

// Code only: a literal's delimiters stay.
alignas(row_block) constexpr char code_rows[23][row_block] = {
    "#{9/2'|4\"|5`|6A|1B|1C|1D|1E|1F|1G|1H|1I|1J|1K|1L|1M|1N|1O|1P|1Q|1R|1S|1T|1U|1V|1W|1X|1Y|1Z|1a|1b|1c|1d|1e|1f|1g|1h|1i|1j|1k|1l|1m|1n|1o|1p|1q|1r|1s|1t|1u|1v|1w|1x|1y|1z|1_|1$|1)|1]|1.|^0",
    "/3'|4\"|5`|6(|^0,|^0=|^0:|^0[|^0!|^0&|^0?|^0;|^0.|1",
    "*& {^1 /& {9 [&/{8 \\&/|^^0 \n&/|^0 \r&/|^0 .&/{7",
    "*& {^3/& {^^2'&/|4\"&/|5`&/|6(&/|^0,&/|^0=&/|^0:&/|^0[&/|^0!&/|^0&&/|^0?&/|^0;&/|^0.&/|1",
    "'|1 \\|^5 \n|^0 \r|^0 .{4",
    "\"|1 \\|^7 \n|^0 \r|^0 .{5",
    "`|1 \\|^9 .{6",
    "/|1 \\|^^0 [{8 \n|^0 \r|^0 .{7",
    "]{7 \\|^^1 \n|^0 \r|^0 .{8",
    "\n|^0 \r|^0 .{9",
    "/2'|4\"|5`|6A|1B|1C|1D|1E|1F|1G|1H|1I|1J|1K|1L|1M|1N|1O|1P|1Q|1R|1S|1T|1U|1V|1W|1X|1Y|1Z|1a|1b|1c|1d|1e|1f|1g|1h|1i|1j|1k|1l|1m|1n|1o|1p|1q|1r|1s|1t|1u|1v|1w|1x|1y|1z|1_|1$|1)|1]|1.|^0",
    "*{^2 .{^1",
    "/{^0 *{^2 .{^1",
    "*{^4 .{^3",
    "/{1 *{^4 .{^3",
    "\r{^6 \\|4 .{4",
    "\n{4 '|1 \\|^5 \n|^0 \r|^0 .{4",
    "\r{^8 \\|5 .{5",
    "\n{5 \"|1 \\|^7 \n|^0 \r|^0 .{5",
    "\\|6 .{6",
    "\n|^0 \r|^0 \\|7 .{7",
    "\n|^0 \r|^0 \\|8 .{8",
    "\n|1 \r|1 .{^^2",
};

// Strings only: what stands between the delimiters.
alignas(row_block) constexpr char strings_rows[23][row_block] = {
    "#{9/2'{4\"{5`{6A{1B{1C{1D{1E{1F{1G{1H{1I{1J{1K{1L{1M{1N{1O{1P{1Q{1R{1S{1T{1U{1V{1W{1X{1Y{1Z{1a{1b{1c{1d{1e{1f{1g{1h{1i{1j{1k{1l{1m{1n{1o{1p{1q{1r{1s{1t{1u{1v{1w{1x{1y{1z{1_{1${1){1]{1.{^0",
    "/3'{4\"{5`{6({^0,{^0={^0:{^0[{^0!{^0&{^0?{^0;{^0.{1",
    "*& {^1 /& {9 [& |8 \\& |^^0 \n& {^0 \r& {^0 .& |7",
    "*& {^3/& {^^2'& {4\"& {5`& {6(& {^0,& {^0=& {^0:& {^0[& {^0!& {^0&& {^0?& {^0;& {^0.& {1",
    "'{1 \\|^5 \n{^0 \r{^0 .|4",
    "\"{1 \\|^7 \n{^0 \r{^0 .|5",
    "`{1 \\|^9 .|6",
    "/{1 \\|^^0 [|8 \n{^0 \r{^0 .|7",
    "]|7 \\|^^1 \n{^0 \r{^0 .|8",
    "\n{^0 \r{^0 .{9",
    "/2'{4\"{5`{6A{1B{1C{1D{1E{1F{1G{1H{1I{1J{1K{1L{1M{1N{1O{1P{1Q{1R{1S{1T{1U{1V{1W{1X{1Y{1Z{1a{1b{1c{1d{1e{1f{1g{1h{1i{1j{1k{1l{1m{1n{1o{1p{1q{1r{1s{1t{1u{1v{1w{1x{1y{1z{1_{1${1){1]{1.{^0",
    "*{^2 .{^1",
    "/{^0 *{^2 .{^1",
    "*{^4 .{^3",
    "/{1 *{^4 .{^3",
    "\r|^6 \\|4 .|4",
    "\n|4 '{1 \\|^5 \n{^0 \r{^0 .|4",
    "\r|^8 \\|5 .|5",
    "\n|5 \"{1 \\|^7 \n{^0 \r{^0 .|5",
    "\\|6 .|6",
    "\n{^0 \r{^0 \\|7 .|7",
    "\n{^0 \r{^0 \\|8 .|8",
    "\n{1 \r{1 .{^^2",
};

// Comments and strings.
alignas(row_block) constexpr char comments_strings_rows[23][row_block] = {
    "#|9/2'{4\"{5`{6A{1B{1C{1D{1E{1F{1G{1H{1I{1J{1K{1L{1M{1N{1O{1P{1Q{1R{1S{1T{1U{1V{1W{1X{1Y{1Z{1a{1b{1c{1d{1e{1f{1g{1h{1i{1j{1k{1l{1m{1n{1o{1p{1q{1r{1s{1t{1u{1v{1w{1x{1y{1z{1_{1${1){1]{1.{^0",
    "/3'{4\"{5`{6({^0,{^0={^0:{^0[{^0!{^0&{^0?{^0;{^0.{1",
    "*&/|^1 /&/|9 [& |8 \\& |^^0 \n& {^0 \r& {^0 .& |7",
    "*&/|^3/&/|^^2'& {4\"& {5`& {6(& {^0,& {^0=& {^0:& {^0[& {^0!& {^0&& {^0?& {^0;& {^0.& {1",
    "'{1 \\|^5 \n{^0 \r{^0 .|4",
    "\"{1 \\|^7 \n{^0 \r{^0 .|5",
    "`{1 \\|^9 .|6",
    "/{1 \\|^^0 [|8 \n{^0 \r{^0 .|7",
    "]|7 \\|^^1 \n{^0 \r{^0 .|8",
    "\n{^0 \r{^0 .|9",
    "/2'{4\"{5`{6A{1B{1C{1D{1E{1F{1G{1H{1I{1J{1K{1L{1M{1N{1O{1P{1Q{1R{1S{1T{1U{1V{1W{1X{1Y{1Z{1a{1b{1c{1d{1e{1f{1g{1h{1i{1j{1k{1l{1m{1n{1o{1p{1q{1r{1s{1t{1u{1v{1w{1x{1y{1z{1_{1${1){1]{1.{^0",
    "*|^2 .|^1",
    "/|^0 *|^2 .|^1",
    "*|^4 .|^3",
    "/|1 *|^4 .|^3",
    "\r|^6 \\|4 .|4",
    "\n|4 '{1 \\|^5 \n{^0 \r{^0 .|4",
    "\r|^8 \\|5 .|5",
    "\n|5 \"{1 \\|^7 \n{^0 \r{^0 .|5",
    "\\|6 .|6",
    "\n{^0 \r{^0 \\|7 .|7",
    "\n{^0 \r{^0 \\|8 .|8",
    "\n{1 \r{1 .|^^2",
};

// Code and comments.
alignas(row_block) constexpr char code_comments_rows[23][row_block] = {
    "#|9/2'|4\"|5`|6A|1B|1C|1D|1E|1F|1G|1H|1I|1J|1K|1L|1M|1N|1O|1P|1Q|1R|1S|1T|1U|1V|1W|1X|1Y|1Z|1a|1b|1c|1d|1e|1f|1g|1h|1i|1j|1k|1l|1m|1n|1o|1p|1q|1r|1s|1t|1u|1v|1w|1x|1y|1z|1_|1$|1)|1]|1.|^0",
    "/3'|4\"|5`|6(|^0,|^0=|^0:|^0[|^0!|^0&|^0?|^0;|^0.|1",
    "*&/|^1 /&/|9 [&/{8 \\&/|^^0 \n&/|^0 \r&/|^0 .&/{7",
    "*&/|^3/&/|^^2'&/|4\"&/|5`&/|6(&/|^0,&/|^0=&/|^0:&/|^0[&/|^0!&/|^0&&/|^0?&/|^0;&/|^0.&/|1",
    "'|1 \\|^5 \n|^0 \r|^0 .{4",
    "\"|1 \\|^7 \n|^0 \r|^0 .{5",
    "`|1 \\|^9 .{6",
    "/|1 \\|^^0 [{8 \n|^0 \r|^0 .{7",
    "]{7 \\|^^1 \n|^0 \r|^0 .{8",
    "\n|^0 \r|^0 .|9",
    "/2'|4\"|5`|6A|1B|1C|1D|1E|1F|1G|1H|1I|1J|1K|1L|1M|1N|1O|1P|1Q|1R|1S|1T|1U|1V|1W|1X|1Y|1Z|1a|1b|1c|1d|1e|1f|1g|1h|1i|1j|1k|1l|1m|1n|1o|1p|1q|1r|1s|1t|1u|1v|1w|1x|1y|1z|1_|1$|1)|1]|1.|^0",
    "*|^2 .|^1",
    "/|^0 *|^2 .|^1",
    "*|^4 .|^3",
    "/|1 *|^4 .|^3",
    "\r{^6 \\|4 .{4",
    "\n{4 '|1 \\|^5 \n|^0 \r|^0 .{4",
    "\r{^8 \\|5 .{5",
    "\n{5 \"|1 \\|^7 \n|^0 \r|^0 .{5",
    "\\|6 .{6",
    "\n|^0 \r|^0 \\|7 .{7",
    "\n|^0 \r|^0 \\|8 .{8",
    "\n|1 \r|1 .|^^2",
};

// Everything: the input as it stands.
alignas(row_block) constexpr char everything_rows[23][row_block] = {
    "#|9/2'|4\"|5`|6A|1B|1C|1D|1E|1F|1G|1H|1I|1J|1K|1L|1M|1N|1O|1P|1Q|1R|1S|1T|1U|1V|1W|1X|1Y|1Z|1a|1b|1c|1d|1e|1f|1g|1h|1i|1j|1k|1l|1m|1n|1o|1p|1q|1r|1s|1t|1u|1v|1w|1x|1y|1z|1_|1$|1)|1]|1.|^0",
    "/3'|4\"|5`|6(|^0,|^0=|^0:|^0[|^0!|^0&|^0?|^0;|^0.|1",
    "*&/|^1 /&/|9 [&/|8 \\&/|^^0 \n&/|^0 \r&/|^0 .&/|7",
    "*&/|^3/&/|^^2'&/|4\"&/|5`&/|6(&/|^0,&/|^0=&/|^0:&/|^0[&/|^0!&/|^0&&/|^0?&/|^0;&/|^0.&/|1",
    "'|1 \\|^5 \n|^0 \r|^0 .|4",
    "\"|1 \\|^7 \n|^0 \r|^0 .|5",
    "`|1 \\|^9 .|6",
    "/|1 \\|^^0 [|8 \n|^0 \r|^0 .|7",
    "]|7 \\|^^1 \n|^0 \r|^0 .|8",
    "\n|^0 \r|^0 .|9",
    "/2'|4\"|5`|6A|1B|1C|1D|1E|1F|1G|1H|1I|1J|1K|1L|1M|1N|1O|1P|1Q|1R|1S|1T|1U|1V|1W|1X|1Y|1Z|1a|1b|1c|1d|1e|1f|1g|1h|1i|1j|1k|1l|1m|1n|1o|1p|1q|1r|1s|1t|1u|1v|1w|1x|1y|1z|1_|1$|1)|1]|1.|^0",
    "*|^2 .|^1",
    "/|^0 *|^2 .|^1",
    "*|^4 .|^3",
    "/|1 *|^4 .|^3",
    "\r|^6 \\|4 .|4",
    "\n|4 '|1 \\|^5 \n|^0 \r|^0 .|4",
    "\r|^8 \\|5 .|5",
    "\n|5 \"|1 \\|^7 \n|^0 \r|^0 .|5",
    "\\|6 .|6",
    "\n|^0 \r|^0 \\|7 .|7",
    "\n|^0 \r|^0 \\|8 .|8",
    "\n|1 \r|1 .|^^2",
};

// clang-format on

// What a "/" still held at the end comes out as: as it stands where the view
// keeps code, and blanked where it does not.
constexpr const char *const code_kept[23] = {"", "", "/", "/", "", "", "", "", "", "", "", "",
                                             "", "", "",  "",  "", "", "", "", "", "", ""};
constexpr const char *const code_blanked[23] = {"", "", " ", " ", "", "", "", "", "", "", "", "",
                                                "", "", "",  "",  "", "", "", "", "", "", ""};

static_assert(
    tables_are_well_formed(default_rows, comments_rows, code_rows, strings_rows,
                           comments_strings_rows, code_comments_rows, everything_rows),
    "every row needs a reachable \".\" entry and entries that end in a digit naming a row");
static_assert(std::size(default_rows) == std::size(code_kept) &&
              std::size(default_rows) == std::size(code_blanked));

} // namespace

extern const state_table javascript_views[every_kind + 1] = {
    {nullptr, nullptr},
    {code_rows, code_kept},                // code
    {comments_rows, code_blanked},         // comments
    {code_comments_rows, code_kept},       // code, comments
    {strings_rows, code_blanked},          // strings
    {default_rows, code_kept},             // code, strings: the default view
    {comments_strings_rows, code_blanked}, // comments, strings
    {everything_rows, code_kept},          // code, comments, strings
};
