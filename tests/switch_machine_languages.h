// The further languages' machines written out by hand as switches over
// their states, from each language's lexical rules and not from the rows,
// and each view of them: the judges of the interpreter on those tables.
// Nothing here may use the interpreter or read the rows.
#pragma once

#include "blanked.h"

// The states every machine here shares: text, and text with a "/" held
// until the next byte shows whether it opens a comment; and those of block
// and line comments, which all but CSS's have in the same places.
enum shared_state : int { text, held_slash, block_comment, block_star, line_comment };

// One step in a shared state, for a language whose "/*" and "//" open
// comments, where a byte in text that opens no comment opens `opened`.
template <class put_fn> constexpr int comment_step(int now, int byte, int opened, put_fn &&put) {
  switch (now) {
  case text:
    if (byte == '/') return held_slash;
    put(byte);
    return opened;
  case held_slash:
    if (byte == '*' || byte == '/')
      return put(' '), put(' '), byte == '*' ? block_comment : line_comment;
    put('/');
    put(byte);
    return opened;
  case block_comment:
    put(blank_of(byte));
    return byte == '*' ? block_star : block_comment;
  case block_star:
    put(blank_of(byte));
    return byte == '*' ? block_star : byte == '/' ? text : block_comment;
  default: // line_comment
    put(blank_of(byte));
    return byte == '\n' ? text : line_comment;
  }
}

// Go: block and line comments; interpreted strings and runes, which a line
// feed ends, even right after a backslash; raw strings in backquotes.
struct switch_machine_go {
  enum state : int {
    text = ::text,
    held_slash = ::held_slash,
    block_comment = ::block_comment,
    block_star = ::block_star,
    line_comment = ::line_comment,
    string_literal,
    string_escape,
    rune,
    rune_escape,
    raw_string,
  };
  static constexpr bool is_comment(int now) { return now >= block_comment && now <= line_comment; }
  static constexpr bool is_literal(int now) { return now >= string_literal; }
  static constexpr char held_byte = '/';
  static constexpr bool backslash_stays_with_code = false;

  static constexpr int opened_by(int byte) {
    return byte == '"' ? string_literal : byte == '\'' ? rune : byte == '`' ? raw_string : text;
  }

  template <class put_fn> static constexpr int step(int now, int byte, put_fn &&put) {
    switch (now) {
    case text:
    case held_slash:
    case block_comment:
    case block_star:
    case line_comment:
      return comment_step(now, byte, opened_by(byte), put);
    case string_literal:
    case rune: {
      put(byte);
      const int quote = now == rune ? '\'' : '"';
      return byte == quote || byte == '\n' ? text : byte == '\\' ? now + 1 : now;
    }
    case string_escape:
    case rune_escape:
      put(byte);
      return byte == '\n' ? text : now - 1;
    default: // raw_string
      put(byte);
      return byte == '`' ? text : raw_string;
    }
  }
  static void note(int, int, int, blanked &) {}
};

// CSS: block comments alone; strings in either quote, which a newline (LF,
// CR or FF) ends, and a backslash continues; and outside strings a
// backslash that escapes the byte after it.
struct switch_machine_css {
  enum state : int {
    text = ::text,
    held_slash = ::held_slash,
    comment = ::block_comment,
    comment_star = ::block_star,
    single_quoted,
    single_escape,
    double_quoted,
    double_escape,
    text_escape,
  };
  static constexpr bool is_comment(int now) { return now == comment || now == comment_star; }
  static constexpr bool is_literal(int now) { return now >= single_quoted && now <= double_escape; }
  static constexpr char held_byte = '/';
  static constexpr bool backslash_stays_with_code = true;

  static constexpr int opened_by(int byte) {
    return byte == '\''   ? single_quoted
           : byte == '"'  ? double_quoted
           : byte == '\\' ? text_escape
                          : text;
  }
  static constexpr bool is_newline(int byte) {
    return byte == '\n' || byte == '\r' || byte == '\f';
  }

