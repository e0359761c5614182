// The views of the program under test: each table it can run, with its
// model and what must hold of its output. Each test program links one list.
#pragma once

#include "blanked.h"
#include "filter.h"
#include "scan_path.h"

#include <span>
#include <string>
#include <string_view>

struct test_view {
  const char *name;
  const char *option; // the program's option that chooses it, or "" for none
  state_table table;
  blanked (*model)(std::string_view input);
  unsigned kinds;  // the kinds of text it writes as they stand, a set of text_kind
  bool idempotent; // running it on its own output changes nothing
};

// The first is the program's default view.
extern const std::span<const test_view> test_views;

// What must hold across the views on `input`, run through `scan`; the first
// that does not, or an empty string.
std::string views_disagreement(std::string_view input, scan_path scan);
