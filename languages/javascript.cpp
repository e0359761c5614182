// JavaScript's and TypeScript's table: a row for each state, written once,
// and from it a table for each view (language_source.h), which keeps the
// bytes of its kinds as they stand and blanks the rest (a space, but a byte
// below 0x20 is copied); the quotes, backquotes and a regular expression's
// slashes and flags are code. Read by the third edition of the notation:
// "^" adds ten to a state, "&" writes the byte after it, and "~" makes the
// byte after it a key.
//
//   0  the start: code as in 1, where a "#" opens a line comment, as the
//      "#!" line of a script is one
//   1  code where a "/" opens a regular expression ("R")
//   2  code as in 1, a "/" held until the next byte shows what it opens
//   3  code as in 10, a "/" held until the next byte shows whether it divides
//   4  inside a '...' string
//   5  inside a "..." string
//   6  inside a `...` template, which runs on across lines
//   7  inside a regular expression /.../
//   8  inside a class [...] of a regular expression
//   9  code just after ")" or "]", as in 10 but that a keyword may begin ("C")
//  10  code just after an operand: a name, a number, a literal, ")" or "]",
//      where a "/" divides ("O")
//  11 to 21, and 51 to 99: a name begun where a "/" would open a regular
//      expression, or after ")" or "]", as far as it may yet be a keyword
//      that ends no operand ("w:" and the letters read so far)
//  22  inside a "//" comment, after code as in 1
//  23  inside a block comment, after code as in 1
//  24  the same, just after a "*"
//  25  inside a block comment, after code as in 10
//  26  the same, just after a "*"
//  27  inside a '...' string, just after a backslash
//  28  inside a '...' string, just after a backslash and a CR
//  29  inside a "..." string, just after a backslash
//  30  inside a "..." string, just after a backslash and a CR
//  31  inside a template, just after a backslash
//  32  inside a regular expression, just after a backslash
//  33  inside a class, just after a backslash
//  34  inside a "//" comment, after code as in 10
//  35  inside a template, just after a "$"
//  36 to 50: inside a template's ${...} ("sub"), at a depth of braces of
//      0, 1 or 2; inside a template within it ("tpl2_"), just after its
//      backslash or its "$"; and inside that template's own ${...} ("sub2_")
// 100  code as in 9, a "/" held until the next byte shows whether it divides
// 101  inside a "//" comment, after code as in 9
// 102  inside a block comment, after code as in 9
// 103  the same, just after a "*"
//
// Whether a "/" divides or opens a regular expression is told from the code
// before it. At the start and after "(", ",", "=", ":", "[", "!", "&", "?",
// ";", "{", "}", "|", "^", "~", "+", "-", "*", "%" or ">" (so after "=>"
// too) it opens one, and so it does after a keyword that ends no operand
// (return typeof instanceof in of new delete void throw case do else yield
// await) begun there, or after ")" or "]" with only spaces, bytes below
// 0x20 and comments between (`if (x) return /y/`). After any other byte, of
// a name or a number (a letter, a digit, "_", "$", a byte of 0x80 and
// above), ")" or "]", it divides, and so it does after a "/" that divided.
// A space, "." and "<" leave the code as it was, as do a comment and each
// byte below 0x20, which blanking copies: so blanking the text again reads
// it as it was. A keyword is told only where a name begins there: after
// another operand ("a\nreturn /x/" with no ";") it is read as a name.
//
// A template's ${...} is the template's text, as its literal's contents, but
// its braces are followed, to a depth of 2 past which they are not counted,
// and a template inside it to its end, that template's own ${...} to its
// first "}"; so a backquote inside ${...} ends nothing. Its strings, regular
// expressions and comments are its text: a brace or a backquote inside one
// counts as any other (measured on real code, following its strings' quotes
// mends fewer files than the quotes of its regular expressions then break).
//
// A line feed or a CR ends a line comment, and a string or regular
// expression still open; a backslash and a line feed, or CR LF, continue a
// string. A backslash in a literal stays wherever code does. The "/" held
// in states 2 and 3 is written with "&", as code or as the comment it opens.
// Every byte of 0x80 and above steps alike, so U+2028 and U+2029 end no
// line comment: the bindings blank a string's characters beyond ASCII
// through one byte that stands for each, which needs it.
#include "language_source.h"
#include "languages.h"

