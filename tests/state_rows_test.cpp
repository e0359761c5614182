// cblank's rows, byte for byte: their filler is invisible in what the
// machine does, so only this shows a row that was retyped or tidied.
#include "filter.h"

#include <gtest/gtest.h>
#include <string>

namespace {

std::string from_hex(const char *hex) {
  std::string bytes;
  for (const char *at = hex; *at != '\0'; at += 3)
    bytes.push_back(static_cast<char>(std::stoi(std::string(at, 2), nullptr, 16)));
  return bytes;
}

std::string spaces(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

TEST(state_rows, are_the_published_bytes) {
  constexpr int state_count = 8;
  const std::string rows[state_count] = {
      from_hex("2f 31 27 7c 34 20 20 20 20 20 22 20 7c 36 2e 7c 30 "),
      from_hex("2a 7b 7b 32 2f 7d 20 31 20 20 2e ") + spaces(31) + from_hex("7d 20 7c 30 20 20 "),
      from_hex("20 2a 7b 33 2e 7b 20 32 "),
      from_hex("20 2a 20 7b 20 20 20 33 20 20 20 2f 7b 30 20 2e 20 7b 20 20 32 ") + spaces(12) +
          ",",
      "'|" + spaces(13) + from_hex("30 20 5c 20 20 20 7c 20 35 2e 20 7c 34 21 "),
      from_hex("20 2e 7c 34 "),
      from_hex("22 7c 20 30 20 5c 20 20 7c 37 2e 7c 36 "),
      from_hex("2e 7c 36 "),
  };
  const std::size_t lengths[state_count] = {17, 48, 8, 34, 29, 4, 13, 3};
  for (int state = 0; state < state_count; ++state) {
    EXPECT_EQ(state_rows[state], rows[state]) << "row " << state;
    EXPECT_EQ(rows[state].size(), lengths[state]) << "row " << state;
  }
}

} // namespace
