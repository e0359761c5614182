// The hand-written switch machine of the tests as a program, with cblank's
// own byte-at-a-time I/O: what a machine that is not interpreted costs.
#include "byte_io.h"
#include "switch_machine.h"

int main() {
  use_large_buffers();
  int state = switch_machine::text, byte;
  while ((byte = get_byte()) > 0) {
    state = switch_machine::step(state, byte, put_byte);
    if (output_failed()) return 1;
  }
  if (state == switch_machine::held_slash) put_byte('/');
  return std::fflush(stdout) != 0 ? 1 : byte == 0 ? 0 : -1;
}
