// What a whole run of a machine makes of an input, worked out by a model
// that does not use the interpreter, with what the checks need to know.
#pragma once

#include "languages.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

struct blanked {
  std::string output;
  int status = 255;                 // 255 at the end of the input, 0 at a NUL byte
  std::size_t read = 0;             // bytes read before the end, the NUL byte not counted
  std::vector<unsigned> kinds;      // for each byte read: its kind of text, a text_kind
  std::vector<int> state_before;    // for each byte read: the state that read it
  std::set<std::string> notes = {}; // where the machine, by its rules, parts from a compiler
};

// The exit status of the program under test, for a run whose loop ended
// with `loop_status` (255 at the end of the input, 0 at a NUL byte).
int program_status(int loop_status);

constexpr int blank_of(int byte) {
  return byte < 0x20 ? byte : ' ';
}

// The kind of text of a byte that `machine` read in state `now` and left in
// state `next`: a comment's, from its first "/" to its end; what stands
// between a literal's quotes; and all else code, the quotes included.
template <class machine> constexpr unsigned kind_of(int now, int next) {
  if (machine::is_comment(now) || machine::is_comment(next)) return kind_comments;
  if (machine::is_literal(now) && next != machine::text) return kind_strings;
  return kind_code;
}

// Runs a switch machine over `input` as the read loop runs the rows: state 1
// holds a "/", and owes held_byte if it is still held at the end.
template <class machine> blanked run_switch_machine(std::string_view input) {
  blanked run;
  int now = machine::text, previous = 0;
  for (const char c : input) {
    const int byte = static_cast<unsigned char>(c);
    if (byte == 0) {
      run.status = 0;
      break;
    }
    machine::note(now, byte, previous, run);
    const int next =
        machine::step(now, byte, [&](int out) { run.output.push_back(static_cast<char>(out)); });
    if (now == machine::held_slash && machine::is_comment(next))
      run.kinds.back() = kind_comments; // the "/" that opened it
    run.kinds.push_back(kind_of<machine>(now, next));
    run.state_before.push_back(now);
    now = next;
    previous = byte;
    ++run.read;
  }
  if (now == machine::held_slash) run.output.push_back(machine::held_byte);
  return run;
}
