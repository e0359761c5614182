// The views of the program under test as test parameters.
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
