// Python's tables: a row for each state, a table for each view. A view
// keeps the bytes of the kinds in its set as they stand and blanks the rest
// (a space, but a byte below 0x20 is copied); the quotes, three of them for
// a triple-quoted string, are code. Read by the second edition of the
// notation: "^" adds ten to a state, and "&" writes the byte after it.
//
//   0  code (start)
//   1  a "#" comment, which a line feed ends
//   2  just after a "'" that opened a string
//   3  just after "''": an empty string, or the start of "'''"
//   4  inside a '...' string
//   5  inside a '...' string, just after a backslash
//   6  inside a '...' string, just after a backslash and a CR
//   7  inside a '''...''' string
//   8  inside a '''...''' string, one "'" read
//   9  inside a '''...''' string, two "'" read
//  10  inside a '''...''' string, just after a backslash
//  11 to 19: the same for '"'
//
// A backslash protects the byte after it in every string, raw strings too,
// so a prefix changes nothing of where a string ends; a backslash and a line
// feed, or CR LF, continue a string of one quote, and a line feed ends one
// that is still open. In the views that write code and strings apart, the
// quotes read inside a triple-quoted string are held until the next byte
// shows whether they close it: they are then written with "&", as code or
// as the string's own. A backslash in a string stays wherever code does, so
// that a string a backslash continues stays one.
#include "view_rows.h"

#include <iterator>

