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
// (0 to 3) in bits 24 and 25, and the next state in bits 32 to 39. A NUL
// byte, which ends a text, has a word of its own.
using compiled_word = std::uint64_t;
inline constexpr int compiled_writes_max = 3;
inline constexpr int compiled_states_max = 256;
inline constexpr compiled_word compiled_nul = ~compiled_word{0};

constexpr compiled_word compiled_step(int next, int count, const char *bytes) {
  compiled_word word = static_cast<compiled_word>(next) << 32 | static_cast<compiled_word>(count)
                                                                    << 24;
  for (int i = 0; i < count; ++i)
    word |= static_cast<compiled_word>(static_cast<unsigned char>(bytes[i])) << (8 * i);
  return word;
}

constexpr int step_next(compiled_word word) {
  return static_cast<int>(word >> 32 & 0xFF);
}

constexpr int step_count(compiled_word word) {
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

// A run may also pass a byte that leaves its state for one step: the
// `pair` byte, which goes to a state that, on any byte but its `follows`,
// comes straight back, the two written as the run writes them ("*" within a
// comment, then anything but "/"), or on the pair byte again takes the
// pair's own step (pair_repeats()). It ends the run only where one of its
// follows comes next. 0 where a state has no such byte.
struct compiled_state {
  compiled_word steps[256];
  run_kind run;
  std::uint8_t stop_count;
  unsigned char stops[run_stops_max];
  unsigned char pair;
  std::uint8_t follow_count;
  unsigned char follows[run_stops_max];
  // The stops, and the follows, as two tables of 16 bytes to look a byte's
  // low and high half up in, for vectors that can: bit k of each is set at
  // the halves of the kth, so a byte is one of them where the two share a bit.
  alignas(16) unsigned char stop_halves[2][16];
  alignas(16) unsigned char follow_halves[2][16];
};

// Fills `halves` for the `count` bytes of `set`, at most 8.
inline void set_halves(const unsigned char *set, int count, unsigned char (&halves)[2][16]) {
  std::memset(halves, 0, sizeof halves);
  for (int k = 0; k < count; ++k) {
    halves[0][set[k] & 0xF] = static_cast<unsigned char>(halves[0][set[k] & 0xF] | 1U << k);
    halves[1][set[k] >> 4] = static_cast<unsigned char>(halves[1][set[k] >> 4] | 1U << k);
  }
}

// What `{` writes for `byte`, as the run of a blanking state writes it.
constexpr unsigned char blanked_byte(unsigned char byte) {
  return byte < 0x20 ? byte : ' ';
}

// What a run of `kind` writes for `byte`.
constexpr unsigned char run_writes(run_kind kind, unsigned char byte) {
  return kind == run_kind::copy ? byte : blanked_byte(byte);
}

// The bytes that end a run of `kind` in `cs`: those whose step leaves the
// state or writes other than the kind writes, NUL first. Returns how many,
// writing at most run_stops_max of them to `stops`.
inline int run_stops(const compiled_state &cs, int state, run_kind kind, unsigned char *stops) {
  int count = 0;
  for (int byte = 0; byte < 256; ++byte) {
    const auto b = static_cast<unsigned char>(byte);
    const compiled_word step = cs.steps[byte];
    const unsigned char wanted = run_writes(kind, b);
    const bool in_run = step != compiled_nul && step_next(step) == state && step_count(step) == 1 &&
                        static_cast<unsigned char>(step & 0xFF) == wanted;
    if (!in_run && count++ < run_stops_max) stops[count - 1] = b;
  }
  return count;
}

// What `step` writes, as a string of at most compiled_writes_max bytes.
inline int step_writes(compiled_word step, unsigned char *written) {
  const int count = step_count(step);
  for (int i = 0; i < count; ++i) written[i] = static_cast<unsigned char>(step >> (8 * i) & 0xFF);
  return count;
}

// Whether `pair`, in the state that `pair` leads `s` to, takes the same
// step as in `s`, writing one byte as the run of `s` writes it ("*" after
// "*" in a comment): then a pair byte after the pair is read as if the
// machine were still in `s`, and a row of them is passed as one.
inline bool pair_repeats(const compiled_state *form, int s, unsigned char pair) {
  const compiled_state &cs = form[s];
  const compiled_word first = cs.steps[pair];
  const auto written = static_cast<unsigned char>(first & 0xFF);
  return form[step_next(first)].steps[pair] == first && step_count(first) == 1 &&
         written == run_writes(cs.run, pair);
}

// The bytes that, after `pair` in state `s`, do not bring the machine back
// to `s` with the two written as the run of `s` writes them; and the run's
// other stops, so that a pair never overlaps a stop; and `pair` itself,
// unless pair_repeats(). Returns how many, writing at most run_stops_max of
// them.
inline int pair_follows(const compiled_state *form, int s, unsigned char pair,
                        unsigned char *follows) {
  const compiled_state &cs = form[s];
  const compiled_word first = cs.steps[pair];
  const compiled_state &then = form[step_next(first)];
  const bool repeats = pair_repeats(form, s, pair);
  int count = 0;
  for (int byte = 0; byte < 256; ++byte) {
    const auto b = static_cast<unsigned char>(byte);
    const compiled_word second = then.steps[byte];
    if (b == pair && repeats) continue;
    bool back = b != pair && second != compiled_nul && step_next(second) == s;
    for (int k = 0; back && k < cs.stop_count; ++k) back = cs.stops[k] != b;
    if (back) {
      unsigned char written[2 * compiled_writes_max];
      const int first_count = step_writes(first, written);
      const int both = first_count + step_writes(second, written + first_count);
      back = both == 2 && written[0] == run_writes(cs.run, pair) &&
             written[1] == run_writes(cs.run, b);
    }
    if (!back && count++ < run_stops_max) follows[count - 1] = b;
  }
  return count;
}

// Makes one of the run's stops of state `s` its pair byte, where one can
// be (pair_follows() finds few enough follows): that which fewest follow.
inline void choose_pair(compiled_state *form, int s) {
  compiled_state &cs = form[s];
  int best = -1;
  int best_count = run_stops_max + 1;
  for (int k = 0; k < cs.stop_count; ++k) {
    const unsigned char pair = cs.stops[k];
    if (pair == 0 || step_next(cs.steps[pair]) == s) continue;
    unsigned char follows[run_stops_max];
    const int count = pair_follows(form, s, pair, follows);
    if (count < best_count) {
      best = k;
      best_count = count;
    }
  }
  if (best < 0) return;
  cs.pair = cs.stops[best];
  for (int k = best; k + 1 < cs.stop_count; ++k) cs.stops[k] = cs.stops[k + 1];
  cs.stops[--cs.stop_count] = 0;
  cs.follow_count = static_cast<std::uint8_t>(pair_follows(form, s, cs.pair, cs.follows));
}

// Fills `form`, the compiled form of the `states` rows of `table`, a state
// each, by the step of tables_edition; false where a step writes more than a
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
      const int next = filter_byte<tables_edition, char **>(table.rows[s], byte, &at);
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
    std::memset(cs.follows, 0, sizeof cs.follows);
    cs.pair = 0;
    cs.follow_count = 0;
    if (stops > run_stops_max) {
      cs.run = run_kind::none;
      cs.stop_count = 0;
    } else {
      cs.run = copy ? run_kind::copy : run_kind::blank;
      cs.stop_count = static_cast<std::uint8_t>(stops);
      std::memcpy(cs.stops, copy ? copy_stops : blank_stops, static_cast<std::size_t>(stops));
    }
  }
  for (int s = 0; s < states; ++s) {
    compiled_state &cs = form[s];
    if (cs.run != run_kind::none) choose_pair(form, s);
    set_halves(cs.stops, cs.stop_count, cs.stop_halves);
    set_halves(cs.follows, cs.follow_count, cs.follow_halves);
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
      const int next = filter_byte<tables_edition, char **>(table.rows[s], byte, &at);
      const compiled_word step = form[s].steps[byte];
      bool same = step_next(step) == next && step_count(step) == at - out;
      for (int i = 0; same && i < step_count(step); ++i)
        same = static_cast<char>(step >> (8 * i) & 0xFF) == out[i];
      differences += same ? 0 : 1;
    }
  return differences;
}
