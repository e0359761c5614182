// The model that judges cblank.
#include "switch_machine.h"

blanked model_blank(std::string_view input) {
  return run_switch_machine<switch_machine>(input);
}

int program_status(int loop_status) {
  return loop_status;
}
