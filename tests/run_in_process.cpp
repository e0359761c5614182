#include "run_in_process.h"

#include "filter_stream.h"

#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <stdio_ext.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int temporary_file() {
  std::FILE *file = std::tmpfile();
  if (file == nullptr) throw std::runtime_error("tmpfile failed");
  return dup(fileno(file)); // the FILE itself stays open for the life of the process
}

} // namespace

loop_result run_in_process(std::string_view input, const state_table &table) {
  // The standard streams are the process's own: one run at a time.
  static std::mutex streams;
  const std::lock_guard<std::mutex> hold(streams);
  static const int in = temporary_file(), out = temporary_file();
  if (ftruncate(in, 0) != 0 ||
      pwrite(in, input.data(), input.size(), 0) != static_cast<ssize_t>(input.size()) ||
      ftruncate(out, 0) != 0 || lseek(out, 0, SEEK_SET) != 0)
    throw std::runtime_error("cannot stage the input");

  std::fflush(stdout);
  const int saved_in = dup(0), saved_out = dup(1);
  dup2(in, 0);
  dup2(out, 1);
  // The stream must forget what an earlier run left in its buffer (a NUL byte
  // stops the loop early) and its end of file; a seek through the stream may
  // keep the old buffer, so the descriptor is moved instead.
  lseek(0, 0, SEEK_SET);
  __fpurge(stdin);
  std::clearerr(stdin);
  filter_state = 0;
  const state_table linked = filter_table;
  filter_table = table;
  const int status = filter_stream();
  filter_table = linked;
  std::fflush(stdout);
  dup2(saved_in, 0);
  dup2(saved_out, 1);
  close(saved_in);
  close(saved_out);
  std::clearerr(stdin);

  struct stat written {};
  fstat(out, &written);
  std::string output(static_cast<std::size_t>(written.st_size), '\0');
  if (pread(out, output.data(), output.size(), 0) != static_cast<ssize_t>(output.size()))
    throw std::runtime_error("cannot read the output back");
  return {output, status};
}