  template <class put_fn> static constexpr int step(int now, int byte, put_fn &&put) {
    switch (now) {
    case text:
      if (byte == '/') return held_slash;
      put(byte);
      return opened_by(byte);
    case held_slash:
      if (byte == '*') return put(' '), put(' '), comment;
      put('/');
      if (byte == '/') return held_slash; // "//" is text; the second "/" may open a comment
      put(byte);
      return opened_by(byte);
    case comment:
    case comment_star: // as in the other languages, whose states these are too
      return comment_step(now, byte, text, put);
    case single_quoted:
    case double_quoted: {
      put(byte);
      const int quote = now == single_quoted ? '\'' : '"';
      return byte == quote || is_newline(byte) ? text : byte == '\\' ? now + 1 : now;
    }
    case single_escape:
    case double_escape:
      put(byte);
      return byte == '\r' ? now : now - 1; // CR LF is one newline
    default:                               // text_escape
      put(byte);
      return text;
    }
  }
  static void note(int, int, int, blanked &) {}
};

// JSON5 and protobuf: block and line comments; strings in either quote,
// which a line feed ends. A JSON5 string goes on after a backslash and a
// line feed, or CR LF; a protobuf string continues no line.
template <bool lines_continue> struct switch_machine_json_like {
  enum state : int {
    text = ::text,
    held_slash = ::held_slash,
    block_comment = ::block_comment,
    block_star = ::block_star,
    line_comment = ::line_comment,
    single_quoted,
    single_escape,
    double_quoted,
    double_escape,
  };
  static constexpr bool is_comment(int now) { return now >= block_comment && now <= line_comment; }
  static constexpr bool is_literal(int now) { return now >= single_quoted; }
  static constexpr char held_byte = '/';
  static constexpr bool backslash_stays_with_code = lines_continue;

  static constexpr int opened_by(int byte) {
    return byte == '\'' ? single_quoted : byte == '"' ? double_quoted : text;
  }

  template <class put_fn> static constexpr int step(int now, int byte, put_fn &&put) {
    switch (now) {
    case text:
    case held_slash:
    case block_comment:
    case block_star:
    case line_comment:
      return comment_step(now, byte, opened_by(byte), put);
    case single_quoted:
    case double_quoted: {
      put(byte);
      const int quote = now == single_quoted ? '\'' : '"';
      return byte == quote || byte == '\n' ? text : byte == '\\' ? now + 1 : now;
    }
    default: // an escape
      put(byte);
      if (lines_continue) return byte == '\r' ? now : now - 1;
      return byte == '\n' ? text : now - 1;
    }
  }
  static void note(int, int, int, blanked &) {}
};

using switch_machine_json5 = switch_machine_json_like<true>;
using switch_machine_protobuf = switch_machine_json_like<false>;

// The view of `machine` that keeps `kinds`, a set of text_kind: the
// machine's moves, with what is written decided from each byte's kind of
// text alone. Where the language continues a literal after a backslash, a
// backslash between its quotes stays wherever code does, so that the
// literal stays one.
template <class machine, unsigned kinds> struct switch_machine_keep : machine {
  static constexpr int kept_or_blanked(unsigned kind, int byte) {
    const bool kept =
        (kinds & kind) != 0 || (machine::backslash_stays_with_code && kind == kind_strings &&
                                byte == '\\' && (kinds & kind_code) != 0);
    return kept ? byte : blank_of(byte);
  }
  // A "/" still held at the end is code.
  static constexpr char held_byte = static_cast<char>(kept_or_blanked(kind_code, '/'));

  template <class put_fn> static constexpr int step(int now, int byte, put_fn &&put) {
    const int next = machine::step(now, byte, [](int) {});
    if (now == machine::held_slash) {
      // The held "/" is of the kind of what it begins.
      put(kept_or_blanked(machine::is_comment(next) ? kind_comments : kind_code, '/'));
    }
    if (next == machine::held_slash) return next; // written with the next byte
    put(kept_or_blanked(kind_of<machine>(now, next), byte));
    return next;
  }
};
