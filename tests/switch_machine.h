// The comment blanker written out by hand as a switch over its states, from
// the transition table and not from the rows: the judge of cblank's
// interpreter. Nothing here may use the interpreter or read the rows.
#pragma once

#include "blanked.h"

struct switch_machine {
  enum state : int {
    text,           // outside comments and literals
    held_slash,     // text, a "/" read and not yet written
    comment,        // inside a comment
    comment_star,   // inside a comment, just after a "*"
    char_constant,  // inside a character constant
    char_escape,    // inside a character constant, just after a backslash
    string_literal, // inside a string literal
    string_escape,  // inside a string literal, just after a backslash
  };

  static constexpr bool is_comment(int now) { return now == comment || now == comment_star; }
  static constexpr bool is_literal(int now) { return now >= char_constant; }

  // What a "/" still held at the end of the run comes out as.
  static constexpr char held_byte = '/';

  // One step: calls put for each byte written, and yields the next state.
  template <class put_fn> static constexpr int step(int now, int byte, put_fn &&put) {
    switch (now) {
    case text:
      if (byte == '/') return held_slash;
      put(byte);
      return byte == '\'' ? char_constant : byte == '"' ? string_literal : text;
    case held_slash:
      if (byte == '*') return put(' '), put(' '), comment;
      put('/');
      if (byte == '/') return held_slash;
      put(byte);
      return text;
    case comment:
      put(blank_of(byte));
      return byte == '*' ? comment_star : comment;
    case comment_star:
      put(blank_of(byte));
      return byte == '*' ? comment_star : byte == '/' ? text : comment;
    case char_constant:
      put(byte);
      return byte == '\'' ? text : byte == '\\' ? char_escape : char_constant;
    case char_escape:
      put(byte);
      return char_constant;
    case string_literal:
      put(byte);
      return byte == '"' ? text : byte == '\\' ? string_escape : string_literal;
    default: // string_escape
      put(byte);
      return string_literal;
    }
  }

  // Where this machine parts from a compiler, by its documented rules.
  static void note(int now, int byte, int /*previous*/, blanked &run) {
    if (now == held_slash && byte == '/') run.notes.insert("\"//\" is no comment to cblank");
    if (now == held_slash && (byte == '\'' || byte == '"'))
      run.notes.insert("a quote right after \"/\" opened no literal");
    if (now >= char_constant && byte == '\n')
      run.notes.insert("a literal ran on past the end of its line, where a compiler ends it");
  }
};
