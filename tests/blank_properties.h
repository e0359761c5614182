// What must hold of any blanking, whatever the input.
#pragma once

#include "test_views.h"

#include <string>
#include <string_view>

// Judges a run of `view` on `input`, which wrote `output` and exited with
// `status` (255 or 0), against the view's model: the two must agree, the
// output must be as long as the input read, control bytes must be unchanged
// everywhere, the bytes the view keeps must be unchanged, and, where the view
// allows it, running it on its output must change nothing. Returns the first
// disagreement, or an empty string.
std::string disagreement(const test_view &view, std::string_view input, std::string_view output,
                         int status, scan_path scan);
