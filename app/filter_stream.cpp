#include "filter_stream.h"

#include "filter.h"

int filter_state = 0;

int filter_stream() {
  const char *row = state_rows[filter_state];
  int byte;
  while ((byte = get_byte()) > 0) {
    const int next = filter_byte(row, byte);
    // Most bytes leave the state as it was. As a branch, which the processor
    // predicts, the next byte's scan can start before this byte's entry is
    // found; taking the row from the state alone would wait for it.
    if (next != filter_state) [[unlikely]] {
      filter_state = next;
      row = state_rows[next];
    }
    // Without this, a reader that went away with SIGPIPE ignored would leave
    // the loop reading an endless input for nothing.
    if (output_failed()) return -1;
  }
  for (const char *held = held_bytes[filter_state]; *held != '\0'; ++held) put_byte(*held);
  return byte == 0 ? 0 : -1;
}
