// The library and cblank99's switch machines over a text in memory, with no
// stdio on either side: what the interpreter costs against the same machine
// compiled by hand, when no I/O hides it. Prints, for each view, the median
// time of the rounds for each, a line each:
//   memory_bench FILE ROUNDS
//   library KINDS SECONDS              the output into one buffer, made once,
//                                      by the rows' compiled form
//   library_new_buffer KINDS SECONDS   into a buffer made for each call, as
//                                      a caller that returns it must
//   interpreter KINDS SECONDS          the library reading its rows as text
//   switch_machine KINDS SECONDS       the output into one buffer
//   memcpy KINDS SECONDS               the same bytes copied, for a bound
// or runs one of them once, for a count of its instructions:
//   memory_bench FILE 1 library|interpreter|switch_machine KINDS
#include "cblank.h"
#include "switch_machine_c99.h"
#include "switch_machine_c99_views.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
using machine_of = std::conditional_t<kinds == (CBLANK_CODE | CBLANK_STRINGS), switch_machine_c99,
                                      switch_machine_c99_keep<kinds>>;

template <unsigned kinds>
void run_once(const std::string &text, const std::string &tool, std::vector<char> &out) {
  if (tool == "switch_machine") {
    run_machine<machine_of<kinds>>(text, out.data());
    return;
  }
  cblank *const b = cblank_new("c", kinds | (tool == "interpreter" ? CBLANK_INTERPRETER : 0));
  run_library(b, text, out.data());
  cblank_free(b);
}

template <unsigned kinds>
void compare(const std::string &text, int rounds, std::vector<char> &out) {
  using machine = machine_of<kinds>;
  cblank *const b = cblank_new("c", kinds);
  cblank *const read = cblank_new("c", kinds | CBLANK_INTERPRETER);
  const std::size_t by_machine = run_machine<machine>(text, out.data());
  const std::string expected(out.data(), by_machine);
  if (run_library(b, text, out.data()) != by_machine ||
      expected != std::string(out.data(), by_machine) ||
      run_library(read, text, out.data()) != by_machine ||
      expected != std::string(out.data(), by_machine)) {
    std::fprintf(stderr, "memory_bench: the library and the switch machine differ, view %u\n",
                 kinds);
    std::exit(1);
  }
  // In turn, round by round, so that a change in the machine's load falls on both.
  std::vector<double> library, fresh, interpreter, by_hand, copy;
  for (int i = 0; i < rounds; ++i) {
    library.push_back(median_seconds(1, [&] { run_library(b, text, out.data()); }));
    fresh.push_back(median_seconds(1, [&] {
      char *const buffer = static_cast<char *>(std::malloc(text.size() + CBLANK_HELD_MAX));
      run_library(b, text, buffer);
      std::free(buffer);
    }));
    interpreter.push_back(median_seconds(1, [&] { run_library(read, text, out.data()); }));
    by_hand.push_back(median_seconds(1, [&] { run_machine<machine>(text, out.data()); }));
    copy.push_back(median_seconds(1, [&] {
      std::memcpy(out.data(), text.data(), text.size());
      // Kept, so that the copy is not taken away as unused.
      __asm__ volatile("" : : "r"(out.data()) : "memory");
    }));
  }
  cblank_free(b);
  cblank_free(read);
  for (auto *times : {&library, &fresh, &interpreter, &by_hand, &copy})
    std::sort(times->begin(), times->end());
  std::printf("library %u %.6f\nlibrary_new_buffer %u %.6f\ninterpreter %u %.6f\n"
              "switch_machine %u %.6f\nmemcpy %u %.6f\n",
              kinds, library[library.size() / 2], kinds, fresh[fresh.size() / 2], kinds,
              interpreter[interpreter.size() / 2], kinds, by_hand[by_hand.size() / 2], kinds,
              copy[copy.size() / 2]);
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 3 && argc != 5) {
    std::fprintf(stderr,
                 "usage: memory_bench FILE ROUNDS [library|interpreter|switch_machine KINDS]\n");
    return 2;
  }
  const std::string text = read_whole(argv[1]);
  const int rounds = std::max(1, std::atoi(argv[2]));
  std::vector<char> out(text.size() + CBLANK_HELD_MAX);
  if (argc == 5) {
    const std::string tool = argv[3];
    switch (std::atoi(argv[4])) {
    case 1:
      run_once<1>(text, tool, out);
      break;
    case 2:
      run_once<2>(text, tool, out);
      break;
    case 3:
      run_once<3>(text, tool, out);
      break;
    case 4:
      run_once<4>(text, tool, out);
      break;
    case 5:
      run_once<5>(text, tool, out);
      break;
    case 6:
      run_once<6>(text, tool, out);
      break;
    default:
      run_once<7>(text, tool, out);
      break;
    }
    return 0;
  }
  compare<5>(text, rounds, out);
  compare<1>(text, rounds, out);
  compare<2>(text, rounds, out);
  compare<3>(text, rounds, out);
  compare<4>(text, rounds, out);
  compare<6>(text, rounds, out);
  compare<7>(text, rounds, out);
  return 0;
}
