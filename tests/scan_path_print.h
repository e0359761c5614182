// Test names and messages say which scan they ran.
#pragma once

#include "scan_path.h"

#include <ostream>

inline void PrintTo(scan_path path, std::ostream *out) {
  *out << scan_name(path);
}