namespace {

// One row a line, each named after it as the states are listed above.
// clang-format off
constexpr language_table<104> source = {{
    "#m^^2/2'c4\"c5`c6~ c1~.c1<c1\1c1\2c1\3c1\4c1\5c1\6c1\7c1\10c1\tc1\nc1\13c1\fc1\rc1\16c1\17c1\20c1\21c1\22c1\23c1\24c1\25c1\26c1\27c1\30c1\31c1\32c1\33c1\34c1\35c1\36c1\37c1(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9ac^1cc^2dc^3ec^4ic^5nc^6oc^7rc^8tc^9vc^^0yc^^1.c^0", // 0 start
    "/2'c4\"c5`c6~ c1~.c1<c1\1c1\2c1\3c1\4c1\5c1\6c1\7c1\10c1\tc1\nc1\13c1\fc1\rc1\16c1\17c1\20c1\21c1\22c1\23c1\24c1\25c1\26c1\27c1\30c1\31c1\32c1\33c1\34c1\35c1\36c1\37c1(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9ac^1cc^2dc^3ec^4ic^5nc^6oc^7rc^8tc^9vc^^0yc^^1.c^0", // 1 R
    "*&/mm^^3 /&/mm^^2 [&/cs8 \\&/ce^^^2 \n&/cc1 \r&/cc1 .&/cs7", // 2 held_r
    "*&/mm^^5/&/mm^^^4'&/cc4\"&/cc5`&/cc6(&/cc1,&/cc1=&/cc1:&/cc1[&/cc1!&/cc1&&/cc1?&/cc1;&/cc1~{&/cc1~}&/cc1~|&/cc1^&/cc1~~&/cc1+&/cc1-&/cc1*&/cc1%&/cc1>&/cc1)&/cc9]&/cc9.&/cc^0", // 3 held_o
    "'c^0 \\e^^7 \nc1 \rc1 .s4", // 4 sq
    "\"c^0 \\e^^9 \nc1 \rc1 .s5", // 5 dq
    "`c^0 \\e^^^1 $s^^^5 .s6", // 6 tpl
    "/c^0 \\e^^^2 [s8 \nc1 \rc1 .s7", // 7 re
    "]s7 \\e^^^3 \nc1 \rc1 .s8", // 8 cls
    "/^^^^^^^^^^0'c4\"c5`c6~ c9\1c9\2c9\3c9\4c9\5c9\6c9\7c9\10c9\tc9\nc9\13c9\fc9\rc9\16c9\17c9\20c9\21c9\22c9\23c9\24c9\25c9\26c9\27c9\30c9\31c9\32c9\33c9\34c9\35c9\36c9\37c9(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9ac^1cc^2dc^3ec^4ic^5nc^6oc^7rc^8tc^9vc^^0yc^^1.c^0", // 9 C
    "/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 10 O
    "wc^^^^^1/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 11 w:a
    "ac^^^^^2/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 12 w:c
    "ec^^^^^3oc^^^^^4/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 13 w:d
    "lc^^^^^5/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 14 w:e
    "nc^^^^^6/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 15 w:i
    "ec^^^^^7/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 16 w:n
    "fc^^^^^8/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 17 w:o
    "ec^^^^^9/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 18 w:r
    "hc^^^^^^0yc^^^^^^1/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 19 w:t
    "oc^^^^^^2/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 20 w:v
    "ic^^^^^^3/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 21 w:y
    "\nc1 \rc1 .m^^2", // 22 lc_r
    "*m^^4 .m^^3", // 23 bc_r
    "/m1 *m^^4 .m^^3", // 24 bc_r_star
    "*m^^6 .m^^5", // 25 bc_o
    "/m^0 *m^^6 .m^^5", // 26 bc_o_star
    "\rs^^8 \\e4 .s4", // 27 sq_bs
    "\ns4 'c^0 \\e^^7 \rc1 .s4", // 28 sq_bs_cr
    "\rs^^^0 \\e5 .s5", // 29 dq_bs
    "\ns5 \"c^0 \\e^^9 \rc1 .s5", // 30 dq_bs_cr
    "\\e6 .s6", // 31 tpl_bs
    "\nc1 \rc1 \\e7 .s7", // 32 re_bs
    "\nc1 \rc1 \\e8 .s8", // 33 cls_bs
    "\nc^0 \rc^0 .m^^^4", // 34 lc_o
    "~{s^^^6 `c^0 \\e^^^1 $s^^^5 .s6", // 35 tpl_dollar
    "~}s6 ~{s^^^^1 `s^^^7 \\e^^^6 .s^^^6", // 36 sub0
    "`s^^^6 \\e^^^8 $s^^^9 .s^^^7", // 37 tpl2_0
    "\\e^^^7 .s^^^7", // 38 tpl2_bs0
    "~{s^^^^0 `s^^^6 \\e^^^8 $s^^^9 .s^^^7", // 39 tpl2_dollar0
    "~}s^^^7 \\e^^^^0 .s^^^^0", // 40 sub2_0
    "~}s^^^6 ~{s^^^^6 `s^^^^2 \\e^^^^1 .s^^^^1", // 41 sub1
    "`s^^^^1 \\e^^^^3 $s^^^^4 .s^^^^2", // 42 tpl2_1
    "\\e^^^^2 .s^^^^2", // 43 tpl2_bs1
    "~{s^^^^5 `s^^^^1 \\e^^^^3 $s^^^^4 .s^^^^2", // 44 tpl2_dollar1
    "~}s^^^^2 \\e^^^^5 .s^^^^5", // 45 sub2_1
    "~}s^^^^1 ~{s^^^^6 `s^^^^7 \\e^^^^6 .s^^^^6", // 46 sub2
    "`s^^^^6 \\e^^^^8 $s^^^^9 .s^^^^7", // 47 tpl2_2
    "\\e^^^^7 .s^^^^7", // 48 tpl2_bs2
    "~{s^^^^^0 `s^^^^6 \\e^^^^8 $s^^^^9 .s^^^^7", // 49 tpl2_dollar2
    "~}s^^^^7 \\e^^^^^0 .s^^^^^0", // 50 sub2_2
    "ac^^^^^^4/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 51 w:aw
    "sc^^^^^^5/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 52 w:ca
    "lc^^^^^^6/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 53 w:de
    "/2'c4\"c5`c6~ c1~.c1<c1\1c1\2c1\3c1\4c1\5c1\6c1\7c1\10c1\tc1\nc1\13c1\fc1\rc1\16c1\17c1\20c1\21c1\22c1\23c1\24c1\25c1\26c1\27c1\30c1\31c1\32c1\33c1\34c1\35c1\36c1\37c1(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 54 w:do
    "sc^^^^^^7/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 55 w:el
    "sc^^^^^^8/2'c4\"c5`c6~ c1~.c1<c1\1c1\2c1\3c1\4c1\5c1\6c1\7c1\10c1\tc1\nc1\13c1\fc1\rc1\16c1\17c1\20c1\21c1\22c1\23c1\24c1\25c1\26c1\27c1\30c1\31c1\32c1\33c1\34c1\35c1\36c1\37c1(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 56 w:in
    "wc^^^^^^9/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 57 w:ne
    "/2'c4\"c5`c6~ c1~.c1<c1\1c1\2c1\3c1\4c1\5c1\6c1\7c1\10c1\tc1\nc1\13c1\fc1\rc1\16c1\17c1\20c1\21c1\22c1\23c1\24c1\25c1\26c1\27c1\30c1\31c1\32c1\33c1\34c1\35c1\36c1\37c1(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 58 w:of
    "tc^^^^^^^0/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 59 w:re
    "rc^^^^^^^1/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 60 w:th
    "pc^^^^^^^2/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 61 w:ty
    "ic^^^^^^^3/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 62 w:vo
    "ec^^^^^^^4/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 63 w:yi
    "ic^^^^^^^5/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 64 w:awa
    "ec^^^^^^^6/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 65 w:cas
    "ec^^^^^^^7/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 66 w:del
    "ec^^^^^^^8/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 67 w:els
    "tc^^^^^^^9/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 68 w:ins
    "/2'c4\"c5`c6~ c1~.c1<c1\1c1\2c1\3c1\4c1\5c1\6c1\7c1\10c1\tc1\nc1\13c1\fc1\rc1\16c1\17c1\20c1\21c1\22c1\23c1\24c1\25c1\26c1\27c1\30c1\31c1\32c1\33c1\34c1\35c1\36c1\37c1(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 69 w:new
    "uc^^^^^^^^0/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 70 w:ret
    "oc^^^^^^^^1/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 71 w:thr
    "ec^^^^^^^^2/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 72 w:typ
    "dc^^^^^^^^3/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 73 w:voi
    "lc^^^^^^^^4/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 74 w:yie
    "tc^^^^^^^^5/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 75 w:awai
    "/2'c4\"c5`c6~ c1~.c1<c1\1c1\2c1\3c1\4c1\5c1\6c1\7c1\10c1\tc1\nc1\13c1\fc1\rc1\16c1\17c1\20c1\21c1\22c1\23c1\24c1\25c1\26c1\27c1\30c1\31c1\32c1\33c1\34c1\35c1\36c1\37c1(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 76 w:case
    "tc^^^^^^^^6/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 77 w:dele
    "/2'c4\"c5`c6~ c1~.c1<c1\1c1\2c1\3c1\4c1\5c1\6c1\7c1\10c1\tc1\nc1\13c1\fc1\rc1\16c1\17c1\20c1\21c1\22c1\23c1\24c1\25c1\26c1\27c1\30c1\31c1\32c1\33c1\34c1\35c1\36c1\37c1(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 78 w:else
    "ac^^^^^^^^7/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 79 w:inst
    "rc^^^^^^^^8/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 80 w:retu
    "wc^^^^^^^^9/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 81 w:thro
    "oc^^^^^^^^^0/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 82 w:type
    "/2'c4\"c5`c6~ c1~.c1<c1\1c1\2c1\3c1\4c1\5c1\6c1\7c1\10c1\tc1\nc1\13c1\fc1\rc1\16c1\17c1\20c1\21c1\22c1\23c1\24c1\25c1\26c1\27c1\30c1\31c1\32c1\33c1\34c1\35c1\36c1\37c1(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 83 w:void
    "dc^^^^^^^^^1/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 84 w:yiel
    "/2'c4\"c5`c6~ c1~.c1<c1\1c1\2c1\3c1\4c1\5c1\6c1\7c1\10c1\tc1\nc1\13c1\fc1\rc1\16c1\17c1\20c1\21c1\22c1\23c1\24c1\25c1\26c1\27c1\30c1\31c1\32c1\33c1\34c1\35c1\36c1\37c1(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 85 w:await
    "ec^^^^^^^^^2/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 86 w:delet
    "nc^^^^^^^^^3/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 87 w:insta
    "nc^^^^^^^^^4/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 88 w:retur
    "/2'c4\"c5`c6~ c1~.c1<c1\1c1\2c1\3c1\4c1\5c1\6c1\7c1\10c1\tc1\nc1\13c1\fc1\rc1\16c1\17c1\20c1\21c1\22c1\23c1\24c1\25c1\26c1\27c1\30c1\31c1\32c1\33c1\34c1\35c1\36c1\37c1(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 89 w:throw
    "fc^^^^^^^^^5/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 90 w:typeo
    "/2'c4\"c5`c6~ c1~.c1<c1\1c1\2c1\3c1\4c1\5c1\6c1\7c1\10c1\tc1\nc1\13c1\fc1\rc1\16c1\17c1\20c1\21c1\22c1\23c1\24c1\25c1\26c1\27c1\30c1\31c1\32c1\33c1\34c1\35c1\36c1\37c1(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 91 w:yield
    "/2'c4\"c5`c6~ c1~.c1<c1\1c1\2c1\3c1\4c1\5c1\6c1\7c1\10c1\tc1\nc1\13c1\fc1\rc1\16c1\17c1\20c1\21c1\22c1\23c1\24c1\25c1\26c1\27c1\30c1\31c1\32c1\33c1\34c1\35c1\36c1\37c1(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 92 w:delete
    "cc^^^^^^^^^6/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 93 w:instan
    "/2'c4\"c5`c6~ c1~.c1<c1\1c1\2c1\3c1\4c1\5c1\6c1\7c1\10c1\tc1\nc1\13c1\fc1\rc1\16c1\17c1\20c1\21c1\22c1\23c1\24c1\25c1\26c1\27c1\30c1\31c1\32c1\33c1\34c1\35c1\36c1\37c1(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 94 w:return
    "/2'c4\"c5`c6~ c1~.c1<c1\1c1\2c1\3c1\4c1\5c1\6c1\7c1\10c1\tc1\nc1\13c1\fc1\rc1\16c1\17c1\20c1\21c1\22c1\23c1\24c1\25c1\26c1\27c1\30c1\31c1\32c1\33c1\34c1\35c1\36c1\37c1(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 95 w:typeof
    "ec^^^^^^^^^7/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 96 w:instanc
    "oc^^^^^^^^^8/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 97 w:instance
    "fc^^^^^^^^^9/3'c4\"c5`c6(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 98 w:instanceo
    "/2'c4\"c5`c6~ c1~.c1<c1\1c1\2c1\3c1\4c1\5c1\6c1\7c1\10c1\tc1\nc1\13c1\fc1\rc1\16c1\17c1\20c1\21c1\22c1\23c1\24c1\25c1\26c1\27c1\30c1\31c1\32c1\33c1\34c1\35c1\36c1\37c1(c1,c1=c1:c1[c1!c1&c1?c1;c1~{c1~}c1~|c1^c1~~c1+c1-c1*c1%c1>c1)c9]c9.c^0", // 99 w:instanceof
    "*&/mm^^^^^^^^^^2/&/mm^^^^^^^^^^1'&/cc4\"&/cc5`&/cc6(&/cc1,&/cc1=&/cc1:&/cc1[&/cc1!&/cc1&&/cc1?&/cc1;&/cc1~{&/cc1~}&/cc1~|&/cc1^&/cc1~~&/cc1+&/cc1-&/cc1*&/cc1%&/cc1>&/cc1)&/cc9]&/cc9.&/cc^0", // 100 held_c
    "\nc9 \rc9 .m^^^^^^^^^^1", // 101 lc_c
    "*m^^^^^^^^^^3 .m^^^^^^^^^^2", // 102 bc_c
    "/m9 *m^^^^^^^^^^3 .m^^^^^^^^^^2", // 103 bc_c_star
}, {
    "", "", "&/c", "&/c", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "&/c", "", "", "",
}};
// clang-format on

static_assert(rendered_views_of<source>::well_formed,
              "every source row must be of the notation, and each view it makes well formed");
static_assert(listed_states("javascript") == std::size(source.rows),
              "the table of languages must give javascript the states of its table");

} // namespace

extern const language_views javascript_views = rendered_views_of<source>::tables;
