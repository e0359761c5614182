#include "tree_blanking.h"

#include "byte_io.h"
#include "cblank.h"
#include "diagnostics.h"
#include "file_names.h"
#include "languages.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#if __has_include(<unistd.h>)
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

constexpr const char *program = "cblank99";
constexpr std::size_t block = 1 << 16;
// A file larger than this is not held in memory for standard output: the
// writer blanks it itself when its turn comes.
constexpr std::uintmax_t held_most = 1 << 20;

std::string utf8_of(const fs::path &path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

fs::path path_of(const std::string &utf8) {
  return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

// One file to blank: its name as walked, in UTF-8 as messages give it; the
// language its name or -l gives, or null where its first line is to tell;
// whether it was found below a folder (and is skipped where no language is
// its); the file its result goes to under -d, or none; and the kind of file
// cblank99 does not read that its name names, if -l names no language.
struct job {
  std::string name;
  const language *by_name = nullptr;
  bool walked = false;
  fs::path target;
  const unread_language *unread = nullptr;
};

// The job of the file `name`, by -l's language or else by its name.
job job_of(std::string name, const tree_options &o, bool walked, fs::path target) {
  const language *const chosen = o.named != nullptr ? o.named
                                 : name == "-"      ? &languages[0]
                                                    : language_of_name(name.c_str());
  const unread_language *const unread =
      chosen == nullptr ? unread_language_of_name(name.c_str()) : nullptr;
  return {std::move(name), chosen, walked, std::move(target), unread};
}

enum class outcome { blanked, skipped, failed };

struct result {
  outcome how = outcome::failed;
  std::string messages;           // lines for standard error, in order
  std::string output;             // the blanked bytes, for standard output
  bool blank_at_its_turn = false; // too large to hold: the writer blanks it
  std::uintmax_t bytes = 0;
  bool done = false;
};

std::string line(const std::string &name, const std::string &what) {
  return std::string(program) + ": " + name + ": " + what + "\n";
}

bool is_utf16_mark(const char *bytes, std::size_t size) {
  if (size < 2) return false;
  const auto first = static_cast<unsigned char>(bytes[0]);
  const auto second = static_cast<unsigned char>(bytes[1]);
  return (first == 0xFF && second == 0xFE) || (first == 0xFE && second == 0xFF);
}

struct file_closer {
  void operator()(std::FILE *f) const {
    if (f != stdin) (void)std::fclose(f);
  }
};
using file_ptr = std::unique_ptr<std::FILE, file_closer>;

std::FILE *open_output(const fs::path &path) {
#ifdef _WIN32
  return _wfopen(path.c_str(), L"wb");
#else
  return std::fopen(path.c_str(), "wb");
#endif
}

// Blanks `j`'s file into `sink` (which takes bytes and says whether it
// wrote them): the outcome, with its messages, and the bytes read.
template <class sink_type>
outcome blank_file(const job &j, const tree_options &o, sink_type &&sink, std::string &messages,
                   std::uintmax_t &bytes) {
  const bool standard_input = j.name == "-";
  const file_ptr in(standard_input ? stdin : open_input(j.name.c_str()));
  if (in == nullptr) {
    messages += line(j.name, std::strerror(errno));
    return outcome::failed;
  }
  std::vector<char> input(block);
  std::vector<char> output(block + CBLANK_HELD_MAX);
  std::size_t got = std::fread(input.data(), 1, block, in.get());
  if (is_utf16_mark(input.data(), got)) {
    messages += line(j.name, "UTF-16 text, which is not read; save it as UTF-8");
    return outcome::failed;
  }
  const unread_language *unread = j.unread;
  const language *read_as = j.by_name;
  if (read_as == nullptr && unread == nullptr) {
    read_as = language_of_first_line(input.data(), got);
    if (read_as == nullptr) unread = unread_language_of_first_line(input.data(), got);
  }
  if (unread != nullptr && !j.walked) { // named: refused whole, rather than damaged as C
    messages += line(j.name, std::string(unread->title) +
                                 " is no language cblank99 reads; -l names one to read it as");
    return outcome::failed;
  }
  if (read_as == nullptr && j.walked) {
    if (o.verbose) messages += line(j.name, "skipped, of no language it reads");
    return outcome::skipped;
  }
  if (read_as == nullptr) read_as = &languages[0];
  if (o.verbose)
    messages += line(j.name, std::string("read as ") + read_as->name + ", by the " + o.engine);
  const std::unique_ptr<cblank, decltype(&cblank_free)> b(cblank_new(read_as->name, o.keep),
                                                          cblank_free);
  if (b == nullptr) {
    messages += line(j.name, std::strerror(errno));
    return outcome::failed;
  }
  bytes = 0;
  for (;;) {
    const std::size_t written = cblank_feed(b.get(), input.data(), got, output.data());
    const long long nul = cblank_nul_offset(b.get());
    if (nul >= 0) {
      messages +=
          line(j.name, "a NUL byte at offset " + std::to_string(nul) + "; the rest was not read");
      return outcome::failed;
    }
    if (!sink(output.data(), written)) return outcome::failed;
    bytes += got;
    if (got < block) break; // the end, or an error
    got = std::fread(input.data(), 1, block, in.get());
  }
  if (std::ferror(in.get())) {
    messages += line(j.name, std::strerror(errno));
    return outcome::failed;
  }
  const std::size_t held = cblank_finish(b.get(), output.data());
  return sink(output.data(), held) ? outcome::blanked : outcome::failed;
}

// Where a NUL byte stands in the file, or none: a file too large to hold is
// read once for it before any of its output is written.
outcome check_whole(const job &j, std::string &messages) {
  const file_ptr in(open_input(j.name.c_str()));
  if (in == nullptr) {
    messages += line(j.name, std::strerror(errno));
    return outcome::failed;
  }
  std::vector<char> input(block);
  std::uintmax_t at = 0;
  for (std::size_t got; (got = std::fread(input.data(), 1, block, in.get())) > 0; at += got) {
    if (const void *nul = std::memchr(input.data(), 0, got)) {
      const auto offset =
          at + static_cast<std::uintmax_t>(static_cast<const char *>(nul) - input.data());
      messages += line(j.name, "a NUL byte at offset " + std::to_string(offset) +
                                   "; the rest was not read");
      return outcome::failed;
    }
    if (got < block) break;
  }
  if (std::ferror(in.get())) {
    messages += line(j.name, std::strerror(errno));
    return outcome::failed;
  }
  return outcome::blanked;
}

// A file's result under -d: written to a file of its own beside the target,
// which takes the target's name once it is whole, and is removed if not; a
// target that is the input itself is never written.
result blank_to_file(const job &j, const tree_options &o, std::size_t index) {
  result r;
  std::error_code error;
  const fs::path input = path_of(j.name);
  if (fs::exists(fs::status(j.target, error)) && fs::equivalent(j.target, input, error)) {
    // Nothing is written, but a file it would skip is only skipped.
    const auto nothing = [](const char *, std::size_t) { return false; };
    std::string unsaid;
    if (j.by_name == nullptr && j.walked &&
        blank_file(j, {nullptr, o.keep, o.engine, 1, nullptr, false, false}, nothing, unsaid,
                   r.bytes) == outcome::skipped) {
      r.how = outcome::skipped;
      r.bytes = 0;
      if (o.verbose) r.messages = line(j.name, "skipped, of no language it reads");
      return r;
    }
    r.messages = line(j.name, "is also its output; nothing was written");
    return r;
  }
  fs::path partial = j.target; // its folder made by the walk
  partial += ".cblank99-" + std::to_string(index);
  file_ptr out(open_output(partial));
  if (out == nullptr) {
    r.messages = line(utf8_of(j.target), std::strerror(errno));
    return r;
  }
  std::string write_error;
  const auto sink = [&](const char *bytes, std::size_t size) {
    if (std::fwrite(bytes, 1, size, out.get()) == size) return true;
    write_error = line(utf8_of(j.target), std::strerror(errno));
    return false;
  };
  r.how = blank_file(j, o, sink, r.messages, r.bytes);
  // Closed before it is renamed or removed, as Windows asks.
  const bool closed = !std::ferror(out.get()) && std::fclose(out.release()) == 0;
  if (r.how == outcome::blanked && !closed) {
    write_error = line(utf8_of(j.target), std::strerror(errno));
    r.how = outcome::failed;
  }
  r.messages += write_error;
  if (r.how == outcome::blanked) {
#ifdef _WIN32
    fs::remove(j.target, error); // a rename over a file fails on Windows
#endif
    fs::rename(partial, j.target, error);
    if (error) {
      r.messages += line(utf8_of(j.target), error.message());
      r.how = outcome::failed;
    }
  }
  if (r.how != outcome::blanked) fs::remove(partial, error);
  return r;
}

// A file's result for standard output: its bytes held, or, for one too
// large to hold, only the news that its turn must blank it.
result blank_to_memory(const job &j, const tree_options &o) {
  result r;
  std::error_code error;
  const std::uintmax_t size = j.name == "-" ? 0 : fs::file_size(path_of(j.name), error);
  if (j.name == "-" || (!error && size > held_most)) {
    r.blank_at_its_turn = true;
    return r;
  }
  const auto sink = [&](const char *bytes, std::size_t count) {
    r.output.append(bytes, count);
    return true;
  };
  r.how = blank_file(j, o, sink, r.messages, r.bytes);
  if (r.how != outcome::blanked) r.output.clear(); // a failed file writes nothing
  return r;
}

bool is_version_control(const fs::path &name) {
  static const char *const folders[] = {".git", ".hg", ".svn", ".bzr", "_darcs", "CVS"};
  const std::string text = utf8_of(name);
  return std::any_of(std::begin(folders), std::end(folders),
                     [&](const char *folder) { return text == folder; });
}

// A folder to read, the file its results go to under -d, and the folders
// it stands in, from the walk's first.
struct folder_to_read {
  fs::path path, target;
  std::vector<fs::path> above;
};

// What the walk found and said.
struct walk_state {
  std::vector<job> jobs;
  std::vector<folder_to_read> pending;
  std::string messages;
  std::size_t failed = 0;
};

// One entry of a folder: a file to blank, a folder to read, or neither.
void take_entry(const fs::directory_entry &entry, const folder_to_read &in, const tree_options &o,
                const fs::path &output_dir, walk_state &walk) {
  std::error_code error;
  const fs::path &path = entry.path();
  const std::string name = utf8_of(path);
  const fs::path target = in.target / path.filename();
  if (entry.is_regular_file(error)) {
    walk.jobs.push_back(job_of(name, o, true, target));
    return;
  }
  if (!entry.is_directory(error)) {
    if (o.verbose) walk.messages += line(name, "skipped, no regular file");
    return;
  }
  if (entry.is_symlink(error)) {
    if (o.verbose) walk.messages += line(name, "a link to a folder, not followed");
    return;
  }
  if (is_version_control(path.filename())) return;
  if (!output_dir.empty() && fs::equivalent(path, output_dir, error)) return;
  // A folder that is one it stands in (a link that the system does not show
  // as one, as a junction) is not walked again.
  const auto same = [&](const fs::path &folder) { return fs::equivalent(path, folder, error); };
  if (std::any_of(in.above.begin(), in.above.end(), same)) {
    if (o.verbose) walk.messages += line(name, "a folder it stands in, not walked again");
    return;
  }
  folder_to_read below{path, target, in.above};
  below.above.push_back(path);
  walk.pending.push_back(std::move(below));
}

// The files below `root`, each with the file its result goes to under -d
// (made below `root_target`, the folders made as they are found), but for
// version control's folders, the output folder, links to folders and files
// that are no regular files. What cannot be read is named and counted.
void walk_folder(const fs::path &root, const fs::path &root_target, const tree_options &o,
                 const fs::path &output_dir, walk_state &walk) {
  walk.pending.push_back({root, root_target, {root}});
  while (!walk.pending.empty()) {
    const folder_to_read in = std::move(walk.pending.back());
    walk.pending.pop_back();
    std::error_code error;
    if (!output_dir.empty()) fs::create_directories(in.target, error);
    fs::directory_iterator entries(in.path, error);
    if (error) {
      walk.messages += line(utf8_of(in.path), error.message());
      ++walk.failed;
      continue;
    }
    for (const fs::directory_entry &entry : entries) take_entry(entry, in, o, output_dir, walk);
  }
}

// The name a folder or file argument takes below -d's folder: its last
// part, as cp -r gives it; none for "." or "..", or a root.
fs::path last_part(std::string argument) {
  while (argument.size() > 1 && (argument.back() == '/' || argument.back() == '\\'))
    argument.pop_back();
  const fs::path name = path_of(argument).filename();
  return name == "." || name == ".." ? fs::path() : name;
}

// Whether a progress line is shown: where standard error is a terminal and
// standard output is not the same one. (Not on Windows, whose consoles may
// show the line's escape as it stands.)
bool shows_progress() {
#if __has_include(<unistd.h>) && !defined(_WIN32)
  return isatty(fileno(stderr)) != 0 && isatty(fileno(stdout)) == 0;
#else
  return false;
#endif
}

// Each line of `lines` as a diagnostic of its own.
void say(const std::string &lines) {
  for (std::size_t at = 0; at < lines.size();) {
    const std::size_t end = lines.find('\n', at);
    diagnose("%.*s\n", static_cast<int>(end - at), lines.c_str() + at);
    at = end + 1;
  }
}

// The line on standard error that says how far a run has gone, where it is
// a terminal: redrawn at most five times a second, and cleared for a message.
class progress_line {
public:
  explicit progress_line(bool shown) : shown_(shown) {}

  void before_message() const {
    if (shown_) (void)std::fputs("\r\033[K", stderr);
  }

  void after(std::size_t done, std::size_t total, std::uintmax_t bytes) {
    const auto now = std::chrono::steady_clock::now();
    if (!shown_ || (now - drawn_ < std::chrono::milliseconds(200) && done < total)) return;
    drawn_ = now;
    const double seconds = std::chrono::duration<double>(now - start_).count();
    const double megabytes = static_cast<double>(bytes) / 1e6;
    (void)std::fprintf(stderr, "\r%s: %zu of %zu files, %.1f MB, %.0f MB/s", program, done, total,
                       megabytes, seconds > 0 ? megabytes / seconds : 0.0);
    (void)std::fflush(stderr);
  }

  // Its last line ended, and whether the counts are to be said.
  bool end() const {
    if (shown_)
      put_byte('\n', stderr); // the unlocked call: fputs or fwrite of one byte becomes fputc
    return shown_;
  }

private:
  bool shown_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point drawn_ = start_;
};

// The jobs the names give, in order: each folder's files in the order
// find | sort gives them; what could not be taken named and counted.
std::vector<job> jobs_of(const char *const *names, std::size_t count, const tree_options &o,
                         const fs::path &output_dir, std::string &messages, std::size_t &failed) {
  walk_state walk;
  std::error_code error;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string name = names[i];
    const fs::path target = output_dir / last_part(name);
    if (name != "-" && fs::is_directory(path_of(name), error)) {
      if (!o.recursive) {
        walk.messages += line(name, "Is a directory");
        ++walk.failed;
        continue;
      }
      const std::size_t first = walk.jobs.size();
      walk_folder(path_of(name), target, o, output_dir, walk);
      std::sort(walk.jobs.begin() + static_cast<std::ptrdiff_t>(first), walk.jobs.end(),
                [](const job &a, const job &b) { return a.name < b.name; });
    } else if (name == "-" && !output_dir.empty()) {
      walk.messages += line(name, "standard input has no name to take below the output folder");
      ++walk.failed;
    } else {
      walk.jobs.push_back(job_of(name, o, false, target));
    }
  }
  messages = std::move(walk.messages);
  failed = walk.failed;
  return std::move(walk.jobs);
}

// Writes a result that stands ready, or blanks at its turn a file too large
// to hold, to standard output; a failed write ends the program.
void write_result(result &r, const job &j, const tree_options &o) {
  if (r.blank_at_its_turn) {
    const auto sink = [](const char *out, std::size_t size) {
      if (std::fwrite(out, 1, size, stdout) == size) return true;
      std::_Exit(report(program, "write error", errno));
    };
    r.how = j.name == "-" ? outcome::blanked : check_whole(j, r.messages);
    if (r.how == outcome::blanked) r.how = blank_file(j, o, sink, r.messages, r.bytes);
    if (j.name == "-") std::clearerr(stdin);
  } else if (!r.output.empty() &&
             std::fwrite(r.output.data(), 1, r.output.size(), stdout) != r.output.size()) {
    std::_Exit(report(program, "write error", errno));
  }
}

// The jobs, taken in order by the threads, never more than a few ahead of
// the writer, which takes their results in order.
class job_queue {
public:
  job_queue(const std::vector<job> &jobs, const tree_options &o, const fs::path &output_dir)
      : jobs_(jobs), options_(o), output_dir_(output_dir), results_(jobs.size()),
        ahead_(4 * std::size_t{o.jobs}) {}

  // A thread's work: job after job, to the last.
  void work() {
    for (;;) {
      std::size_t i = 0;
      {
        std::unique_lock<std::mutex> held(lock_);
        ++waiting_;
        room_.wait(held, [&] { return next_ >= jobs_.size() || next_ < written_ + ahead_; });
        --waiting_;
        if (next_ >= jobs_.size()) return;
        i = next_++;
      }
      result r = output_dir_.empty() ? blank_to_memory(jobs_[i], options_)
                                     : blank_to_file(jobs_[i], options_, i);
      r.done = true;
      bool wanted = false;
      {
        const std::lock_guard<std::mutex> held(lock_);
        results_[i] = std::move(r);
        wanted = i == written_; // the writer waits for this one
      }
      if (wanted) ready_.notify_one();
    }
  }

  // The result of job `i`, once it is done; the next may then be taken.
  result take(std::size_t i) {
    std::unique_lock<std::mutex> held(lock_);
    ready_.wait(held, [&] { return results_[i].done; });
    result r = std::move(results_[i]);
    written_ = i + 1;
    if (waiting_ > 0) room_.notify_all();
    return r;
  }

private:
  const std::vector<job> &jobs_;
  const tree_options &options_;
  const fs::path &output_dir_;
  std::vector<result> results_;
  const std::size_t ahead_;
  std::mutex lock_;
  std::condition_variable ready_;
  std::condition_variable room_;
  std::size_t next_ = 0;
  std::size_t written_ = 0;
  std::size_t waiting_ = 0;
};

} // namespace

