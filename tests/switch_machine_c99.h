// cblank99's machine written out by hand as a switch over its states, from
// its transition table and not from its rows: the judge of the interpreter
// on cblank99's table. It shares cblank's states 0, 2 and 3, and takes them
// from cblank's machine. Nothing here may use the interpreter or read the rows.
#pragma once

#include "blanked.h"
#include "switch_machine.h"

struct switch_machine_c99 {
  enum state : int {
    text,           // outside comments and literals
    held_slash,     // text, a "/" read and not yet written
    comment,        // inside a block comment
    comment_star,   // inside a block comment, just after a "*"
    char_constant,  // inside a character constant
    char_escape,    // inside a character constant, just after a backslash
    string_literal, // inside a string literal
    string_escape,  // inside a string literal, just after a backslash
    line_comment,   // inside a line comment
    line_escape,    // inside a line comment, just after a backslash
  };
  static_assert(int{text} == switch_machine::text && int{comment} == switch_machine::comment &&
                int{comment_star} == switch_machine::comment_star &&
                int{char_constant} == switch_machine::char_constant &&
                int{string_literal} == switch_machine::string_literal);

  static constexpr bool is_comment(int now) {
    return now == comment || now == comment_star || now >= line_comment;
  }

  static constexpr char held_byte = '/';

  static constexpr bool is_literal(int now) { return now >= char_constant && now <= string_escape; }

  template <class put_fn> static constexpr int step(int now, int byte, put_fn &&put) {
    switch (now) {
    case text:
    case comment:
    case comment_star: // as in cblank's machine, whose states these are too
      return switch_machine::step(now, byte, put);
    case held_slash:
      if (byte == '*') return put(' '), put(' '), comment;
      if (byte == '/') return put(' '), put(' '), line_comment;
      put('/');
      put(byte);
      return byte == '\'' ? char_constant : byte == '"' ? string_literal : text;
    case char_constant:
      put(byte);
      return byte == '\'' || byte == '\n' ? text : byte == '\\' ? char_escape : char_constant;
    case char_escape:
      put(byte);
      return byte == '\r' ? char_escape : char_constant;
    case string_literal:
      put(byte);
      return byte == '"' || byte == '\n' ? text : byte == '\\' ? string_escape : string_literal;
    case string_escape:
      put(byte);
      return byte == '\r' ? string_escape : string_literal;
    case line_comment:
      if (byte == '\n') return put(byte), text;
      put(blank_of(byte));
      return byte == '\\' ? line_escape : line_comment;
    default: // line_escape
      put(blank_of(byte));
      return byte == '\r' || byte == '\\' ? line_escape : line_comment;
    }
  }

  // Where this machine parts from a C++ compiler, by its documented rules.
  static void note(int now, int byte, int previous, blanked &run) {
    if (now == text && byte == '"' && previous == 'R')
      run.notes.insert("a raw string literal, read as an ordinary one");
    if (now == text && byte == '\'' && previous >= '0' && previous <= '9')
      run.notes.insert("a digit separator, read as a character constant");
    if (now == line_escape && byte == '\n')
      run.notes.insert("a line comment spliced onto the next line");
  }
};
