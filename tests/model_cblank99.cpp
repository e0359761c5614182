// The model that judges cblank99.
#include "switch_machine_c99.h"

blanked model_blank(std::string_view input) {
  return run_switch_machine<switch_machine_c99>(input);
}
