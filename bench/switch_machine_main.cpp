// A hand-written switch machine of the tests as a program, with the
// programs' own byte-at-a-time I/O: what a machine that is not interpreted
// costs. CBLANK_SWITCH_MACHINE names which. Built as the programs' loop is,
// with a check for a failed write after every byte, and with
// CBLANK_TIGHT_LOOP as tight as such a loop goes: the check after the loop
// only, which a filter cannot use, as it would read an endless input on for
// a reader that went away.
#include "byte_io.h"
#include "switch_machine.h"
#include "switch_machine_c99.h"
#include "switch_machine_c99_views.h"

int main() {
  using machine = CBLANK_SWITCH_MACHINE;
  use_large_buffers();
  std::FILE *const in = stdin, *const out = standard_output;
  const auto put = [out](int byte) { put_byte(byte, out); };
  int state = machine::text, byte;
  while ((byte = get_byte(in)) > 0) {
    state = machine::step(state, byte, put);
#ifndef CBLANK_TIGHT_LOOP
    if (output_failed(out)) return 1;
#endif
  }
  if (state == machine::held_slash) put(machine::held_byte);
  return output_failed(out) || std::fflush(stdout) != 0 ? 1 : byte == 0 ? 0 : -1;
}
