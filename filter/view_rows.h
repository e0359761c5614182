// What the tables of every language share: the kinds of text, and the
// entries of a held "/" before a byte below 0x20.
#pragma once

#include "c99_views.h"

// The entries of a held "/" for the bytes below 0x20, in a view that blanks
// the code that "/" is. "{" would copy such a byte for the "/" as well, and
// no action writes a space then: so each writes the "/" as it stands, then
// the byte, and the "." entry comes after them all.
#define HELD_SLASH_BEFORE_CONTROL_BYTES                                                            \
  "\1}|0\2}|0\3}|0\4}|0\5}|0\6}|0\7}|0\10}|0\11}|0\12}|0\13}|0\14}|0\15}|0\16}|0\17}|0"            \
  "\20}|0\21}|0\22}|0\23}|0\24}|0\25}|0\26}|0\27}|0\30}|0\31}|0\32}|0\33}|0\34}|0\35}|0"           \
  "\36}|0\37}|0"

// Whether each table is well formed as cblank99, the library and the
// bindings read them: by the second edition of the notation.
constexpr bool tables_are_well_formed(const auto &...tables) {
  return (table_is_well_formed<notation_edition::second>(tables) && ...);
}

// The views of each further language, at the index of the kinds each keeps,
// as view_tables has C's.
extern const state_table go_views[every_kind + 1];
extern const state_table css_views[every_kind + 1];
extern const state_table json5_views[every_kind + 1];
extern const state_table protobuf_views[every_kind + 1];
extern const state_table python_views[every_kind + 1];
extern const state_table javascript_views[every_kind + 1];
