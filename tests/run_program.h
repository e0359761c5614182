// Runs a program as a child with its standard streams on pipes, with a bound
// on how long it may take.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

struct program_run {
  std::vector<std::string> args = {}; // argv[1] onwards
  std::string cwd = {};               // the child's working directory, if not this one
  std::string input = {};             // written to standard input, which is then closed
  bool repeat_input = false; // write `input` again and again, until the child stops reading
  // Offsets in `input` at which the writer pauses, so that the child reads
  // it in pieces, as from a pipe whose writer writes now and then.
  std::vector<std::size_t> input_breaks = {};
  std::string stdin_path = {};  // open this as standard input instead of a pipe
  std::string stdout_path = {}; // open this as standard output instead of a pipe
  bool close_stdin = false;     // start the child with no standard input
  bool close_stdout = false;    // start the child with no standard output
  std::size_t output_limit = 0; // close the output pipe after this many bytes (0: never)
  bool ignore_sigpipe = false;  // start the child with SIGPIPE ignored
  int seconds = 120;            // then the child is killed
};

struct program_result {
  std::string output = {};
  std::string errors = {};
  int status = -1;        // exit status, or -1 when killed by a signal
  int signal = 0;         // the signal that ended it, or 0
  bool timed_out = false; // it was killed for taking too long
};

program_result run_program(const std::string &path, const program_run &run);

// The arguments a run gives `path`: cblank99's begin with the --engine that
// CBLANK_TEST_ENGINE names, where it is set, so that each suite runs the
// program on either engine.
inline std::vector<std::string> arguments_of(const std::string &path, const program_run &run) {
  std::vector<std::string> args = run.args;
  const char *const engine = std::getenv("CBLANK_TEST_ENGINE");
  const std::size_t slash = path.find_last_of("/\\");
  const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
  if (engine != nullptr && *engine != '\0' && (name == "cblank99" || name == "cblank99.exe"))
    args.insert(args.begin(), std::string("--engine=") + engine);
  return args;
}

// As run_program, but a run that timed out is tried again, up to `tries`
// runs in all. Under emulation a starved or stuck emulator is not the
// program's fault; a program that hangs times out every time.
inline program_result run_program_patiently(const std::string &path, const program_run &run,
                                            int tries) {
  program_result result = run_program(path, run);
  while (result.timed_out && --tries > 0) result = run_program(path, run);
  return result;
}
