// The move from one state to the next, as the read loops make it.
#pragma once

#include "filter.h"

#include <utility>

// Moves to state `k`. Each state has code of its own, reached through the
// switch of move_state(), so that the processor's guess of where it leads
// gives the next row at once; rows[next] would wait for the step that found
// next. The empty asm keeps the compiler from folding the switch back into
// that.
template <int k> void move_to(int &state, const char *&row, const char (*rows)[row_block]) {
  int number = k;
  const char *start = rows[k];
  __asm__("" : "+r"(number), "+r"(start));
  state = number;
  row = start;
}

// A digit names one of ten states.
inline void move_state(int next, int &state, const char *&row, const char (*rows)[row_block]) {
  switch (next) {
  case 0:
    return move_to<0>(state, row, rows);
  case 1:
    return move_to<1>(state, row, rows);
  case 2:
    return move_to<2>(state, row, rows);
  case 3:
    return move_to<3>(state, row, rows);
  case 4:
    return move_to<4>(state, row, rows);
  case 5:
    return move_to<5>(state, row, rows);
  case 6:
    return move_to<6>(state, row, rows);
  case 7:
    return move_to<7>(state, row, rows);
  case 8:
    return move_to<8>(state, row, rows);
  default:
    return move_to<9>(state, row, rows);
  }
}

// The second edition names states past ten: this moves to `next`, one of
// the `count` rows that the largest table the loop runs has, by a test of
// each in turn, which the compilers make one jump through a table, with the
// last row the one left when no test holds.
template <int count>
inline void move_state_among(int next, int &state, const char *&row,
                             const char (*rows)[row_block]) {
  [&]<int... k>(std::integer_sequence<int, k...>) {
    (void)(((next == k) && (move_to<k>(state, row, rows), true)) || ... ||
           (move_to<count - 1>(state, row, rows), true));
  }
  (std::make_integer_sequence<int, count - 1>{});
}
