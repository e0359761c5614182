#include "filter_stream.h"

#include "filter.h"
#include "scan_path.h"
#include "state_move.h"

#include <cstdio>
#include <cstring>

#if CBLANK_NOTATION_EDITION > 1
#include "languages.h"
#endif

// The widest scan a build may use (CBLANK_SCAN in CMake).
#ifndef CBLANK_WIDEST_SCAN
#define CBLANK_WIDEST_SCAN avx2
#endif

// fastest_scan asks the processor and throws nothing; a noexcept would only
// link the C++ runtime in for its unwinding.
// NOLINTNEXTLINE(cert-err58-cpp)
scan_path filter_scan = fastest_scan(scan_path::CBLANK_WIDEST_SCAN);
int filter_state = 0;
#if CBLANK_NOTATION_EDITION > 1
state_table filter_table = languages[0].views[default_kinds];
#else
state_table filter_table = {state_rows, held_bytes};
#endif
std::uintmax_t filter_bytes_read = 0;

namespace {

// The move to the next state: among the ten rows a digit names, or in the
// second edition among as many as the largest table has.
inline void move_to_next(int next, int &state, const char *&row, const char (*rows)[row_block]) {
#if CBLANK_NOTATION_EDITION > 1
  move_state_among<largest_table_rows>(next, state, row, rows);
#else
  move_state(next, state, row, rows);
#endif
}

template <int (*step)(const char *, int, std::FILE *)> int read_loop(std::FILE *const in) {
  const state_table table = filter_table;
  std::FILE *const out = standard_output;
  int state = filter_state;
  const char *row = table.rows[state];
  std::uintmax_t count = 0;
  int byte;
  while ((byte = get_byte(in)) > 0) {
    ++count;
    const int next = step(row, byte, out);
    // Most bytes leave the state as it was. As a branch, which the processor
    // predicts, the next byte's scan can start before this byte's entry is
    // found; taking the row from the state alone would wait for it.
    if (next != state) [[unlikely]]
      move_to_next(next, state, row, table.rows);
    // Without this, a reader that went away with SIGPIPE ignored would leave
    // the loop reading an endless input for nothing.
    if (output_failed(out)) {
      filter_state = state;
      return -1;
    }
  }
  filter_state = state;
  filter_bytes_read = count;
  for (const char *held = table.held[state]; *held != '\0'; ++held) put_byte(*held, out);
  return byte == 0 ? 0 : -1;
}

#ifdef CBLANK_VECTOR_SCANS
// The loop compiled for AVX2 as a whole, so that its step is inlined; on a
// cache line of its own, so that its speed does not hang on where the link
// happens to place it (cblank99's ran 5 % slower at one place than another).
template <notation_edition edition>
[[gnu::target(CBLANK_AVX2), gnu::flatten, gnu::aligned(64)]] int read_loop_avx2(std::FILE *in) {
  return read_loop<filter_byte_avx2<edition>>(in);
}
#endif

// Inlined, so that cblank's filter_stream is the switch it was.
template <notation_edition edition> [[gnu::always_inline]] inline int read_by(std::FILE *in) {
  switch (filter_scan) {
#ifdef CBLANK_VECTOR_SCANS
  case scan_path::avx2:
    return read_loop_avx2<edition>(in);
  case scan_path::sse2:
    return read_loop<filter_byte_sse2<edition>>(in);
#endif
  default:
    return read_loop<filter_byte<edition>>(in);
  }
}

#if CBLANK_NOTATION_EDITION > 2
// Whether `table`, one of a language's, holds an escaped key. A table that
// holds none reads the same by the second edition, on every state and byte
// (a test shows it), whose scans have less to tell; one that is no
// language's is read by the third.
bool holds_escapes(const state_table &table) {
  for (const language &l : languages)
    for (unsigned kinds = 1; kinds <= every_kind; ++kinds) {
      if (l.views[kinds].rows != table.rows) continue;
      for (int s = 0; s < l.states; ++s)
        if (std::strchr(table.rows[s], row_notation::key_escape) != nullptr) return true;
      return false;
    }
  return true;
}
#endif

} // namespace

int filter_stream(std::FILE *in) {
#if CBLANK_NOTATION_EDITION > 2
  if (!holds_escapes(filter_table)) return read_by<notation_edition::second>(in);
#endif
  return read_by<stream_edition>(in);
}

int filter_stream() {
  return filter_stream(stdin);
}
