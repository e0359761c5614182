// HTML's table: a row for each state, written once, and from it a table for
// each view (language_source.h), which keeps the bytes of its kinds as they
// stand and blanks the rest (a space, but a byte below 0x20 is copied). The
// markup and the text between it are code; the comments, "<!--" to "-->",
// are comments; the values in quotes of attributes and of a "<!DOCTYPE"
// are strings, their quotes code. The text of a <script> or <style>
// element is code to its end tag, as HTML reads it, so a "<!--" there opens
// nothing. Read by the third edition of the notation: "^" adds ten to a
// state, "&" writes the byte after it, and "~" makes the byte after it a
// key. The states, named in the rows:
//
//   text        the text between markup
//   lt          just after a "<", held: "<!-" opens a comment, and a blank,
//               a digit, "=", "-", a quote or ">" after it make it text
//   tag         a tag, "<" to ">"; _dq and _sq a value in '"' or "'"
//   bang        just after "<!", held
//   com_open    just after "<!-"; com a comment, com_d1 and com_d2 after
//               one and two "-" in it
//   decl        "<!" and what follows (a "<!DOCTYPE"), to its ">"; _dq and
//               _sq in a literal
//   t_...       "<" and the letters of "script" or "style" so far, in any
//               case; after all of them, a blank, "/" or ">" makes it their
//               tag
//   stag, ytag  a <script> or <style> tag, as tag, whose ">" begins the
//               element's text
//   sraw, yraw  the text of a <script> or <style> element; sr_lt after a
//               "<" in it, sr_N after "</" and N letters of "script", yr_...
//               the same for "style"
#include "language_source.h"
#include "languages.h"

namespace {

// One row a line, each named after it as the states are listed above.
// clang-format off
constexpr language_table<46> source = {{
    "<1 .c0", // 0 text
    "!5<&<c1~ &<cc0\t&<cc0\n&<cc0\r&<cc0\f&<cc0~0&<cc0~1&<cc0~2&<cc0~3&<cc0~4&<cc0~5&<cc0~6&<cc0~7&<cc0~8&<cc0~9&<cc0=&<cc0-&<cc0\"&<cc0'&<cc0>&<cc0s&<cc^3S&<cc^3.&<cc2", // 1 lt
    ">c0 \"c3 'c4 .c2", // 2 tag
    "\"c2 .s3", // 3 tag_dq
    "'c2 .s4", // 4 tag_sq
    "-&<m&!mm6 >&<c&!cc0 \"&<c&!cc^1 '&<c&!cc^2 .&<c&!cc^0", // 5 bang
    ".m7", // 6 com_open
    "-m8 .m7", // 7 com
    "-m9 .m7", // 8 com_d1
    ">m0 -m9 .m7", // 9 com_d2
    ">c0 \"c^1 'c^2 .c^0", // 10 decl
    "\"c^0 .s^1", // 11 decl_dq
    "'c^0 .s^2", // 12 decl_sq
    ">c0\"c3'c4cc^4Cc^4tc^9Tc^9.c2", // 13 t_s
    ">c0\"c3'c4rc^5Rc^5.c2", // 14 t_sc
    ">c0\"c3'c4ic^6Ic^6.c2", // 15 t_scr
    ">c0\"c3'c4pc^7Pc^7.c2", // 16 t_scri
    ">c0\"c3'c4tc^8Tc^8.c2", // 17 t_scrip
    "~ c^^3\tc^^3\nc^^3\rc^^3\fc^^3/c^^3>c^^6\"c3'c4.c2", // 18 t_script
    ">c0\"c3'c4yc^^0Yc^^0.c2", // 19 t_st
    ">c0\"c3'c4lc^^1Lc^^1.c2", // 20 t_sty
    ">c0\"c3'c4ec^^2Ec^^2.c2", // 21 t_styl
    "~ c^^^5\tc^^^5\nc^^^5\rc^^^5\fc^^^5/c^^^5>c^^^8\"c3'c4.c2", // 22 t_style
    ">c^^6 \"c^^4 'c^^5 .c^^3", // 23 stag
    "\"c^^3 .s^^4", // 24 stag_dq
    "'c^^3 .s^^5", // 25 stag_sq
    "<c^^7 .c^^6", // 26 sraw
    "/c^^8 <c^^7 .c^^6", // 27 sr_lt
    "sc^^9Sc^^9<c^^7.c^^6", // 28 sr_0
    "cc^^^0Cc^^^0<c^^7.c^^6", // 29 sr_1
    "rc^^^1Rc^^^1<c^^7.c^^6", // 30 sr_2
    "ic^^^2Ic^^^2<c^^7.c^^6", // 31 sr_3
    "pc^^^3Pc^^^3<c^^7.c^^6", // 32 sr_4
    "tc^^^4Tc^^^4<c^^7.c^^6", // 33 sr_5
    "~ c2\tc2\nc2\rc2\fc2/c2>c0<c^^7.c^^6", // 34 sr_6
    ">c^^^8 \"c^^^6 'c^^^7 .c^^^5", // 35 ytag
    "\"c^^^5 .s^^^6", // 36 ytag_dq
    "'c^^^5 .s^^^7", // 37 ytag_sq
    "<c^^^9 .c^^^8", // 38 yraw
    "/c^^^^0 <c^^^9 .c^^^8", // 39 yr_lt
    "sc^^^^1Sc^^^^1<c^^^9.c^^^8", // 40 yr_0
    "tc^^^^2Tc^^^^2<c^^^9.c^^^8", // 41 yr_1
    "yc^^^^3Yc^^^^3<c^^^9.c^^^8", // 42 yr_2
    "lc^^^^4Lc^^^^4<c^^^9.c^^^8", // 43 yr_3
    "ec^^^^5Ec^^^^5<c^^^9.c^^^8", // 44 yr_4
    "~ c2\tc2\nc2\rc2\fc2/c2>c0<c^^^9.c^^^8", // 45 yr_5
}, {
    "", "&<c", "", "", "", "&<c&!c", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""
}};
// clang-format on

static_assert(rendered_views_of<source>::well_formed,
              "every source row must be of the notation, and each view it makes well formed");
static_assert(listed_states("html") == std::size(source.rows),
              "the table of languages must give html the states of its table");

} // namespace

extern const language_views html_views = rendered_views_of<source>::tables;
