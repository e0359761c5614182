// cblank99's views written out by hand: the moves of its default machine,
// with what a view writes decided from each byte's kind of text alone, as
// the views are meant to be and not as their rows have it: the judge of the
// interpreter on those tables. Nothing here may use the interpreter or read
// the rows.
#pragma once

#include "blanked.h"
#include "switch_machine_c99.h"

// What the view that keeps the kinds of text in `kinds` writes for a byte of
// `kind`: the byte itself, or its blank. A backslash between a literal's
// quotes stays wherever code does, so that the literal stays one.
constexpr int kept_or_blanked(unsigned kinds, unsigned kind, int byte) {
  const bool kept =
      (kinds & kind) != 0 || (kind == kind_strings && byte == '\\' && (kinds & kind_code) != 0);
  return kept ? byte : blank_of(byte);
}

// The view that keeps `kinds`, a set of text_kind.
template <unsigned kinds> struct switch_machine_c99_keep : switch_machine_c99 {
  // A "/" still held at the end is code.
  static constexpr char held_byte = static_cast<char>(kept_or_blanked(kinds, kind_code, '/'));

  template <class put_fn> static constexpr int step(int now, int byte, put_fn &&put) {
    const int next = switch_machine_c99::step(now, byte, [](int) {});
    if (next == held_slash) return next; // written with the next byte
    if (now == held_slash) {
      // The held "/" is of the kind of what it begins.
      put(kept_or_blanked(kinds, is_comment(next) ? kind_comments : kind_code, '/'));
    }
    put(kept_or_blanked(kinds, kind_of<switch_machine_c99>(now, next), byte));
    return next;
  }
};
