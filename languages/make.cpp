// Make's table, as GNU make reads a makefile: a row for each state, written
// once, and from it a table for each view (language_source.h), which keeps
// the bytes of its kinds as they stand and blanks the rest (a space, but a
// byte below 0x20 is copied). A makefile has no strings of its own: all but
// its comments is code. Read by the third edition of the notation: "^" adds
// ten to a state, "&" writes the byte after it, and "~" makes the byte after
// it a key. The states, named in the rows:
//
// A line of make's own is, so far, plain (p0 outside a rule's recipe, p1
// where a recipe may go on), a rule's (r: a ":" came first) or an
// assignment's (a: a "=", or ":="); the states of such a line end in the
// one it is:
//
//   ls0, ls1    a line's start, outside a rule and where a recipe may go
//               on: a tab there begins a recipe line in the second
//   code_       a line of make's own
//   recipe      a recipe line, the shell's, or a rule's text after its
//               ";": a "#" in it is no comment of make's; rbs just after a
//               backslash
//   comment_    a "#" comment, to a line feed that no backslash escapes;
//               cbs_ just after a backslash
//   colon       just after a ":" of a plain line: "=" makes it an
//               assignment, anything else a rule
//   dollar_     just after a "$": "(" or "{" opens a reference
//   refN_       a reference or function call, nested N deep, in which "#"
//               is no comment, nor ":" or "=" the line's; refNbs_ just
//               after a backslash
//   bs_         just after a backslash of code, which escapes the byte
//               after it ("\#") or carries the line on to the next
//   lb0, lb1    blanks at a line's start
//   dfN_        the first N letters of "define" where a line starts;
//               dfend_ after all six
//   dname       the rest of a "define" line: its variable's name
//   body_ls     the start of a line of a "define"'s text, blanks and all
//   body        a line of a "define"'s text, which is the variable's value,
//               "#" and all
//   edN         the first N letters of "endef" where a line of such text
//               starts; edend after all five
//
// A recipe line is one that begins with a tab after a rule, where neither
// an assignment nor a "define" came since (a conditional, a comment or a
// blank line leaves it so), with the lines that backslashes carry it on
// to; elsewhere a tab is a blank. References nest to a depth of 3, deeper
// ones read as the third; a "define" is known by its own word at a line's
// start ("override define" is read as a line of make's), and ends at the
// first "endef", as if none nested.
#include "language_source.h"
#include "languages.h"

