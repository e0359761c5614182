// The models that judge cblank99's three views, and what must hold across
// them.
#include "c99_views.h"
#include "run_in_process.h"
#include "switch_machine_c99.h"
#include "switch_machine_c99_views.h"
#include "test_views.h"

namespace {
const test_view views[] = {
    {"default",
     "",
     {state_rows, held_bytes},
     run_switch_machine<switch_machine_c99>,
     true,
     false,
     true},
    {"comments_only", "--comments-only", comments_only_table,
     run_switch_machine<switch_machine_c99_comments_only>, false, true, true},
    // A blanked literal that a backslash carried over a line feed ends at
    // that line feed when read again.
    {"blank_literals", "--blank-literals", blank_literals_table,
     run_switch_machine<switch_machine_c99_blank_literals>, false, false, false},
};

constexpr bool is_blank(int byte) {
  return byte == ' ' || byte < 0x20;
}
} // namespace

const std::span<const test_view> test_views = views;

// Judged from the default machine's states alone, not from the views'
// models: every view is as long as the input read; each byte that is not
// blank is written as it stands by exactly one of the default view and the
// comments view, but for a held "/" before a byte below 0x20, which both
// write; and the code view is the default view but for what stands between
// a literal's quotes, which it blanks.
std::string views_disagreement(std::string_view input) {
  const blanked states = run_switch_machine<switch_machine_c99>(input);
  const std::string code = run_in_process(input, views[0].table).output;
  const std::string comments = run_in_process(input, views[1].table).output;
  const std::string literals = run_in_process(input, views[2].table).output;
  for (const std::string *view : {&code, &comments, &literals})
    if (view->size() != states.read) return "a view is not as long as the input read";
  for (std::size_t i = 0; i < states.read; ++i) {
    const int byte = static_cast<unsigned char>(input[i]);
    const std::string at = " at byte " + std::to_string(i);
    const int now = states.state_before[i];
    if (!is_blank(byte)) {
      const int kept = (code[i] == input[i]) + (comments[i] == input[i]);
      const bool held_before_control = byte == '/' && now == switch_machine_c99::text &&
                                       i + 1 < states.read &&
                                       static_cast<unsigned char>(input[i + 1]) < 0x20;
      if (kept != (held_before_control ? 2 : 1))
        return "kept by " + std::to_string(kept) + " of the default and comments views" + at;
    }
    const bool contents = switch_machine_c99::is_literal(now) &&
                          !switch_machine_c99_blank_literals::is_closing_quote(now, byte);
    if (literals[i] != (contents ? static_cast<char>(blank_of(byte)) : code[i]))
      return std::string("the code view ") + (contents ? "kept a literal's contents" : "differs") +
             at;
  }
  return "";
}

// cblank99 exits 0 after a complete run, and 1 when a NUL byte cut it short.
int program_status(int loop_status) {
  return loop_status == 255 ? 0 : 1;
}
