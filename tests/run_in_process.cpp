#include "run_in_process.h"

#include "filter_stream.h"
#include "scratch_file.h"

#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <unistd.h>

namespace {

std::FILE *temporary_file() {
  std::FILE *file = scratch_file(); // open for the life of the process
  if (file == nullptr) throw std::runtime_error("no scratch file");
  return file;
}

} // namespace

loop_result run_in_process(std::string_view input, const state_table &table, scan_path scan) {
  // Standard output is the process's own: one run at a time.
  static std::mutex streams;
  const std::lock_guard<std::mutex> hold(streams);
  static std::FILE *const in = temporary_file();
  static const int out = fileno(temporary_file());
  // The input is written and read back through the one stream, with a seek
  // between, so that the stream keeps nothing an earlier run left in its
  // buffer (a NUL byte stops the loop early); the rewind clears its end too.
  std::rewind(in);
  if (std::fwrite(input.data(), 1, input.size(), in) != input.size() || std::fflush(in) != 0 ||
      ftruncate(fileno(in), static_cast<off_t>(input.size())) != 0 || ftruncate(out, 0) != 0 ||
      lseek(out, 0, SEEK_SET) != 0)
    throw std::runtime_error("cannot stage the input");
  std::rewind(in);

  // Standard output moved to the file in place, whatever its mode was: the
  // file was opened in binary mode, as a program writing bytes has it.
  std::fflush(stdout);
  const int saved_out = dup(1);
  dup2(out, 1);
  filter_state = 0;
  const state_table linked = filter_table;
  const scan_path chosen = filter_scan;
  filter_table = table;
  filter_scan = scan;
  const int status = filter_stream(in);
  filter_table = linked;
  filter_scan = chosen;
  std::fflush(stdout);
  dup2(saved_out, 1);
  close(saved_out);
  std::clearerr(stdout);

  const auto size = lseek(out, 0, SEEK_END);
  std::string output(static_cast<std::size_t>(size), '\0');
  if (lseek(out, 0, SEEK_SET) != 0 ||
      read(out, output.data(), static_cast<unsigned>(output.size())) != size)
    throw std::runtime_error("cannot read the output back");
  return {output, status};
}
