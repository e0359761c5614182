// The model that judges cblank99.
#include "switch_machine_c99.h"

blanked model_blank(std::string_view input) {
  return run_switch_machine<switch_machine_c99>(input);
}

// cblank99 exits 0 after a complete run, and 1 when a NUL byte cut it short.
int program_status(int loop_status) {
  return loop_status == 255 ? 0 : 1;
}
