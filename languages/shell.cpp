// The shell's table: a row for each state, written once, and from it a
// table for each view (language_source.h), which keeps the bytes of its
// kinds as they stand and blanks the rest (a space, but a byte below 0x20 is
// copied); the quotes are code. Read by the third edition of the notation:
// "^" adds ten to a state, "&" writes the byte after it, and "~" makes the
// byte after it a key. The states, named in the rows:
//
//   ws          code where a word begins, so that "#" opens a comment
//   w           code inside a word
//   hd_bol      a heredoc's text, at a line's start (or after its tabs)
//   hd_name     after a capital at that start, and capitals, digits and
//               "_": the line that ends the heredoc, if a line feed comes next
//   hd_name_us  the same after a "_", and letters of either case, digits
//               and "_"
//   hd_body     the rest of a line of a heredoc's text
//   hd_q        a heredoc's quoted name ('EOF', "EOF")
//   hd_word     a heredoc's bare name (EOF)
//   comment     a "#" comment, to the line feed
//   bs          code just after a backslash, which protects the byte
//   sq          a string in single quotes
//   dq          a string in double quotes; _bs just after a backslash,
//               _dollar just after a "$"
//   dq_cmdN     its "$(...)", N parentheses deep past the first; _dq and _sq
//               inside a string there, _bs just after a backslash
//   dq_param    its "${...}"; _dq inside a string there
//   dq_bt       its "`...`"
//   dollar      code just after a "$": "$#" names the count of arguments
//   ansi        a string $'...'; _bs just after a backslash
//   param       code of a "${...}", whose "#" opens no comment; _dq and _sq
//               inside a string there, _bs just after a backslash
//   lt, lt2     code just after "<" and "<<"; lt2_sq and lt2_dq after "<<"
//               and a quote, which a heredoc's name may follow
//   hd_line     the rest of the line of a heredoc's "<<", code; hd_ws after
//               a blank there, hd_comment a comment, hd_dq and hd_sq
//               strings, hd_bs just after a backslash
//
// A "#" opens a comment only where a word begins: at a line's start, or
// after a blank or one of ";", "&", "|", "(" and "`"; a line feed ends it.
// Strings run on across lines. A hole of a string in double quotes is its
// text: "$(...)" to its ")", its parentheses counted to a depth of 2 and a
// string inside it followed; "${...}" to its "}"; "`...`" to its "`". A
// heredoc's name is not remembered: "<<" and a name that begins with a
// capital or "_", bare or in quotes, after "-" and blanks, opens one, whose
// text begins on the next line and ends at a line of a name alone (tabs
// before it): capitals, digits and "_" after a capital, and letters of
// either case too after a "_"; the bytes of such a name at a line's start are
// written as code and as the text alike. A name that begins otherwise opens
// no heredoc. A backslash in a string with escapes stays wherever code does.
#include "language_source.h"
#include "languages.h"

