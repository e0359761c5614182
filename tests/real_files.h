// Real files for the suites that run on them: every file below a folder,
// or a fixed sample where the runs are slow, read whole and checked in
// parallel.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

// Opened so that the children of other threads do not keep it, and in binary
// mode where there is another.
#ifdef _WIN32
constexpr int read_flags = O_RDONLY | O_BINARY | O_NOINHERIT;
#else
constexpr int read_flags = O_RDONLY | O_CLOEXEC;
#endif
inline std::string read_file(const std::filesystem::path &path) {
  std::string bytes;
  const int fd = open(path.string().c_str(), read_flags);
  if (fd < 0) return bytes;
  char buffer[65536];
  for (int n; (n = static_cast<int>(read(fd, buffer, sizeof buffer))) > 0;)
    bytes.append(buffer, static_cast<std::size_t>(n));
  close(fd);
  return bytes;
}

// Every CBLANK_SAMPLE-th file, where the runs are slow (under sanitizers or
// an emulator): a fixed sample, the same in every run.
inline std::size_t sample_step() {
  const char *step = std::getenv("CBLANK_SAMPLE");
  return step != nullptr && std::atoi(step) > 1 ? static_cast<std::size_t>(std::atoi(step)) : 1;
}

inline std::string sample_note() {
  return sample_step() > 1 ? " (every " + std::to_string(sample_step()) + "th file)" : "";
}

inline std::vector<std::filesystem::path> files_below(const std::filesystem::path &top) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(top, error);
       it != std::filesystem::recursive_directory_iterator(); it.increment(error))
    if (it->is_regular_file(error)) files.push_back(it->path());
  std::sort(files.begin(), files.end());
  std::vector<std::filesystem::path> sample;
  for (std::size_t i = 0; i < files.size(); i += sample_step()) sample.push_back(files[i]);
  return sample;
}

// Runs `check` on every item, on as many threads as there are processors,
// and gathers what it reports.
template <class item, class check_fn>
inline std::vector<std::string> check_each(const std::vector<item> &items, check_fn check) {
  std::atomic<std::size_t> next = 0;
  std::mutex lock;
  std::vector<std::string> reports;
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < std::max(2u, std::thread::hardware_concurrency()); ++t)
    workers.emplace_back([&] {
      for (std::size_t i; (i = next++) < items.size();) {
        std::string report = check(items[i]);
        if (report.empty()) continue;
        const std::lock_guard<std::mutex> hold(lock);
        reports.push_back(report);
      }
    });
  for (std::thread &worker : workers) worker.join();
  std::sort(reports.begin(), reports.end());
  return reports;
}
