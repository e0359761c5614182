// A hand-written switch machine of the tests as a program, with the
// programs' own byte-at-a-time I/O: what a machine that is not interpreted
// costs. CBLANK_SWITCH_MACHINE names which.
#include "byte_io.h"
#include "switch_machine.h"
#include "switch_machine_c99.h"
#include "switch_machine_c99_views.h"

int main() {
  using machine = CBLANK_SWITCH_MACHINE;
  use_large_buffers();
  std::FILE *const in = stdin;
  int state = machine::text, byte;
  while ((byte = get_byte(in)) > 0) {
    state = machine::step(state, byte, put_byte);
    if (output_failed()) return 1;
  }
  if (state == machine::held_slash) put_byte(machine::held_byte);
  return std::fflush(stdout) != 0 ? 1 : byte == 0 ? 0 : -1;
}
