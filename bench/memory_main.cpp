// The library and cblank99's switch machines over a text in memory, with no
// stdio on either side: what the interpreter costs against the same machine
// compiled by hand, when no I/O hides it. Prints, for each view, the median
// time of the rounds for each, a line each:
//   memory_bench FILE ROUNDS
//   library KINDS SECONDS
//   switch_machine KINDS SECONDS
#include "cblank.h"
#include "switch_machine_c99.h"
#include "switch_machine_c99_views.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string read_whole(const char *name) {
  std::string text;
  std::FILE *const in = std::fopen(name, "rb");
  if (in == nullptr) return text;
  char buffer[1 << 16];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) text.append(buffer, n);
  std::fclose(in);
  return text;
}

// The machine over the whole text into `out`, as the library's loop runs it.
template <class machine> std::size_t run_machine(const std::string &text, char *out) {
  char *at = out;
  const auto put = [&at](int byte) { *at++ = static_cast<char>(byte); };
  int state = machine::text;
  for (const char c : text) {
    const int byte = static_cast<unsigned char>(c);
    if (byte == 0) break;
    state = machine::step(state, byte, put);
  }
  if (state == machine::held_slash) put(machine::held_byte);
  return static_cast<std::size_t>(at - out);
}

std::size_t run_library(cblank *b, const std::string &text, char *out) {
  const std::size_t n = cblank_feed(b, text.data(), text.size(), out);
  return n + cblank_finish(b, out + n);
}

template <class run_fn> double median_seconds(int rounds, run_fn run) {
  std::vector<double> times;
  for (int i = 0; i < rounds; ++i) {
    const auto start = std::chrono::steady_clock::now();
    run();
    times.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

template <unsigned kinds>
void compare(const std::string &text, int rounds, std::vector<char> &out) {
  using machine = std::conditional_t<kinds == (CBLANK_CODE | CBLANK_STRINGS), switch_machine_c99,
                                     switch_machine_c99_keep<kinds>>;
  cblank *const b = cblank_new("c", kinds);
  const std::size_t by_machine = run_machine<machine>(text, out.data());
  const std::string expected(out.data(), by_machine);
  if (run_library(b, text, out.data()) != by_machine ||
      expected != std::string(out.data(), by_machine)) {
    std::fprintf(stderr, "memory_bench: the library and the switch machine differ, view %u\n",
                 kinds);
    std::exit(1);
  }
  // In turn, round by round, so that a change in the machine's load falls on both.
  std::vector<double> library, by_hand;
  for (int i = 0; i < rounds; ++i) {
    library.push_back(median_seconds(1, [&] { run_library(b, text, out.data()); }));
    by_hand.push_back(median_seconds(1, [&] { run_machine<machine>(text, out.data()); }));
  }
  cblank_free(b);
  std::sort(library.begin(), library.end());
  std::sort(by_hand.begin(), by_hand.end());
  std::printf("library %u %.6f\nswitch_machine %u %.6f\n", kinds, library[library.size() / 2],
              kinds, by_hand[by_hand.size() / 2]);
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: memory_bench FILE ROUNDS\n");
    return 2;
  }
  const std::string text = read_whole(argv[1]);
  const int rounds = std::max(1, std::atoi(argv[2]));
  std::vector<char> out(text.size() + CBLANK_HELD_MAX);
  compare<5>(text, rounds, out);
  compare<1>(text, rounds, out);
  compare<2>(text, rounds, out);
  compare<3>(text, rounds, out);
  compare<4>(text, rounds, out);
  compare<6>(text, rounds, out);
  compare<7>(text, rounds, out);
  return 0;
}
