// cblank99's further views written out by hand: the moves of its default
// machine, with what each view writes decided here, from what the views are
// meant to show and not from their rows: the judges of the interpreter on
// those tables. Nothing here may use the interpreter or read the rows.
#pragma once

#include "blanked.h"
#include "switch_machine_c99.h"

// Comments only: a comment's bytes as they stand, all else blanked. A held
// "/" that opens no comment is blanked too, but for one before a byte below
// 0x20, which the rows can only write as "/".
struct switch_machine_c99_comments_only : switch_machine_c99 {
  static constexpr char held_byte = ' ';

  template <class put_fn> static constexpr int step(int now, int byte, put_fn &&put) {
    const int next = switch_machine_c99::step(now, byte, [](int) {});
    if (now == held_slash && is_comment(next)) {
      put('/');
      put(byte);
    } else if (now == held_slash) {
      put(byte < 0x20 ? '/' : ' ');
      put(blank_of(byte));
    } else if (is_comment(now)) {
      put(byte);
    } else if (next != held_slash) {
      put(blank_of(byte));
    }
    return next;
  }
};

// Code only: the default view, with what stands between a literal's quotes
// blanked, escapes included.
struct switch_machine_c99_blank_literals : switch_machine_c99 {
  static constexpr bool is_closing_quote(int now, int byte) {
    return (now == char_constant && byte == '\'') || (now == string_literal && byte == '"');
  }

  template <class put_fn> static constexpr int step(int now, int byte, put_fn &&put) {
    return switch_machine_c99::step<put_fn &, true>(now, byte, put);
  }
};
