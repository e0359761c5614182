// The interpreter against the hand-written switch machine, on random inputs
// and on real code, with the properties that must hold whatever the input.
#include "blank_properties.h"
#include "run_in_process.h"
#include "run_program.h"
#include "switch_machine.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

std::string escaped(std::string_view bytes) {
  std::string text;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b == '\\' || b == '"') {
      text += '\\';
      text += c;
    } else if (b >= 0x20 && b < 0x7F) {
      text += c;
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x\"\"", b); // "" so that no hex digit follows
      text += hex;
    }
  }
  return '"' + text + '"';
}

// The bytes the interpreter reacts to, and the notation's own characters,
// weighted so that comments and literals open and close often.
int random_byte(std::mt19937_64 &random) {
  struct group {
    int weight;
    std::string_view bytes;
  };
  static const std::string controls = [] {
    std::string c;
    for (int b = 1; b < 0x20; ++b) c.push_back(static_cast<char>(b));
    return c;
  }();
  static const std::string high = [] {
    std::string h;
    for (int b = 0x80; b <= 0xFF; ++b) h.push_back(static_cast<char>(b));
    return h;
  }();
  static const group groups[] = {
      {120, "/"},
      {100, "*"},
      {50, "'"},
      {50, "\""},
      {50, "\\"},
      {40, "\n"},
      {15, "\r"},
      {15, "\t"},
      {10, controls},
      {10, "\x7f"},
      {20, high},
      {80, "abcxyzAZ_;(){}=+-"},
      {40, " "},
      {40, "|{}~.0123456789"},
      {2, std::string_view("\0", 1)},
  };
  static const int total = [] {
    int sum = 0;
    for (const group &g : groups) sum += g.weight;
    return sum;
  }();
  int pick = static_cast<int>(random() % static_cast<unsigned>(total));
  for (const group &g : groups) {
    if (pick < g.weight) return static_cast<unsigned char>(g.bytes[random() % g.bytes.size()]);
    pick -= g.weight;
  }
  return 'a';
}

std::uint64_t base_seed() {
  const char *seed = std::getenv("CBLANK_SEED");
  return seed != nullptr ? std::strtoull(seed, nullptr, 10) : 20261222;
}

// Input number `n` of the run with `seed`: the same pair always makes the same input.
std::string random_input(std::uint64_t seed, std::uint64_t n) {
  std::mt19937_64 random(seed * 0x9E3779B97F4A7C15ull + n);
  std::string input(random() % 301, '\0');
  for (char &c : input) c = static_cast<char>(random_byte(random));
  return input;
}

std::string replay(std::uint64_t seed, std::uint64_t n, std::string_view input) {
  return "CBLANK_SEED=" + std::to_string(seed) + ", input " + std::to_string(n) + ": " +
         escaped(input);
}

int exit_status(int loop_status) {
  return loop_status & 0xFF;
}

TEST(exactness, random_inputs_match_the_switch_machine) {
  const std::uint64_t seed = base_seed(), count = 100000;
  std::uint64_t failures = 0;
  for (std::uint64_t n = 0; n < count && failures < 5; ++n) {
    const std::string input = random_input(seed, n);
    const loop_result run = run_in_process(input);
    const std::string wrong = disagreement(input, run.output, exit_status(run.status));
    if (!wrong.empty()) {
      ++failures;
      const switch_machine::blanked model = switch_machine::blank(input);
      ADD_FAILURE() << replay(seed, n, input) << "\n  machine " << escaped(run.output) << " status "
                    << exit_status(run.status) << "\n  model   " << escaped(model.output)
                    << " status " << model.status << "\n  " << wrong;
    }
  }
  std::cout << "checked " << count << " random inputs, seed " << seed << "\n";
}

TEST(exactness, random_inputs_through_the_program) {
  const std::uint64_t seed = base_seed() + 1, count = 300;
  for (std::uint64_t n = 0; n < count; ++n) {
    const std::string input = random_input(seed, n);
    const switch_machine::blanked model = switch_machine::blank(input);
    const program_result run = run_program(CBLANK_PATH, {.input = input});
    ASSERT_EQ(run.output, model.output) << replay(seed, n, input);
    ASSERT_EQ(run.status, model.status) << replay(seed, n, input);
  }
}

// Opened close-on-exec, so that the children of other threads do not keep it.
std::string read_file(const std::filesystem::path &path) {
  std::string bytes;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return bytes;
  char buffer[65536];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
    bytes.append(buffer, static_cast<std::size_t>(n));
  close(fd);
  return bytes;
}

