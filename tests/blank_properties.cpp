#include "blank_properties.h"

#include "blanked.h"
#include "run_in_process.h"

std::string disagreement(std::string_view input, std::string_view output, int status) {
  const blanked model = model_blank(input);
  if (output != model.output) return "the output differs from the switch machine's";
  if (status != model.status) return "exit status " + std::to_string(status);
  if (output.size() != model.read) return "the output is not as long as the input read";
  for (std::size_t i = 0; i < model.read; ++i) {
    if (!model.in_comment[i] && output[i] != input[i])
      return "byte " + std::to_string(i) + ", outside comments, changed";
    if (static_cast<unsigned char>(input[i]) < 0x20 && output[i] != input[i])
      return "control byte " + std::to_string(i) + " moved";
  }
  if (run_in_process(output).output != output) return "blanking twice differs from blanking once";
  return "";
}