bool blank_trees(const char *const *names, std::size_t count, const tree_options &o) {
  const fs::path output_dir = o.output_dir != nullptr ? path_of(o.output_dir) : fs::path();
  std::error_code error;
  if (!output_dir.empty()) fs::create_directories(output_dir, error);
  std::string messages;
  std::size_t failed = 0;
  const std::vector<job> jobs = jobs_of(names, count, o, output_dir, messages, failed);
  say(messages);
  job_queue queue(jobs, o, output_dir);
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < o.jobs && t < jobs.size(); ++t)
    threads.emplace_back([&] { queue.work(); });
  progress_line progress(shows_progress());
  std::uintmax_t bytes = 0;
  std::size_t counts[3] = {}; // blanked, skipped, failed
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    result r = queue.take(i);
    write_result(r, jobs[i], o);
    if (!r.messages.empty()) progress.before_message();
    say(r.messages);
    bytes += r.bytes;
    ++counts[static_cast<int>(r.how)];
    progress.after(i + 1, jobs.size(), bytes);
  }
  for (std::thread &t : threads) t.join();
  failed += counts[static_cast<int>(outcome::failed)];
  if (progress.end() || o.verbose)
    diagnose("%s: %zu files blanked, %zu skipped, %zu failed\n", program,
             counts[static_cast<int>(outcome::blanked)], counts[static_cast<int>(outcome::skipped)],
             failed);
  return failed == 0;
}
