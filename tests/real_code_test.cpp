// One program on real code: every file under /usr/include through the built
// program against its switch machine, and the tokens a compiler sees in each
// header before and after blanking. Built once for each program.
#include "blank_properties.h"
#include "blanked.h"
#include "real_files.h"
#include "run_in_process.h"
#include "run_program.h"
#include "scan_path_print.h"
#include "test_views.h"
#include "text_mode.h"
#include "view_params.h"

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

const std::filesystem::path system_headers = "/usr/include";

// One file through the program on standard input.
std::string check_alone(const test_view &view, const std::filesystem::path &file) {
  const std::string input = read_file(file);
  std::vector<std::string> args;
  if (*view.option != '\0') args.emplace_back(view.option);
  const program_result run = run_program_patiently(
      CBLANK_PATH, {.args = args, .stdin_path = file.string(), .seconds = 40}, 3);
  if (run.timed_out) return file.string() + ": timed out three times";
  const std::string seen = as_the_program_reads(input);
  const blanked model = view.model(seen);
  if (run.status != program_status(model.status))
    return file.string() + ": exit status " + std::to_string(run.status);
  const std::string wrong =
      !program_in_text_mode ? disagreement(view, seen, run.output, model.status, filter_scan)
      : run.output != as_the_program_writes(model.output)
          ? "the output differs from the switch machine's, read and written in text mode"
          : "";
  return wrong.empty() ? wrong : file.string() + ": " + wrong;
}

// Files through one run of the program that names them all, as a tree is
// blanked; each file's output is as long as the file, so the output splits
// at the files' lengths. A file with a NUL byte, which cuts it short, runs
// alone.
std::string check_together(const test_view &view, const std::vector<std::filesystem::path> &files) {
  // As C, whatever a file's name (a README.md among the headers).
  std::vector<std::string> args = {view.option, "--language=c", "--"}, inputs;
  std::string reports;
  for (const std::filesystem::path &file : files) {
    std::string input = read_file(file);
    if (input.find('\0') != std::string::npos) {
      const std::string report = check_alone(view, file);
      reports += report.empty() ? "" : report + "\n";
      continue;
    }
    args.push_back(file.string());
    inputs.push_back(std::move(input));
  }
  const program_result run = run_program_patiently(CBLANK_PATH, {.args = args, .seconds = 120}, 3);
  if (run.timed_out) return files.front().string() + " on: timed out three times";
  if (run.status != 0 || !run.errors.empty())
    return files.front().string() + " on: exit status " + std::to_string(run.status) + ", " +
           run.errors;
  std::size_t at = 0;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const std::string wrong =
        disagreement(view, inputs[i], std::string_view(run.output).substr(at, inputs[i].size()),
                     255, filter_scan);
    if (!wrong.empty()) reports += args[i + 3] + ": " + wrong + "\n";
    at += inputs[i].size();
  }
  if (at != run.output.size()) reports += files.front().string() + " on: the output is too long\n";
  return reports;
}

class real_code_view : public testing::TestWithParam<const test_view *> {};

TEST_P(real_code_view, system_headers_match_the_switch_machine) {
  if (!std::filesystem::is_directory(system_headers)) GTEST_SKIP() << "no " << system_headers;
  const test_view &view = *GetParam();
  const std::vector<std::filesystem::path> files = files_below(system_headers);
  std::uint64_t bytes = 0;
  for (const std::filesystem::path &file : files) bytes += std::filesystem::file_size(file);
  std::vector<std::string> failures;
  if (*view.option == '\0') {
    failures = check_each(
        files, [&](const std::filesystem::path &file) { return check_alone(view, file); });
  } else {
    std::vector<std::vector<std::filesystem::path>> groups;
    for (std::size_t i = 0; i < files.size(); i += 100)
      groups.emplace_back(files.begin() + static_cast<std::ptrdiff_t>(i),
                          files.begin() +
                              static_cast<std::ptrdiff_t>(std::min(i + 100, files.size())));
    failures = check_each(groups, [&](const std::vector<std::filesystem::path> &group) {
      return check_together(view, group);
    });
  }
  std::cout << "checked " << files.size() << " files, " << bytes << " bytes, below "
            << system_headers << sample_note() << ", " << view.name << " view"
            << (*view.option == '\0' ? ", each on standard input" : ", a hundred to a run") << "\n";
  for (const std::string &failure : failures) ADD_FAILURE() << failure;
}

INSTANTIATE_TEST_SUITE_P(views, real_code_view, testing::ValuesIn(view_list()), view_name);

