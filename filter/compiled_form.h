// The compiled form of a table: for each state and each byte 1 to 255,
// what the interpreter's own step writes and the state it goes to, found by
// running that step on the rows. Nothing in it is written by hand or knows
// a language: any table that the interpreter reads has one.
//
// A loop over memory then takes a byte with one look-up, and a run of bytes
// that leave the state as it is and write themselves, or their blanking
// (a space, a control byte itself), a vector at a time. Which bytes end
// such a run in each state is read off the compiled form too.
#pragma once

#include "filter.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

// A step as one word: the bytes it writes in the low three bytes, how many
// (0 to 3) in bits 24 and 25, and the next state in bits 26 to 31. A NUL
// byte, which ends a text, has a word of its own.
inline constexpr int compiled_writes_max = 3;
inline constexpr int compiled_states_max = 64;
inline constexpr std::uint32_t compiled_nul = 0xFFFFFFFFU;

constexpr std::uint32_t compiled_step(int next, int count, const char *bytes) {
  std::uint32_t word = static_cast<std::uint32_t>(next) << 26 | static_cast<std::uint32_t>(count)
                                                                    << 24;
  for (int i = 0; i < count; ++i)
    word |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
  return word;
}

constexpr int step_next(std::uint32_t word) {
  return static_cast<int>(word >> 26);
}

constexpr int step_count(std::uint32_t word) {
  return static_cast<int>(word >> 24 & 3);
}

// What a run of a state writes for each of its bytes.
enum class run_kind : std::uint8_t {
  none,  // no run: the state's steps are taken a byte at a time
  copy,  // each byte as it is
  blank, // a control byte as it is, any other a space: what "{" writes
};

// The most bytes that may end a run, NUL among them: a state with more
// takes its bytes one at a time.
inline constexpr int run_stops_max = 8;

struct compiled_state {
  std::uint32_t steps[256];
  run_kind run;
  std::uint8_t stop_count;
  unsigned char stops[run_stops_max];
};

// What `{` writes for `byte`, as the run of a blanking state writes it.
constexpr unsigned char blanked_byte(unsigned char byte) {
  return byte < 0x20 ? byte : ' ';
}

// The bytes that end a run of `kind` in `cs`: those whose step leaves the
// state or writes other than the kind writes, NUL first. Returns how many,
// writing at most run_stops_max of them to `stops`.
inline int run_stops(const compiled_state &cs, int state, run_kind kind, unsigned char *stops) {
  int count = 0;
  for (int byte = 0; byte < 256; ++byte) {
    const auto b = static_cast<unsigned char>(byte);
    const std::uint32_t step = cs.steps[byte];
    const unsigned char wanted = kind == run_kind::copy ? b : blanked_byte(b);
    const bool in_run = step != compiled_nul && step_next(step) == state && step_count(step) == 1 &&
                        static_cast<unsigned char>(step & 0xFF) == wanted;
    if (!in_run && count++ < run_stops_max) stops[count - 1] = b;
  }
  return count;
}

// Fills `form`, the compiled form of the `states` rows of `table`, a state
// each, by the second edition's step; false where a step writes more than a
// word holds, or the table has more states than a word names, which no
// table here does.
inline bool compile_table(const state_table &table, int states, compiled_state *form) {
  if (states > compiled_states_max) return false;
  for (int s = 0; s < states; ++s) {
    compiled_state &cs = form[s];
    cs.steps[0] = compiled_nul;
    for (int byte = 1; byte < 256; ++byte) {
      char written[16];
      char *at = written;
      const int next = filter_byte<notation_edition::second, char **>(table.rows[s], byte, &at);
      const int count = static_cast<int>(at - written);
      if (count > compiled_writes_max) return false;
      cs.steps[byte] = compiled_step(next, count, written);
    }
    // The run of the kind that fewer bytes end, where few enough do.
    unsigned char copy_stops[run_stops_max];
    unsigned char blank_stops[run_stops_max];
    const int copies = run_stops(cs, s, run_kind::copy, copy_stops);
    const int blanks = run_stops(cs, s, run_kind::blank, blank_stops);
    const bool copy = copies <= blanks;
    const int stops = copy ? copies : blanks;
    std::memset(cs.stops, 0, sizeof cs.stops);
    if (stops > run_stops_max) {
      cs.run = run_kind::none;
      cs.stop_count = 0;
    } else {
      cs.run = copy ? run_kind::copy : run_kind::blank;
      cs.stop_count = static_cast<std::uint8_t>(stops);
      std::memcpy(cs.stops, copy ? copy_stops : blank_stops, static_cast<std::size_t>(stops));
    }
  }
  return true;
}

// The number of steps of `form`, the compiled form of the `states` rows of
// `table`, that differ from the interpreter's own on the same state and
// byte: 0, which debug builds and the WebAssembly module's tests check.
inline int steps_unlike_interpreter(const state_table &table, int states,
                                    const compiled_state *form) {
  int differences = 0;
  for (int s = 0; s < states; ++s)
    for (int byte = 1; byte < 256; ++byte) {
      char out[16];
      char *at = out;
      const int next = filter_byte<notation_edition::second, char **>(table.rows[s], byte, &at);
      const std::uint32_t step = form[s].steps[byte];
      bool same = step_next(step) == next && step_count(step) == at - out;
      for (int i = 0; same && i < step_count(step); ++i)
        same = static_cast<char>(step >> (8 * i) & 0xFF) == out[i];
      differences += same ? 0 : 1;
    }
  return differences;
}
