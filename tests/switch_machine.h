// The comment blanker written out by hand as a switch over its states, from
// the transition table and not from the rows: the judge of the interpreter.
// Nothing here may use the interpreter or read the rows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace switch_machine {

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

constexpr int blank_of(int byte) {
  return byte < 0x20 ? byte : ' ';
}

// One step: calls put for each byte written, and yields the next state.
template <class put_fn> constexpr int step(int now, int byte, put_fn &&put) {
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

// What a whole run makes of an input, with what the properties need to know.
struct blanked {
  std::string output;
  int status = 255;                  // 255 at the end of the input, 0 at a NUL byte
  std::size_t read = 0;              // bytes read before the end, the NUL byte not counted
  std::vector<bool> in_comment;      // for each byte read: it is part of a comment
  bool quote_after_slash = false;    // a quote right after "/" opened no literal
  bool literal_across_lines = false; // a literal ran on past a line feed
};

inline blanked blank(std::string_view input) {
  blanked run;
  int now = text;
  for (const char c : input) {
    const int byte = static_cast<unsigned char>(c);
    if (byte == 0) {
      run.status = 0;
      break;
    }
    if (now == held_slash && (byte == '\'' || byte == '"')) run.quote_after_slash = true;
    if (now >= char_constant && byte == '\n') run.literal_across_lines = true;
    const int next =
        step(now, byte, [&](int out) { run.output.push_back(static_cast<char>(out)); });
    if (now == held_slash && next == comment)
      run.in_comment.back() = true; // the "/" that opened it
    run.in_comment.push_back(now == comment || now == comment_star || next == comment);
    now = next;
    ++run.read;
  }
  if (now == held_slash) run.output.push_back('/');
  return run;
}

} // namespace switch_machine
