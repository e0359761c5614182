// One program on real code: every file under /usr/include through the built
// program against its switch machine, and the tokens a compiler sees in each
// header before and after blanking. Built once for each program.
#include "blank_properties.h"
#include "blanked.h"
#include "run_in_process.h"
#include "run_program.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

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
        const program_result run =
            run_program_patiently(CBLANK_PATH, {.stdin_path = file.string(), .seconds = 40}, 3);
        if (run.timed_out) return std::string("timed out three times");
        const int loop_status = model_blank(input).status;
        if (run.status != program_status(loop_status))
          return "exit status " + std::to_string(run.status);
        return disagreement(input, run.output, loop_status);
      });
  std::cout << "checked " << files.size() << " files, " << bytes << " bytes, below "
            << system_headers << "\n";
  for (const std::string &failure : failures) ADD_FAILURE() << failure;
}

// The tokens a compiler sees, white space folded to single spaces; with
// `keep_comments`, the comments stay in as the compiler found them.
std::string compiler_tokens(const std::string &text, bool cplusplus, bool keep_comments) {
  const std::string command = std::string("exec gcc -fpreprocessed -E -P -w") +
                              (keep_comments ? " -C" : "") + (cplusplus ? " -x c++ -" : " -x c -");
  // On a loaded machine, and under emulation, a run can be starved; it is
  // tried again before its missing output is taken for a difference.
  program_result run;
  for (int tries = 0; tries < 3; ++tries) {
    run = run_program("/bin/sh", {.args = {"-c", command}, .input = text});
    if (!run.timed_out && run.signal == 0 && !run.output.empty()) break;
  }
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

bool is_header(const std::filesystem::path &file) {
  static const std::set<std::string> endings = {".h", ".hh", ".hpp", ".hxx", ".tcc"};
  return endings.contains(file.extension().string()) ||
         (file.extension().empty() && file.string().find("/c++/") != std::string::npos);
}

bool is_cplusplus(const std::filesystem::path &file) {
  return file.extension() != ".h" || file.string().find("/c++/") != std::string::npos;
}

// A compiler that drops the comments of the input must see the tokens that it
// sees in the output with the comments kept: then no comment was left, and no
// code was blanked. Where they differ, the model must know a documented rule
// of the machine that explains it.
TEST(real_code, headers_keep_their_tokens) {
  if (!std::filesystem::is_directory(system_headers) ||
      std::system("gcc --version >/dev/null 2>&1") != 0 ||
      std::system("g++ --version >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "needs " << system_headers << ", gcc and g++";
  std::vector<std::filesystem::path> headers;
  for (const std::filesystem::path &file : files_below(system_headers))
    if (is_header(file)) headers.push_back(file);
  std::mutex lock;
  std::map<std::string, std::size_t> reasons;
  std::vector<std::string> explained;
  const std::vector<std::string> failures =
      check_each(headers, [&](const std::filesystem::path &file) {
        const std::string input = read_file(file);
        const bool cplusplus = is_cplusplus(file);
        const std::string before = compiler_tokens(input, cplusplus, false);
        const std::string after = compiler_tokens(run_in_process(input).output, cplusplus, true);
        if (before == after) return std::string();
        const blanked model = model_blank(input);
        if (model.notes.empty()) {
          const std::size_t at =
              std::mismatch(before.begin(), before.end(), after.begin(), after.end()).first -
              before.begin();
          const std::size_t from = at < 100 ? 0 : at - 100;
          return "tokens differ, for no documented reason, at token byte " + std::to_string(at) +
                 ":\n  compiler: " + before.substr(from, 200) +
                 "\n  machine:  " + after.substr(from, 200);
        }
        std::string why;
        for (const std::string &note : model.notes) why += (why.empty() ? "" : "; ") + note;
        const std::lock_guard<std::mutex> hold(lock);
        for (const std::string &note : model.notes) ++reasons[note];
        explained.push_back(file.string() + ": " + why);
        return std::string();
      });
  std::sort(explained.begin(), explained.end());
  std::cout << "compared the tokens of " << headers.size() << " headers; " << explained.size()
            << " differ under the machine's documented rules";
  for (const auto &[note, count] : reasons) std::cout << "\n  " << count << " with: " << note;
  std::cout << "\n";
  if (std::getenv("CBLANK_LIST_FILES") != nullptr)
    for (const std::string &line : explained) std::cout << "  " << line << "\n";
  for (const std::string &failure : failures) ADD_FAILURE() << failure;
}

} // namespace