std::vector<std::filesystem::path> files_below(const std::filesystem::path &top) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(top, error);
       it != std::filesystem::recursive_directory_iterator(); it.increment(error))
    if (it->is_regular_file(error)) files.push_back(it->path());
  std::sort(files.begin(), files.end());
  return files;
}

// Runs `check` on every file, on as many threads as there are processors,
// and gathers what it reports.
template <class check_fn>
std::vector<std::string> check_each(const std::vector<std::filesystem::path> &files,
                                    check_fn check) {
  std::atomic<std::size_t> next = 0;
  std::mutex lock;
  std::vector<std::string> reports;
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < std::max(2u, std::thread::hardware_concurrency()); ++t)
    workers.emplace_back([&] {
      for (std::size_t i; (i = next++) < files.size();) {
        std::string report = check(files[i]);
        if (report.empty()) continue;
        const std::lock_guard<std::mutex> hold(lock);
        reports.push_back(files[i].string() + ": " + report);
      }
    });
  for (std::thread &worker : workers) worker.join();
  std::sort(reports.begin(), reports.end());
  return reports;
}

const std::filesystem::path system_headers = "/usr/include";

TEST(real_code, system_headers_match_the_switch_machine) {
  if (!std::filesystem::is_directory(system_headers)) GTEST_SKIP() << "no " << system_headers;
  const std::vector<std::filesystem::path> files = files_below(system_headers);
  std::atomic<std::uint64_t> bytes = 0;
  const std::vector<std::string> failures =
      check_each(files, [&](const std::filesystem::path &file) {
        const std::string input = read_file(file);
        bytes += input.size();
        const program_result run = run_program(CBLANK_PATH, {.stdin_path = file.string()});
        return disagreement(input, run.output, run.status);
      });
  std::cout << "checked " << files.size() << " files, " << bytes << " bytes, below "
            << system_headers << "\n";
  for (const std::string &failure : failures) ADD_FAILURE() << failure;
}

// The tokens a compiler sees, white space folded to single spaces.
std::string compiler_tokens(const std::string &text) {
  const program_result run = run_program(
      "/bin/sh", {.args = {"-c", "exec gcc -fpreprocessed -E -P -w -x c -"}, .input = text});
  std::string tokens;
  for (const char c : run.output) {
    const bool space = c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
    if (!space)
      tokens.push_back(c);
    else if (!tokens.empty() && tokens.back() != ' ')
      tokens.push_back(' ');
  }
  while (!tokens.empty() && tokens.back() == ' ') tokens.pop_back();
  return tokens;
}

TEST(real_code, c_headers_keep_their_tokens) {
  if (!std::filesystem::is_directory(system_headers) ||
      std::system("gcc --version >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "needs " << system_headers << " and gcc";
  std::vector<std::filesystem::path> headers;
  for (const std::filesystem::path &file : files_below(system_headers))
    if (file.extension() == ".h" && read_file(file).find("//") == std::string::npos)
      headers.push_back(file);
  std::mutex lock;
  std::vector<std::string> explained;
  const std::vector<std::string> failures =
      check_each(headers, [&](const std::filesystem::path &file) {
        const std::string input = read_file(file);
        const std::string blanked = run_in_process(input).output;
        if (compiler_tokens(input) == compiler_tokens(blanked)) return std::string();
        const switch_machine::blanked model = switch_machine::blank(input);
        std::string reason;
        if (model.quote_after_slash) reason = "a quote right after \"/\" opened no literal; ";
        if (model.literal_across_lines)
          reason +=
              "a quote opened a literal that ran on past the end of its line, where a compiler "
              "ends it; ";
        if (reason.empty())
          return "tokens differ, for no documented reason: " +
                 compiler_tokens(input).substr(0, 300) + "\n-----\n" +
                 compiler_tokens(blanked).substr(0, 300);
        const std::lock_guard<std::mutex> hold(lock);
        explained.push_back(file.string() + ": " + reason);
        return std::string();
      });
  std::sort(explained.begin(), explained.end());
  std::cout << "compared the tokens of " << headers.size() << " C headers; " << explained.size()
            << " differ under the documented rules:\n";
  for (const std::string &line : explained) std::cout << "  " << line << "\n";
  for (const std::string &failure : failures) ADD_FAILURE() << failure;
}

} // namespace