// Every view through every scan this processor has, in this process: the
// widest judged by its model and by the properties of every blanking and
// across the views, and each narrower one giving its bytes.
TEST(real_code, system_headers_match_the_models_through_every_scan) {
  if (!std::filesystem::is_directory(system_headers)) GTEST_SKIP() << "no " << system_headers;
  const std::vector<std::filesystem::path> files = files_below(system_headers);
  std::vector<scan_path> scans;
  for (const scan_path scan : {scan_path::avx2, scan_path::sse2, scan_path::plain})
    if (scan_runs_here(scan)) scans.push_back(scan);
  const std::vector<std::string> failures =
      check_each(files, [&](const std::filesystem::path &file) {
        const std::string input = read_file(file);
        for (const test_view &view : test_views) {
          const std::string at = file.string() + ", " + view.name + " view, ";
          const loop_result widest = run_in_process(input, view.table, scans.front());
          const std::string wrong =
              disagreement(view, input, widest.output, widest.status & 0xFF, scans.front());
          if (!wrong.empty()) return at + scan_name(scans.front()) + " scan: " + wrong;
          for (std::size_t i = 1; i < scans.size(); ++i) {
            const scan_path scan = scans[i];
            const loop_result run = run_in_process(input, view.table, scan);
            if (run.output != widest.output || run.status != widest.status)
              return at + scan_name(scan) + " scan: not the " + scan_name(scans.front()) +
                     " scan's bytes";
          }
        }
        const std::string wrong = views_disagreement(input, scans.front());
        return wrong.empty() ? wrong : file.string() + ": " + wrong;
      });
  std::cout << "compared " << test_views.size() << " views of " << files.size() << " files below "
            << system_headers << sample_note() << " with their models, through " << scans.size()
            << " scans\n";
  for (const std::string &failure : failures) ADD_FAILURE() << failure;
}

// What a compiler writes of `text` with its comments dropped, or with
// `keep_comments` kept as it found them.
std::string compiler_output(const std::string &text, bool cplusplus, bool keep_comments) {
  const std::string command = std::string("exec gcc -fpreprocessed -E -P -w") +
                              (keep_comments ? " -C" : "") + (cplusplus ? " -x c++ -" : " -x c -");
  // On a loaded machine, and under emulation, a run can be starved; it is
  // tried again before its missing output is taken for a difference.
  program_result run;
  for (int tries = 0; tries < 3; ++tries) {
    run = run_program("/bin/sh", {.args = {"-c", command}, .input = text});
    if (!run.timed_out && run.signal == 0 && !run.output.empty()) break;
  }
  return run.output;
}

// Tokens, white space folded to single spaces.
std::string folded(const std::string &output) {
  std::string tokens;
  for (const char c : output) {
    const bool space = c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
    if (!space)
      tokens.push_back(c);
    else if (!tokens.empty() && tokens.back() != ' ')
      tokens.push_back(' ');
  }
  while (!tokens.empty() && tokens.back() == ' ') tokens.pop_back();
  return tokens;
}

std::string compiler_tokens(const std::string &text, bool cplusplus, bool keep_comments) {
  return folded(compiler_output(text, cplusplus, keep_comments));
}

constexpr bool is_identifier_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// What a compiler wrote, comments gone, with what stands between each
// literal's quotes turned into spaces but for its backslashes: the literals
// found as a compiler finds them, here and not by the machine's rules. Where
// the machine reads the text otherwise, by its documented rules, `limits`
// names how.
std::string literals_blanked(std::string text, bool cplusplus, std::set<std::string> &limits) {
  std::size_t i = 0;
  const auto blank_to = [&](std::size_t end) {
    for (; i < end; ++i)
      if (text[i] != '\\' && text[i] != '\n') text[i] = ' ';
  };
  while (i < text.size()) {
    const char c = text[i];
    const bool starts_number =
        (c >= '0' && c <= '9') && (i == 0 || !is_identifier_char(text[i - 1]));
    if (starts_number) {
      // A number runs on through letters, digits, dots, and in C++ a quote
      // between two of them: a digit separator.
      for (++i; i < text.size(); ++i) {
        if (cplusplus && text[i] == '\'' && i + 1 < text.size() &&
            is_identifier_char(text[i + 1])) {
          limits.insert("a digit separator");
          continue;
        }
        if (!is_identifier_char(text[i]) && text[i] != '.') break;
      }
      continue;
    }
    const auto in_include = [&] {
      const std::size_t line_start = text.rfind('\n', i) + 1; // 0 on the first line
      return text.compare(line_start, 1, "#") == 0 && text.find("include", line_start) < i;
    };
    if (c == '<' && in_include()) {
      // A header name: its quotes, if any, open nothing.
      const std::size_t end = text.find_first_of(">\n", i);
      if (text.find_first_of("'\"", i) < end) limits.insert("a quote in a header name");
      i = end == std::string::npos ? text.size() : end;
      continue;
    }
    if (c != '"' && c != '\'') {
      ++i;
      continue;
    }
    if (c == '"' && cplusplus && i > 0 && text[i - 1] == 'R') {
      // A raw string: its contents run to ")delimiter\"", quotes and all.
      const std::size_t open = text.find('(', i);
      const std::string close = ")" + text.substr(i + 1, open - i - 1) + "\"";
      const std::size_t end = open == std::string::npos ? open : text.find(close, open);
      if (end != std::string::npos) {
        limits.insert("a raw string literal");
        ++i;
        blank_to(end + close.size() - 1);
        ++i;
        continue;
      }
    }
    // An ordinary literal ends at its closing quote; one that meets the end
    // of its line first is no literal to a compiler, but a lone quote.
    std::size_t end = i + 1;
    while (end < text.size() && text[end] != c && text[end] != '\n')
      end += text[end] == '\\' ? 2 : 1;
    if (end >= text.size() || text[end] != c) {
      limits.insert("a quote that closes no literal on its line");
      ++i;
      continue;
    }
    ++i;
    blank_to(end);
    ++i;
  }
  return text;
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
        const test_view &view = test_views[0];
        const std::string after =
            compiler_tokens(run_in_process(input, view.table).output, cplusplus, true);
        if (before == after) return std::string();
        const blanked model = view.model(input);
        if (model.notes.empty()) {
          const std::size_t at =
              std::mismatch(before.begin(), before.end(), after.begin(), after.end()).first -
              before.begin();
          const std::size_t from = at < 100 ? 0 : at - 100;
          return file.string() + ": tokens differ, for no documented reason, at token byte " +
                 std::to_string(at) + ":\n  compiler: " + before.substr(from, 200) +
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
  std::cout << "compared the tokens of " << headers.size() << " headers" << sample_note() << "; "
            << explained.size() << " differ under the machine's documented rules";
  for (const auto &[note, count] : reasons) std::cout << "\n  " << count << " with: " << note;
  std::cout << "\n";
  if (std::getenv("CBLANK_LIST_FILES") != nullptr)
    for (const std::string &line : explained) std::cout << "  " << line << "\n";
  for (const std::string &failure : failures) ADD_FAILURE() << failure;
}

} // namespace