namespace {

// One row a line, each named after it as the states are listed above.
// clang-format off
constexpr language_table<49> source = {{
    "#m8 ~ c0 \tc0 \nc0 \rc0 ;c0 &c0 ~|c0 (c0 `c0 'c^0 \"c^1 \\c9 $c^^^0 <c^^^8 .c1", // 0 ws
    "~ c0 \tc0 \nc0 \rc0 ;c0 &c0 ~|c0 (c0 `c0 'c^0 \"c^1 \\c9 $c^^^0 <c^^^8 .c1", // 1 w
    "\ts2\ns2_e4Ae3Be3Ce3De3Ee3Fe3Ge3He3Ie3Je3Ke3Le3Me3Ne3Oe3Pe3Qe3Re3Se3Te3Ue3Ve3We3Xe3Ye3Ze3.s5", // 2 hd_bol
    "\nc0\re3Ae3Be3Ce3De3Ee3Fe3Ge3He3Ie3Je3Ke3Le3Me3Ne3Oe3Pe3Qe3Re3Se3Te3Ue3Ve3We3Xe3Ye3Ze3_e3~0e3~1e3~2e3~3e3~4e3~5e3~6e3~7e3~8e3~9e3.s5", // 3 hd_name
    "\nc0\re4Ae4Be4Ce4De4Ee4Fe4Ge4He4Ie4Je4Ke4Le4Me4Ne4Oe4Pe4Qe4Re4Se4Te4Ue4Ve4We4Xe4Ye4Ze4_e4~0e4~1e4~2e4~3e4~4e4~5e4~6e4~7e4~8e4~9e4ae4be4ce4de4ee4fe4ge4he4ie4je4ke4le4me4ne4oe4pe4qe4re4se4te4ue4ve4we4xe4ye4ze4.s5", // 4 hd_name_us
    "\ns2 .s5", // 5 hd_body
    "'c^^^^2 \"c^^^^2 \nc2 .c6", // 6 hd_q
    "\nc2 ~ c^^^^3 \tc^^^^3 \"c^^^^5 'c^^^^7 \\c^^^^8 .c7", // 7 hd_word
    "\nc0 .m8", // 8 comment
    ".c1", // 9 bs
    "'c1 .s^0", // 10 sq
    "\"c1 \\e^2 $s^3 `s^^8 .s^1", // 11 dq
    "\\e^1 .s^1", // 12 dq_bs
    "(s^4 ~{s^^4 \"c1 \\e^2 $s^3 `s^^8 .s^1", // 13 dq_dollar
    ")s^1 (s^9 \"s^5 's^7 \\s^8 .s^4", // 14 dq_cmd0
    "\"s^4 \\s^6 .s^5", // 15 dq_cmd0_dq
    ".s^5", // 16 dq_cmd0_dq_bs
    "'s^4 .s^7", // 17 dq_cmd0_sq
    ".s^4", // 18 dq_cmd0_bs
    ")s^4 (s^9 \"s^^0 's^^2 \\s^^3 .s^9", // 19 dq_cmd1
    "\"s^9 \\s^^1 .s^^0", // 20 dq_cmd1_dq
    ".s^^0", // 21 dq_cmd1_dq_bs
    "'s^9 .s^^2", // 22 dq_cmd1_sq
    ".s^9", // 23 dq_cmd1_bs
    "~}s^1 \"s^^5 \\s^^7 .s^^4", // 24 dq_param
    "\"s^^4 \\s^^6 .s^^5", // 25 dq_param_dq
    ".s^^5", // 26 dq_param_dq_bs
    ".s^^4", // 27 dq_param_bs
    "`s^1 \\s^^9 .s^^8", // 28 dq_bt
    ".s^^8", // 29 dq_bt_bs
    "#c1 'c^^^1 \"c^1 ~{c^^^3 (c0 ~ c0 \tc0 \nc0 \rc0 ;c0 &c0 ~|c0 `c0 \\c9 $c^^^0 <c^^^8 .c1", // 30 dollar
    "'c1 \\e^^^2 .s^^^1", // 31 ansi
    "\\e^^^1 .s^^^1", // 32 ansi_bs
    "~}c1 \"c^^^5 'c^^^7 \\c^^^4 .c^^^3", // 33 param
    ".c^^^3", // 34 param_bs
    "\"c^^^3 \\e^^^6 .s^^^5", // 35 param_dq
    "\\e^^^5 .s^^^5", // 36 param_dq_bs
    "'c^^^3 .s^^^7", // 37 param_sq
    "<c^^^9 #c1 ~ c0 \tc0 \nc0 \rc0 ;c0 &c0 ~|c0 (c0 `c0 'c^0 \"c^1 \\c9 $c^^^0 .c1", // 38 lt
    "<c1-c^^^9~ c^^^9\tc^^^9\\c^^^9'c^^^^0\"c^^^^1Ac7Bc7Cc7Dc7Ec7Fc7Gc7Hc7Ic7Jc7Kc7Lc7Mc7Nc7Oc7Pc7Qc7Rc7Sc7Tc7Uc7Vc7Wc7Xc7Yc7Zc7_c7#c1\nc0\rc0;c0&c0~|c0(c0`c0$c^^^0.c1", // 39 lt2
    "Ac6Bc6Cc6Dc6Ec6Fc6Gc6Hc6Ic6Jc6Kc6Lc6Mc6Nc6Oc6Pc6Qc6Rc6Sc6Tc6Uc6Vc6Wc6Xc6Yc6Zc6_c6'c1.s^0", // 40 lt2_sq
    "Ac6Bc6Cc6Dc6Ec6Fc6Gc6Hc6Ic6Jc6Kc6Lc6Mc6Nc6Oc6Pc6Qc6Rc6Sc6Tc6Uc6Vc6Wc6Xc6Yc6Zc6_c6\"c1\\e^2$s^3.s^1", // 41 lt2_dq
    "\nc2 ~ c^^^^3 \tc^^^^3 ;c^^^^3 ~|c^^^^3 &c^^^^3 \"c^^^^5 'c^^^^7 \\c^^^^8 .c^^^^2", // 42 hd_line
    "#m^^^^4 \nc2 ~ c^^^^3 \tc^^^^3 ;c^^^^3 ~|c^^^^3 &c^^^^3 \"c^^^^5 'c^^^^7 \\c^^^^8 .c^^^^2", // 43 hd_ws
    "\nc2 .m^^^^4", // 44 hd_comment
    "\"c^^^^2 \\e^^^^6 .s^^^^5", // 45 hd_dq
    "\\e^^^^5 .s^^^^5", // 46 hd_dq_bs
    "'c^^^^2 .s^^^^7", // 47 hd_sq
    ".c^^^^2", // 48 hd_bs
}, {
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""
}};
// clang-format on

static_assert(rendered_views_of<source>::well_formed,
              "every source row must be of the notation, and each view it makes well formed");
static_assert(listed_states("shell") == std::size(source.rows),
              "the table of languages must give shell the states of its table");

} // namespace

extern const language_views shell_views = rendered_views_of<source>::tables;
