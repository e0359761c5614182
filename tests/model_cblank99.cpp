// The models that judge cblank99's views, and what must hold across them.
#include "languages.h"
#include "run_in_process.h"
#include "switch_machine_c99.h"
#include "switch_machine_c99_views.h"
#include "test_views.h"

#include <array>

namespace {
template <unsigned kinds> blanked keep_model(std::string_view input) {
  return run_switch_machine<switch_machine_c99_keep<kinds>>(input);
}

constexpr unsigned code = kind_code, comments = kind_comments, strings = kind_strings;

// The default view first, judged by the default machine itself; then each
// further view by the kinds it keeps. A view that blanks code, but for
// comments and strings, makes text of what was not: a quote blanked, the
// contents of its literal read again as code.
const test_view views[] = {
    {"default", "", c_views[code | strings], run_switch_machine<switch_machine_c99>, code | strings,
     true},
    {"comments", "--keep=comments", c_views[comments], keep_model<comments>, comments, true},
    {"code", "--keep=code", c_views[code], keep_model<code>, code, true},
    {"strings", "--keep=strings", c_views[strings], keep_model<strings>, strings, false},
    {"comments_strings", "--keep=comments,strings", c_views[comments | strings],
     keep_model<comments | strings>, comments | strings, false},
    {"code_comments", "--keep=code,comments", c_views[code | comments], keep_model<code | comments>,
     code | comments, true},
    {"everything", "--keep=code,comments,strings", c_views[every_kind], keep_model<every_kind>,
     every_kind, true},
};

constexpr bool is_blank(int byte) {
  return byte == ' ' || byte < 0x20;
}
} // namespace

const std::span<const test_view> test_views = views;

// Judged from the default machine's states and kinds alone, not from the
// views' models: every view is as long as the input read; each byte that is
// not blank is written as it stands by exactly one of the one-kind views,
// but for a literal's backslash, which the code view keeps too; every view of
// several kinds is the merge of its kinds' one-kind views; the view of every
// kind is the input; and the kinds' model of the default view is the
// default machine.
std::string views_disagreement(std::string_view input, scan_path scan) {
  const blanked states = run_switch_machine<switch_machine_c99>(input);
  if (keep_model<default_kinds>(input).output != states.output)
    return "the kinds' model of the default view is not the default machine";
  std::array<std::string, every_kind + 1> out;
  for (unsigned kinds = 1; kinds <= every_kind; ++kinds) {
    out[kinds] = run_in_process(input, c_views[kinds], scan).output;
    if (out[kinds].size() != states.read)
      return "view " + std::to_string(kinds) + " is not as long as the input read";
  }
  if (out[every_kind] != input.substr(0, states.read)) return "the view of every kind changed";
  for (std::size_t i = 0; i < states.read; ++i) {
    const char c = input[i];
    const int byte = static_cast<unsigned char>(c);
    const std::string at = " at byte " + std::to_string(i);
    if (!is_blank(byte)) {
      const int kept = (out[code][i] == c) + (out[comments][i] == c) + (out[strings][i] == c);
      const bool literal_backslash = byte == '\\' && states.kinds[i] == kind_strings;
      const int expected = literal_backslash ? 2 : 1;
      if (kept != expected)
        return "kept by " + std::to_string(kept) + " of the one-kind views" + at;
    }
    for (unsigned kinds = 1; kinds <= every_kind; ++kinds) {
      bool kept = false;
      for (const unsigned kind : {code, comments, strings})
        kept = kept || ((kinds & kind) != 0 && out[kind][i] == c);
      if (out[kinds][i] != (kept ? c : static_cast<char>(blank_of(byte))))
        return "view " + std::to_string(kinds) + " is not the merge of its kinds" + at;
    }
  }
  return "";
}

// cblank99 exits 0 after a complete run, and 1 when a NUL byte cut it short.
int program_status(int loop_status) {
  return loop_status == 255 ? 0 : 1;
}
