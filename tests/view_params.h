// The views of the program under test as test parameters, alone and with
// each scan.
#pragma once

#include "test_views.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

inline std::vector<const test_view *> view_list() {
  std::vector<const test_view *> list;
  for (const test_view &view : test_views) list.push_back(&view);
  return list;
}

inline std::string view_name(const testing::TestParamInfo<const test_view *> &info) {
  return info.param->name;
}

inline void PrintTo(const test_view *view, std::ostream *out) {
  *out << view->name;
}

// Each view through each scan, as test parameters.
struct view_scan {
  const test_view *view;
  scan_path scan;
};

inline void PrintTo(const view_scan &c, std::ostream *out) {
  *out << c.view->name << ", " << scan_name(c.scan);
}

inline std::vector<view_scan> views_and_scans() {
  std::vector<view_scan> cases;
  for (const test_view &view : test_views)
    for (const scan_path scan : {scan_path::plain, scan_path::sse2, scan_path::avx2})
      cases.push_back({&view, scan});
  return cases;
}

inline std::string view_scan_name(const testing::TestParamInfo<view_scan> &info) {
  return std::string(info.param.view->name) + "_" + scan_name(info.param.scan);
}
