// Test names and messages say which scan they ran; and which scans this
// processor and build have, asked of the kernel and the build, not of the
// program's own choice, which the tests judge.
#pragma once

#include "scan_path.h"

#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <sstream>
#include <string>

inline void PrintTo(scan_path path, std::ostream *out) {
  *out << scan_name(path);
}

// The widest scan the processor has, from the flags /proc/cpuinfo gives.
inline scan_path processor_widest_scan() {
#if defined(__x86_64__)
  std::ifstream cpuinfo("/proc/cpuinfo");
  std::string line;
  while (std::getline(cpuinfo, line) && !line.starts_with("flags")) {
  }
  std::istringstream words(line);
  const std::set<std::string> flags{std::istream_iterator<std::string>(words), {}};
  if (flags.contains("avx2") && flags.contains("bmi1")) return scan_path::avx2;
  if (flags.contains("sse2")) return scan_path::sse2;
#endif
  return scan_path::plain;
}

// The widest scan the build lets the programs choose (CBLANK_SCAN).
inline scan_path build_widest_scan() {
  return scan_path::CBLANK_WIDEST_SCAN;
}

// Whether a test can run `path` here: the processor has it, and the build
// compiled it.
inline bool scan_runs_here(scan_path path) {
#ifdef CBLANK_VECTOR_SCANS
  return path <= processor_widest_scan();
#else
  return path == scan_path::plain;
#endif
}
