// What must hold of any blanking, whatever the input.
#pragma once

#include <string>
#include <string_view>

// Judges a run of the machine on `input`, which wrote `output` and exited
// with `status` (255 or 0), against the model of the machine: the two must agree,
// the output must be as long as the input read, bytes outside comments and
// control bytes everywhere must be unchanged, and blanking the output again
// must change nothing. Returns the first disagreement, or an empty string.
std::string disagreement(std::string_view input, std::string_view output, int status);