namespace {

// One row a line, each named after it as the states are listed above.
// clang-format off
constexpr language_table<71> source = {{
    "\tc^^^^9 ~ c^^^^9 dc^^^^^0 #m7 $c^2 \\c^3 \nc0 :c^1 =c4 .c1", // 0 ls0
    "#m7 $c^2 \\c^3 \nc0 :c^1 =c4 .c1", // 1 code_p0
    "#m8 $c^^1 \\c^^2 \nc6 :c^1 =c4 .c2", // 2 code_p1
    "#m9 $c^^^0 \\c^^^1 \nc6 ;c5 .c3", // 3 code_r
    "#m^0 $c^^^9 \\c^^^^0 \nc0 .c4", // 4 code_a
    "\\c^^^^8 \nc6 .c5", // 5 recipe
    "\tc5 ~ c^^^^^6 dc^^^^^7 #m8 $c^^1 \\c^^2 \nc6 :c^1 =c4 .c2", // 6 ls1
    "\\m^4 \nc0 .m7", // 7 comment_p0
    "\\m^^3 \nc6 .m8", // 8 comment_p1
    "\\m^^^2 \nc6 .m9", // 9 comment_r
    "\\m^^^^1 \nc0 .m^0", // 10 comment_a
    "=c4 :c^1 #m9 $c^^^0 \\c^^^1 \nc6 ;c5 .c3", // 11 colon
    "(c^5 ~{c^5 $c1 #m7 \\c^3 \nc0 :c^1 =c4 .c1", // 12 dollar_p0
    ".c1", // 13 bs_p0
    ".m7", // 14 cbs_p0
    ")c1 ~}c1 (c^7 ~{c^7 \\c^6 \nc0 .c^5", // 15 ref1_p0
    ".c^5", // 16 ref1bs_p0
    ")c^5 ~}c^5 (c^9 ~{c^9 \\c^8 \nc0 .c^7", // 17 ref2_p0
    ".c^7", // 18 ref2bs_p0
    ")c^7 ~}c^7 (c^9 ~{c^9 \\c^^0 \nc0 .c^9", // 19 ref3_p0
    ".c^9", // 20 ref3bs_p0
    "(c^^4 ~{c^^4 $c2 #m8 \\c^^2 \nc6 :c^1 =c4 .c2", // 21 dollar_p1
    ".c2", // 22 bs_p1
    ".m8", // 23 cbs_p1
    ")c2 ~}c2 (c^^6 ~{c^^6 \\c^^5 \nc6 .c^^4", // 24 ref1_p1
    ".c^^4", // 25 ref1bs_p1
    ")c^^4 ~}c^^4 (c^^8 ~{c^^8 \\c^^7 \nc6 .c^^6", // 26 ref2_p1
    ".c^^6", // 27 ref2bs_p1
    ")c^^6 ~}c^^6 (c^^8 ~{c^^8 \\c^^9 \nc6 .c^^8", // 28 ref3_p1
    ".c^^8", // 29 ref3bs_p1
    "(c^^^3 ~{c^^^3 $c3 #m9 \\c^^^1 \nc6 ;c5 .c3", // 30 dollar_r
    ".c3", // 31 bs_r
    ".m9", // 32 cbs_r
    ")c3 ~}c3 (c^^^5 ~{c^^^5 \\c^^^4 \nc6 .c^^^3", // 33 ref1_r
    ".c^^^3", // 34 ref1bs_r
    ")c^^^3 ~}c^^^3 (c^^^7 ~{c^^^7 \\c^^^6 \nc6 .c^^^5", // 35 ref2_r
    ".c^^^5", // 36 ref2bs_r
    ")c^^^5 ~}c^^^5 (c^^^7 ~{c^^^7 \\c^^^8 \nc6 .c^^^7", // 37 ref3_r
    ".c^^^7", // 38 ref3bs_r
    "(c^^^^2 ~{c^^^^2 $c4 #m^0 \\c^^^^0 \nc0 .c4", // 39 dollar_a
    ".c4", // 40 bs_a
    ".m^0", // 41 cbs_a
    ")c4 ~}c4 (c^^^^4 ~{c^^^^4 \\c^^^^3 \nc0 .c^^^^2", // 42 ref1_a
    ".c^^^^2", // 43 ref1bs_a
    ")c^^^^2 ~}c^^^^2 (c^^^^6 ~{c^^^^6 \\c^^^^5 \nc0 .c^^^^4", // 44 ref2_a
    ".c^^^^4", // 45 ref2bs_a
    ")c^^^^4 ~}c^^^^4 (c^^^^6 ~{c^^^^6 \\c^^^^7 \nc0 .c^^^^6", // 46 ref3_a
    ".c^^^^6", // 47 ref3bs_a
    ".c5", // 48 rbs
    "~ c^^^^9 \tc^^^^9 dc^^^^^0 #m7 $c^2 \\c^3 \nc0 :c^1 =c4 .c1", // 49 lb0
    "ec^^^^^1 #m7 $c^2 \\c^3 \nc0 :c^1 =c4 .c1", // 50 df1_0
    "fc^^^^^2 #m7 $c^2 \\c^3 \nc0 :c^1 =c4 .c1", // 51 df2_0
    "ic^^^^^3 #m7 $c^2 \\c^3 \nc0 :c^1 =c4 .c1", // 52 df3_0
    "nc^^^^^4 #m7 $c^2 \\c^3 \nc0 :c^1 =c4 .c1", // 53 df4_0
    "ec^^^^^5 #m7 $c^2 \\c^3 \nc0 :c^1 =c4 .c1", // 54 df5_0
    "~ c^^^^^^3 \tc^^^^^^3 \nc^^^^^^5 #m7 $c^2 \\c^3 :c^1 =c4 .c1", // 55 dfend_0
    "~ c^^^^^6 \tc^^^^^6 dc^^^^^7 #m8 $c^^1 \\c^^2 \nc6 :c^1 =c4 .c2", // 56 lb1
    "ec^^^^^8 #m8 $c^^1 \\c^^2 \nc6 :c^1 =c4 .c2", // 57 df1_1
    "fc^^^^^9 #m8 $c^^1 \\c^^2 \nc6 :c^1 =c4 .c2", // 58 df2_1
    "ic^^^^^^0 #m8 $c^^1 \\c^^2 \nc6 :c^1 =c4 .c2", // 59 df3_1
    "nc^^^^^^1 #m8 $c^^1 \\c^^2 \nc6 :c^1 =c4 .c2", // 60 df4_1
    "ec^^^^^^2 #m8 $c^^1 \\c^^2 \nc6 :c^1 =c4 .c2", // 61 df5_1
    "~ c^^^^^^3 \tc^^^^^^3 \nc^^^^^^5 #m8 $c^^1 \\c^^2 :c^1 =c4 .c2", // 62 dfend_1
    "\nc^^^^^^5 .c^^^^^^3", // 63 dname
    "\nc^^^^^^5 .c^^^^^^4", // 64 body
    "~ c^^^^^^5 \tc^^^^^^5 ec^^^^^^6 \nc^^^^^^5 .c^^^^^^4", // 65 body_ls
    "nc^^^^^^7 \nc^^^^^^5 .c^^^^^^4", // 66 ed1
    "dc^^^^^^8 \nc^^^^^^5 .c^^^^^^4", // 67 ed2
    "ec^^^^^^9 \nc^^^^^^5 .c^^^^^^4", // 68 ed3
    "fc^^^^^^^0 \nc^^^^^^5 .c^^^^^^4", // 69 ed4
    "~ c4 \tc4 #m^0 \nc0 .c^^^^^^4", // 70 edend
}, {
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""
}};
// clang-format on

static_assert(rendered_views_of<source>::well_formed,
              "every source row must be of the notation, and each view it makes well formed");
static_assert(listed_states("make") == std::size(source.rows),
              "the table of languages must give make the states of its table");

} // namespace

extern const language_views make_views = rendered_views_of<source>::tables;
