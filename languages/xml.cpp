// XML's table: a row for each state, written once, and from it a table for
// each view (language_source.h), which keeps the bytes of its kinds as they
// stand and blanks the rest (a space, but a byte below 0x20 is copied). The
// markup and the text between it are code; the comments, "<!--" to "-->",
// are comments; the values of attributes, the literals of a "<!DOCTYPE"
// and of the declarations inside it, and the text of a CDATA section are
// strings, their quotes and brackets code. Read by the third edition of the
// notation: "^" adds ten to a state, "&" writes the byte after it, and "~"
// makes the byte after it a key. The states, named in the rows:
//
//   text        the text between markup
//   lt          just after a "<", held: "<!-" opens a comment
//   bang        just after "<!", held
//   tag         a tag, "<" to ">"; _dq and _sq an attribute's value in '"'
//               or "'"
//   com_open    just after "<!-"; com a comment, com_d1 and com_d2 after
//               one and two "-" in it
//   cd_name     "<![" to the "[" that begins a CDATA section's text
//   cdata       a CDATA section's text; cd_b1 and cd_b2 after one and two
//               "]", held till a ">" shows whether they close it
//   pi          a processing instruction, "<?" to "?>"; pi_q after a "?"
//   decl        "<!" and a name (a "<!DOCTYPE"), to its ">"; _dq and _sq in
//               a literal
//   dtd         the internal subset of a "<!DOCTYPE", "[" to "]"; dlt, dbang,
//               dcom... and ddecl... as lt, bang, com... and decl, there
//
// A processing instruction inside the internal subset is read as its text.
#include "language_source.h"
#include "languages.h"

namespace {

// One row a line, each named after it as the states are listed above.
// clang-format off
constexpr language_table<29> source = {{
    "<1 .c0", // 0 text
    "!5 ?&<cc^4 >&<cc0 \"&<cc3 '&<cc4 .&<cc2", // 1 lt
    ">c0 \"c3 'c4 .c2", // 2 tag
    "\"c2 .s3", // 3 tag_dq
    "'c2 .s4", // 4 tag_sq
    "-&<m&!mm6 [&<c&!cc^0 >&<c&!cc0 \"&<c&!cc^7 '&<c&!cc^8 .&<c&!cc^6", // 5 bang
    ".m7", // 6 com_open
    "-m8 .m7", // 7 com
    "-m9 .m7", // 8 com_d1
    ">m0 -m9 .m7", // 9 com_d2
    "[c^1 >c0 .c^0", // 10 cd_name
    "]h^2 .s^1", // 11 cdata
    "]h^3 .&]Ss^1", // 12 cd_b1
    ">&]C&]Cc0 ]&]Sh^3 .&]S&]Ss^1", // 13 cd_b2
    "?c^5 .c^4", // 14 pi
    ">c0 ?c^5 .c^4", // 15 pi_q
    ">c0 \"c^7 'c^8 [c^9 .c^6", // 16 decl
    "\"c^6 .s^7", // 17 decl_dq
    "'c^6 .s^8", // 18 decl_sq
    "]c^6 <^^0 .c^9", // 19 dtd
    "!^^1 ]&<cc^6 <&<c^^0 .&<cc^9", // 20 dlt
    "-&<m&!mm^^2 >&<c&!cc^9 \"&<c&!cc^^7 '&<c&!cc^^8 .&<c&!cc^^6", // 21 dbang
    ".m^^3", // 22 dcom_open
    "-m^^4 .m^^3", // 23 dcom
    "-m^^5 .m^^3", // 24 dcom_d1
    ">m^9 -m^^5 .m^^3", // 25 dcom_d2
    ">c^9 \"c^^7 'c^^8 .c^^6", // 26 ddecl
    "\"c^^6 .s^^7", // 27 ddecl_dq
    "'c^^6 .s^^8", // 28 ddecl_sq
}, {
    "", "&<c", "", "", "", "&<c&!c", "", "", "", "", "", "", "&]S", "&]S&]S", "", "", "", "", "", "", "&<c", "&<c&!c", "", "", "", "", "", "", ""
}};
// clang-format on

static_assert(rendered_views_of<source>::well_formed,
              "every source row must be of the notation, and each view it makes well formed");
static_assert(listed_states("xml") == std::size(source.rows),
              "the table of languages must give xml the states of its table");

} // namespace

extern const language_views xml_views = rendered_views_of<source>::tables;