namespace {

// In the views that keep code and blank strings, each literal stays one
// literal, its backslashes in place: a compiler sees the input's tokens with
// the literals' contents blanked. Where they differ, a documented limit of
// the machine must be met in the file.
TEST(real_code, headers_keep_their_tokens_with_literals_blanked) {
  if (!std::filesystem::is_directory(system_headers) ||
      std::system("gcc --version >/dev/null 2>&1") != 0 ||
      std::system("g++ --version >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "needs " << system_headers << ", gcc and g++";
  std::vector<const test_view *> views;
  for (const test_view &view : test_views)
    if ((view.kinds & kind_code) != 0 && (view.kinds & kind_strings) == 0) views.push_back(&view);
  if (views.empty()) GTEST_SKIP() << "this program has no view that blanks strings alone";
  std::vector<std::filesystem::path> headers;
  for (const std::filesystem::path &file : files_below(system_headers))
    if (is_header(file)) headers.push_back(file);
  std::mutex lock;
  std::map<std::string, std::size_t> reasons;
  std::size_t explained = 0;
  const std::vector<std::string> failures =
      check_each(headers, [&](const std::filesystem::path &file) {
        const std::string input = read_file(file);
        const bool cplusplus = is_cplusplus(file);
        std::set<std::string> limits;
        const std::string expected =
            folded(literals_blanked(compiler_output(input, cplusplus, false), cplusplus, limits));
        std::string report;
        bool differs = false;
        for (const test_view *view : views) {
          // Comments the view keeps are dropped by the compiler; those it
          // blanks must be gone, which -C shows.
          const bool blanks_comments = (view->kinds & kind_comments) == 0;
          const std::string seen = compiler_tokens(run_in_process(input, view->table).output,
                                                   cplusplus, blanks_comments);
          if (seen == expected) continue;
          differs = true;
          if (!limits.empty()) continue;
          const std::size_t at =
              std::mismatch(expected.begin(), expected.end(), seen.begin(), seen.end()).first -
              expected.begin();
          const std::size_t from = at < 100 ? 0 : at - 100;
          report += file.string() + ", " + view->name +
                    " view: tokens differ, for no documented reason, at token byte " +
                    std::to_string(at) + ":\n  compiler: " + expected.substr(from, 200) +
                    "\n  machine:  " + seen.substr(from, 200) + "\n";
        }
        if (differs && !limits.empty()) {
          const std::lock_guard<std::mutex> hold(lock);
          ++explained;
          for (const std::string &limit : limits) ++reasons[limit];
        }
        return report;
      });
  std::cout << "compared the tokens of " << headers.size() << " headers" << sample_note()
            << " through " << views.size() << " views; " << explained
            << " differ, each holding a documented limit";
  for (const auto &[limit, count] : reasons) std::cout << "\n  " << count << " with: " << limit;
  std::cout << "\n";
  for (const std::string &failure : failures) ADD_FAILURE() << failure;
}

} // namespace
