#include "filter_stream.h"

#include "filter.h"

int filter_state = 0;

int filter_stream() {
  int byte;
  while ((byte = get_byte()) > 0) {
    filter_state = filter_byte(state_rows[filter_state], byte);
    // Without this, a reader that went away with SIGPIPE ignored would leave
    // the loop reading an endless input for nothing.
    if (output_failed()) return -1;
  }
  for (const char *held = held_bytes[filter_state]; *held != '\0'; ++held) put_byte(*held);
  return byte == 0 ? 0 : -1;
}
