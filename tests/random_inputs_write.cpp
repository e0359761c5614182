// Writes the exactness suites' random inputs to a file, for the tests of the
// bindings that cannot link the suites: each input as its length, four bytes
// little-endian, and its bytes.
//   random_inputs_write FILE [COUNT]
#include "random_inputs.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv) {
  if (argc < 2) {
    (void)std::fputs("usage: random_inputs_write FILE [COUNT]\n", stderr);
    return 2;
  }
  const std::uint64_t count = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 2000;
  std::FILE *const out = std::fopen(argv[1], "wb");
  if (out == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  for (std::uint64_t n = 0; n < count; ++n) {
    const std::string input = random_input(base_seed(), n);
    const auto size = static_cast<std::uint32_t>(input.size());
    const unsigned char length[4] = {
        static_cast<unsigned char>(size), static_cast<unsigned char>(size >> 8),
        static_cast<unsigned char>(size >> 16), static_cast<unsigned char>(size >> 24)};
    (void)std::fwrite(length, 1, 4, out);
    (void)std::fwrite(input.data(), 1, input.size(), out);
  }
  if (std::fclose(out) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
