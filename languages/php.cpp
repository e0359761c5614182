// PHP's table: a row for each state, written once, and from it a table for
// each view (language_source.h), which keeps the bytes of its kinds as they
// stand and blanks the rest (a space, but a byte below 0x20 is copied); the
// text outside "<?php ... ?>", the tags and the quotes are code. Read by the
// third edition of the notation: "^" adds ten to a state, "&" writes the
// byte after it, and "~" makes the byte after it a key. The states, named
// in the rows:
//
//   html        the text outside PHP (start)
//   h_lt ...    after "<", "<?", "<?p", "<?ph" and "<?php" in it, in any case
//   code        PHP's code
//   slash       code, a "/" held until the next byte shows what it opens
//   hash        code, a "#" held: an attribute "#[", or a comment
//   qcode       code, a "?" held: "?>" ends the code
//   line        a "//" or "#" comment; _q with a "?" held
//   block       a block comment; _star just after a "*"
//   sq, dq, bt  a '...', "..." or `...` string; _bs just after a backslash
//   lt1, lt2    code after "<" and "<<"
//   hd_open     the rest of a heredoc's or nowdoc's "<<<" line
//   hd_bol      a heredoc's text at a line's start, after blanks
//   hd_id       a name of capitals, digits and "_" that begins a line of it
//   hd_body     the rest of a line of it
//
// "<?php" and a blank, or "<?=", open PHP's code ("<?" alone does not, as
// with short_open_tag off), and "?>" closes it, even in a line comment,
// which a line feed or CR also ends; block comments do not nest, and "#["
// opens an attribute, code. Strings of each quote run on across lines, a
// backslash protecting the byte after it. A heredoc or nowdoc (<<<NAME,
// <<<"NAME", <<<'NAME') is text from the line after "<<<" to a line that
// begins, after blanks, with a name of capitals, digits and "_" followed by
// ";", ",", ")" or "]": its name is not remembered, so any such line ends
// it, and one of another name ends it nowhere. Such a name at a line's
// start is written as code and as the text alike, since what follows it
// shows what it was. A backslash in a string stays wherever code does; one
// in a heredoc, whose text the views that keep code blank, does not.
#include "language_source.h"
#include "languages.h"

namespace {

// One row a line, each named after it as the states are listed above.
// clang-format off
constexpr language_table<26> source = {{
    "<c4 .c0", // 0 html
    "/9 #^0 ?^1 'c^6 \"c^8 `c^^0 <c^^2 .c1", // 1 code
    "Ae2Be2Ce2De2Ee2Fe2Ge2He2Ie2Je2Ke2Le2Me2Ne2Oe2Pe2Qe2Re2Se2Te2Ue2Ve2We2Xe2Ye2Ze2_e2~0e2~1e2~2e2~3e2~4e2~5e2~6e2~7e2~8e2~9e2;c1,c1)c1]c1\nc1\rc1.s3", // 2 hd_id
    "\ns^^5 .s3", // 3 hd_body
    "?c5 <c4 .c0", // 4 h_lt
    "=c1 pc6 Pc6 <c4 .c0", // 5 h_q
    "hc7 Hc7 <c4 .c0", // 6 h_p
    "pc8 Pc8 <c4 .c0", // 7 h_ph
    "~ c1 \tc1 \nc1 \rc1 <c4 .c0", // 8 h_php
    "*&/mm^4 /&/mm^2 ?&/c^1 #&/c^0 '&/cc^6 \"&/cc^8 `&/cc^^0 <&/cc^^2 .&/cc1", // 9 slash
    "[&#cc1 ?&#m^3 \n&#mc1 \r&#mc1 .&#mm^2", // 10 hash
    ">&?cc0 ?&?c^1 /&?c9 #&?c^0 '&?cc^6 \"&?cc^8 `&?cc^^0 <&?cc^^2 .&?cc1", // 11 qcode
    "\nc1 \rc1 ?^3 .m^2", // 12 line
    ">&?cc0 ?&?m^3 \n&?mc1 \r&?mc1 .&?mm^2", // 13 line_q
    "*m^5 .m^4", // 14 block
    "/m1 *m^5 .m^4", // 15 block_star
    "'c1 \\e^7 .s^6", // 16 sq
    "\\e^6 .s^6", // 17 sq_bs
    "\"c1 \\e^9 .s^8", // 18 dq
    "\\e^8 .s^8", // 19 dq_bs
    "`c1 \\e^^1 .s^^0", // 20 bt
    "\\e^^0 .s^^0", // 21 bt_bs
    "<c^^3 /9 #^0 ?^1 'c^6 \"c^8 `c^^0 .c1", // 22 lt1
    "<c^^4 /9 #^0 ?^1 'c^6 \"c^8 `c^^0 .c1", // 23 lt2
    "\nc^^5 .c^^4", // 24 hd_open
    "~ s^^5\ts^^5\ns^^5Ae2Be2Ce2De2Ee2Fe2Ge2He2Ie2Je2Ke2Le2Me2Ne2Oe2Pe2Qe2Re2Se2Te2Ue2Ve2We2Xe2Ye2Ze2_e2.s3", // 25 hd_bol
}, {
    "", "", "", "", "", "", "", "", "", "&/c", "&#m", "&?c", "", "&?m", "", "", "", "", "", "", "", "", "", "", "", ""
}};
// clang-format on

static_assert(rendered_views_of<source>::well_formed,
              "every source row must be of the notation, and each view it makes well formed");
static_assert(listed_states("php") == std::size(source.rows),
              "the table of languages must give php the states of its table");

} // namespace

extern const language_views php_views = rendered_views_of<source>::tables;
