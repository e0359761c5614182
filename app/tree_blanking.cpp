#include "tree_blanking.h"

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
// its); and the file its result goes to under -d, or none.
struct job {
  std::string name;
  const language *by_name = nullptr;
  bool walked = false;
  fs::path target;
};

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
  const auto a = static_cast<unsigned char>(bytes[0]), b = static_cast<unsigned char>(bytes[1]);
  return (a == 0xFF && b == 0xFE) || (a == 0xFE && b == 0xFF);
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
  const language *read_as = j.by_name;
  if (read_as == nullptr) read_as = language_of_first_line(input.data(), got);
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

// The files below `folder`, each with the file its result goes to under -d
// (`target` below the output folder), but for version control's folders,
// the output folder itself, links to folders and files that are no regular
// files. What cannot be read is named in `messages` and counted in `failed`.
void walk(const fs::path &folder, const fs::path &target, const tree_options &o,
          const fs::path &output_dir, std::vector<job> &jobs, std::string &messages,
          std::size_t &failed, std::vector<fs::path> &above) {
  std::error_code error;
  fs::directory_iterator entries(folder, error);
  if (error) {
    messages += line(utf8_of(folder), error.message());
    ++failed;
    return;
  }
  for (const fs::directory_entry &entry : entries) {
    const fs::path path = entry.path();
    const std::string name = utf8_of(path);
    const bool link = entry.is_symlink(error);
    if (entry.is_directory(error)) {
      if (link) {
        if (o.verbose) messages += line(name, "a link to a folder, not followed");
        continue;
      }
      if (is_version_control(path.filename())) continue;
      if (!output_dir.empty() && fs::equivalent(path, output_dir, error)) continue;
      // A folder that is one it stands in (a link that the system does not
      // show as one, as a junction) is not walked again.
      if (std::any_of(above.begin(), above.end(), [&](const fs::path &folder_above) {
            return fs::equivalent(path, folder_above, error);
          })) {
        if (o.verbose) messages += line(name, "a folder it stands in, not walked again");
        continue;
      }
      above.push_back(path);
      if (!output_dir.empty()) fs::create_directories(target / path.filename(), error);
      walk(path, target / path.filename(), o, output_dir, jobs, messages, failed, above);
      above.pop_back();
    } else if (entry.is_regular_file(error)) {
      const language *by_name = o.named != nullptr ? o.named : language_of_suffix(name.c_str());
      jobs.push_back({name, by_name, true, target / path.filename()});
    } else if (o.verbose) {
      messages += line(name, "skipped, no regular file");
    }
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

} // namespace

bool blank_trees(const char *const *names, std::size_t count, const tree_options &o) {
  std::vector<job> jobs;
  std::string walk_messages;
  std::size_t failed = 0;
  const fs::path output_dir = o.output_dir != nullptr ? path_of(o.output_dir) : fs::path();
  std::error_code error;
  if (!output_dir.empty()) fs::create_directories(output_dir, error);
  for (std::size_t i = 0; i < count; ++i) {
    const std::string name = names[i];
    const fs::path target = output_dir / last_part(name);
    if (name != "-" && fs::is_directory(path_of(name), error)) {
      if (!o.recursive) {
        walk_messages += line(name, "Is a directory");
        ++failed;
        continue;
      }
      std::vector<job> below;
      std::vector<fs::path> above{path_of(name)};
      if (!output_dir.empty()) fs::create_directories(target, error);
      walk(path_of(name), target, o, output_dir, below, walk_messages, failed, above);
      // In the order find | sort gives them: by the bytes of their names.
      std::sort(below.begin(), below.end(),
                [](const job &a, const job &b) { return a.name < b.name; });
      jobs.insert(jobs.end(), below.begin(), below.end());
    } else if (name == "-" && !output_dir.empty()) {
      walk_messages += line(name, "standard input has no name to take below the output folder");
      ++failed;
    } else {
      const language *by_name = o.named != nullptr ? o.named
                                : name == "-"      ? &languages[0]
                                                   : language_of_suffix(name.c_str());
      jobs.push_back({name, by_name, false, target});
    }
  }
  say(walk_messages);

  // The threads take the jobs in order, never more than a few ahead of the
  // writer, which takes their results in order.
  std::vector<result> results(jobs.size());
  std::mutex lock;
  std::condition_variable ready, room;
  std::size_t next = 0, written = 0, waiting = 0;
  const std::size_t ahead = 4 * std::size_t{o.jobs};
  const auto work = [&] {
    for (;;) {
      std::size_t i;
      {
        std::unique_lock<std::mutex> held(lock);
        ++waiting;
        room.wait(held, [&] { return next >= jobs.size() || next < written + ahead; });
        --waiting;
        if (next >= jobs.size()) return;
        i = next++;
      }
      result r = output_dir.empty() ? blank_to_memory(jobs[i], o) : blank_to_file(jobs[i], o, i);
      r.done = true;
      bool wanted;
      {
        const std::lock_guard<std::mutex> held(lock);
        results[i] = std::move(r);
        wanted = i == written; // the writer waits for this one
      }
      if (wanted) ready.notify_one();
    }
  };
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < o.jobs && t < jobs.size(); ++t) threads.emplace_back(work);

  const bool progress = shows_progress();
  const auto start = std::chrono::steady_clock::now();
  auto shown = start;
  std::uintmax_t bytes = 0;
  std::size_t blanked = 0, skipped = 0;
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    result r;
    {
      std::unique_lock<std::mutex> held(lock);
      ready.wait(held, [&] { return results[i].done; });
      r = std::move(results[i]);
      written = i + 1;
      if (waiting > 0) room.notify_all();
    }
    if (r.blank_at_its_turn) {
      const auto sink = [](const char *out, std::size_t size) {
        if (std::fwrite(out, 1, size, stdout) == size) return true;
        std::_Exit(report(program, "write error", errno));
      };
      r.how = jobs[i].name == "-" ? outcome::blanked : check_whole(jobs[i], r.messages);
      if (r.how == outcome::blanked) r.how = blank_file(jobs[i], o, sink, r.messages, r.bytes);
    } else if (!r.output.empty() &&
               std::fwrite(r.output.data(), 1, r.output.size(), stdout) != r.output.size()) {
      std::_Exit(report(program, "write error", errno));
    }
    if (progress && !r.messages.empty()) (void)std::fputs("\r\033[K", stderr);
    say(r.messages);
    bytes += r.bytes;
    blanked += r.how == outcome::blanked;
    skipped += r.how == outcome::skipped;
    failed += r.how == outcome::failed;
    const auto now = std::chrono::steady_clock::now();
    if (progress && (now - shown > std::chrono::milliseconds(200) || i + 1 == jobs.size())) {
      shown = now;
      const double seconds = std::chrono::duration<double>(now - start).count();
      (void)std::fprintf(stderr, "%s: %zu of %zu files, %.1f MB, %.0f MB/s", program, i + 1,
                         jobs.size(), static_cast<double>(bytes) / 1e6,
                         seconds > 0 ? static_cast<double>(bytes) / 1e6 / seconds : 0.0);
      (void)std::fflush(stderr);
    }
    if (jobs[i].name == "-") std::clearerr(stdin);
  }
  for (std::thread &t : threads) t.join();
  if (progress) (void)std::fwrite("\n", 1, 1, stderr); // not fputs, which the compiler makes fputc
  if (o.verbose || progress)
    diagnose("%s: %zu files blanked, %zu skipped, %zu failed\n", program, blanked, skipped, failed);
  return failed == 0;
}
