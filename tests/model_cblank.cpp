// The model that judges cblank, which has one view.
#include "switch_machine.h"
#include "test_views.h"

namespace {
const test_view views[] = {
    {"default",
     "",
     {state_rows, held_bytes},
     run_switch_machine<switch_machine>,
     kind_code | kind_strings,
     true},
};
} // namespace

const std::span<const test_view> test_views = views;

std::string views_disagreement(std::string_view /*input*/, scan_path /*scan*/) {
  return "";
}

int program_status(int loop_status) {
  return loop_status;
}
