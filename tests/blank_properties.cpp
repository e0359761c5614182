/*
 * Judges one run against the view's model and stops at the first disagreement. Whole-run facts
 * come first, since the loop indexes input, output and the model's kinds alike and needs their
 * lengths to agree; the second run, on the output, comes last.
 */
#include "blank_properties.h"

#include "run_in_process.h"

std::string disagreement(const test_view &view, std::string_view input, std::string_view output,
                         int status, scan_path scan) {
  const blanked model = view.model(input);
  if (output != model.output) return "the output differs from the switch machine's";
  if (status != model.status) return "exit status " + std::to_string(status);
  if (output.size() != model.read) return "the output is not as long as the input read";
  for (std::size_t i = 0; i < model.read; ++i) {
    const unsigned kind = model.kinds[i];
    // view.kinds is a mask, so one test serves a view that keeps several kinds.
    if ((view.kinds & kind) != 0 && output[i] != input[i])
      return "byte " + std::to_string(i) +
             (kind == kind_comments  ? ", in a comment"
              : kind == kind_strings ? ", in a literal"
                                     : ", in code") +
             ", changed";
    if (static_cast<unsigned char>(input[i]) < 0x20 && output[i] != input[i])
      return "control byte " + std::to_string(i) + " moved";
  }
  if (view.idempotent && run_in_process(output, view.table, scan).output != output)
    return "blanking twice differs from blanking once";
  return "";
}