namespace {

// One row a line, as the states are listed above.
// clang-format off
// Code and strings: the default view.
alignas(row_block) constexpr char default_rows[20][row_block] = {
    "#{1 '|2 \"|^1 .|0",
    "\n|0 .{1",
    "'|3 \\|5 \n|0 .|4",
    "'|7 #{1 \"|^1 .|0",
    "'|0 \\|5 \n|0 .|4",
    "\r|6 \\|4 .|4",
    "\n|4 '|0 \\|5 .|4",
    "'|8 \\|^0 .|7",
    "'|9 \\|^0 .|7",
    "'|0 \\|^0 .|7",
    "\\|7 .|7",
    "\"|^2 \\|^4 \n|0 .|^3",
    "\"|^6 #{1 '|2 .|0",
    "\"|0 \\|^4 \n|0 .|^3",
    "\r|^5 \\|^3 .|^3",
    "\n|^3 \"|0 \\|^4 .|^3",
    "\"|^7 \\|^9 .|^6",
    "\"|^8 \\|^9 .|^6",
    "\"|0 \\|^9 .|^6",
    "\\|^6 .|^6",
};

// Comments only.
alignas(row_block) constexpr char comments_rows[20][row_block] = {
    "#|1 '{2 \"{^1 .{0",
    "\n{0 .|1",
    "'{3 \\{5 \n{0 .{4",
    "'{7 #|1 \"{^1 .{0",
    "'{0 \\{5 \n{0 .{4",
    "\r{6 \\{4 .{4",
    "\n{4 '{0 \\{5 .{4",
    "'{8 \\{^0 .{7",
    "'{9 \\{^0 .{7",
    "'{0 \\{^0 .{7",
    "\\{7 .{7",
    "\"{^2 \\{^4 \n{0 .{^3",
    "\"{^6 #|1 '{2 .{0",
    "\"{0 \\{^4 \n{0 .{^3",
    "\r{^5 \\{^3 .{^3",
    "\n{^3 \"{0 \\{^4 .{^3",
    "\"{^7 \\{^9 .{^6",
    "\"{^8 \\{^9 .{^6",
    "\"{0 \\{^9 .{^6",
    "\\{^6 .{^6",
};

// Code only: a literal's delimiters stay.
alignas(row_block) constexpr char code_rows[20][row_block] = {
    "#{1 '|2 \"|^1 .|0",
    "\n|0 .{1",
    "'|3 \\|5 \n|0 .{4",
    "'|7 #{1 \"|^1 .|0",
    "'|0 \\|5 \n|0 .{4",
    "\r{6 \\|4 .{4",
    "\n{4 '|0 \\|5 .{4",
    "'8 \\|^0 .{7",
    "'9 \\& |^0 .& {7",
    "'&'&'|0 \\& & |^0 .& & {7",
    "\\|7 .{7",
    "\"|^2 \\|^4 \n|0 .{^3",
    "\"|^6 #{1 '|2 .|0",
    "\"|0 \\|^4 \n|0 .{^3",
    "\r{^5 \\|^3 .{^3",
    "\n{^3 \"|0 \\|^4 .{^3",
    "\"^7 \\|^9 .{^6",
    "\"^8 \\& |^9 .& {^6",
    "\"&\"&\"|0 \\& & |^9 .& & {^6",
    "\\|^6 .{^6",
};

// Strings only: what stands between the delimiters.
alignas(row_block) constexpr char strings_rows[20][row_block] = {
    "#{1 '{2 \"{^1 .{0",
    "\n{0 .{1",
    "'{3 \\|5 \n{0 .|4",
    "'{7 #{1 \"{^1 .{0",
    "'{0 \\|5 \n{0 .|4",
    "\r|6 \\|4 .|4",
    "\n|4 '{0 \\|5 .|4",
    "'8 \\|^0 .|7",
    "'9 \\&'|^0 .&'|7",
    "'& & {0 \\&'&'|^0 .&'&'|7",
    "\\|7 .|7",
    "\"{^2 \\|^4 \n{0 .|^3",
    "\"{^6 #{1 '{2 .{0",
    "\"{0 \\|^4 \n{0 .|^3",
    "\r|^5 \\|^3 .|^3",
    "\n|^3 \"{0 \\|^4 .|^3",
    "\"^7 \\|^9 .|^6",
    "\"^8 \\&\"|^9 .&\"|^6",
    "\"& & {0 \\&\"&\"|^9 .&\"&\"|^6",
    "\\|^6 .|^6",
};

// Comments and strings.
alignas(row_block) constexpr char comments_strings_rows[20][row_block] = {
    "#|1 '{2 \"{^1 .{0",
    "\n{0 .|1",
    "'{3 \\|5 \n{0 .|4",
    "'{7 #|1 \"{^1 .{0",
    "'{0 \\|5 \n{0 .|4",
    "\r|6 \\|4 .|4",
    "\n|4 '{0 \\|5 .|4",
    "'8 \\|^0 .|7",
    "'9 \\&'|^0 .&'|7",
    "'& & {0 \\&'&'|^0 .&'&'|7",
    "\\|7 .|7",
    "\"{^2 \\|^4 \n{0 .|^3",
    "\"{^6 #|1 '{2 .{0",
    "\"{0 \\|^4 \n{0 .|^3",
    "\r|^5 \\|^3 .|^3",
    "\n|^3 \"{0 \\|^4 .|^3",
    "\"^7 \\|^9 .|^6",
    "\"^8 \\&\"|^9 .&\"|^6",
    "\"& & {0 \\&\"&\"|^9 .&\"&\"|^6",
    "\\|^6 .|^6",
};

// Code and comments.
alignas(row_block) constexpr char code_comments_rows[20][row_block] = {
    "#|1 '|2 \"|^1 .|0",
    "\n|0 .|1",
    "'|3 \\|5 \n|0 .{4",
    "'|7 #|1 \"|^1 .|0",
    "'|0 \\|5 \n|0 .{4",
    "\r{6 \\|4 .{4",
    "\n{4 '|0 \\|5 .{4",
    "'8 \\|^0 .{7",
    "'9 \\& |^0 .& {7",
    "'&'&'|0 \\& & |^0 .& & {7",
    "\\|7 .{7",
    "\"|^2 \\|^4 \n|0 .{^3",
    "\"|^6 #|1 '|2 .|0",
    "\"|0 \\|^4 \n|0 .{^3",
    "\r{^5 \\|^3 .{^3",
    "\n{^3 \"|0 \\|^4 .{^3",
    "\"^7 \\|^9 .{^6",
    "\"^8 \\& |^9 .& {^6",
    "\"&\"&\"|0 \\& & |^9 .& & {^6",
    "\\|^6 .{^6",
};

// Everything: the input as it stands.
alignas(row_block) constexpr char everything_rows[20][row_block] = {
    "#|1 '|2 \"|^1 .|0",
    "\n|0 .|1",
    "'|3 \\|5 \n|0 .|4",
    "'|7 #|1 \"|^1 .|0",
    "'|0 \\|5 \n|0 .|4",
    "\r|6 \\|4 .|4",
    "\n|4 '|0 \\|5 .|4",
    "'|8 \\|^0 .|7",
    "'|9 \\|^0 .|7",
    "'|0 \\|^0 .|7",
    "\\|7 .|7",
    "\"|^2 \\|^4 \n|0 .|^3",
    "\"|^6 #|1 '|2 .|0",
    "\"|0 \\|^4 \n|0 .|^3",
    "\r|^5 \\|^3 .|^3",
    "\n|^3 \"|0 \\|^4 .|^3",
    "\"|^7 \\|^9 .|^6",
    "\"|^8 \\|^9 .|^6",
    "\"|0 \\|^9 .|^6",
    "\\|^6 .|^6",
};

// clang-format on

// What the quotes still held at the end come out as: none held where code
// and strings are written alike, and else the string's own, kept or blanked.
constexpr const char *const none_held[20] = {"", "", "", "", "", "", "", "", "", "",
                                             "", "", "", "", "", "", "", "", "", ""};
constexpr const char *const quotes_kept[20] = {"", "", "", "", "", "", "", "",   "'",    "''",
                                               "", "", "", "", "", "", "", "\"", "\"\"", ""};
constexpr const char *const quotes_blanked[20] = {"", "", "", "", "", "", "", "",  " ",  "  ",
                                                  "", "", "", "", "", "", "", " ", "  ", ""};

static_assert(
    tables_are_well_formed(default_rows, comments_rows, code_rows, strings_rows,
                           comments_strings_rows, code_comments_rows, everything_rows),
    "every row needs a reachable \".\" entry and entries that end in a digit naming a row");
static_assert(std::size(default_rows) == std::size(none_held) &&
              std::size(default_rows) == std::size(quotes_kept) &&
              std::size(default_rows) == std::size(quotes_blanked));

} // namespace

extern const state_table python_views[every_kind + 1] = {
    {nullptr, nullptr},
    {code_rows, quotes_blanked},          // code
    {comments_rows, none_held},           // comments
    {code_comments_rows, quotes_blanked}, // code, comments
    {strings_rows, quotes_kept},          // strings
    {default_rows, none_held},            // code, strings: the default view
    {comments_strings_rows, quotes_kept}, // comments, strings
    {everything_rows, none_held},         // code, comments, strings
};
