// run_program on POSIX: the child forked, its standard streams on pipes
// that one poll loop feeds and drains.
#include "run_program.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Reads errno only on failure, so the checked call has to be evaluated in the argument itself,
// with no other call in between.
void must(bool ok, const char *what) {
  if (!ok) throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

// In the child: puts `fd` at `target`, or closes `target` when fd is -1.
void place(int fd, int target) {
  if (fd < 0)
    close(target);
  else if (fd != target)
    dup2(fd, target);
}

} // namespace

program_result run_program(const std::string &path, const program_run &run) {
  // A child's closed pipe must show as EPIPE here, not end the test runner.
  std::signal(SIGPIPE, SIG_IGN);
  int in[2], out[2], err[2];
  // Close-on-exec keeps the parent's pipe ends out of the program: a child holding the write end
  // of its own input would never see it end. The copies dup2 makes in place lack the flag and
  // survive.
  must(pipe2(in, O_CLOEXEC) == 0 && pipe2(out, O_CLOEXEC) == 0 && pipe2(err, O_CLOEXEC) == 0,
       "pipe");
  int child_in = in[0], child_out = out[1];
  if (!run.stdin_path.empty())
    must((child_in = open(run.stdin_path.c_str(), O_RDONLY | O_CLOEXEC)) >= 0, "open");
  if (!run.stdout_path.empty())
    must((child_out = open(run.stdout_path.c_str(), O_WRONLY | O_CLOEXEC)) >= 0, "open");
  if (run.close_stdin) child_in = -1;
  if (run.close_stdout) child_out = -1;

  // Built before the fork, so the child allocates nothing; argv points into these strings, which
  // must outlive it.
  const std::vector<std::string> args = arguments_of(path, run);
  std::vector<char *> argv{const_cast<char *>(path.c_str())};
  for (const std::string &arg : args) argv.push_back(const_cast<char *>(arg.c_str()));
  argv.push_back(nullptr);

  const pid_t pid = fork();
  must(pid >= 0, "fork");
  if (pid == 0) {
    // An ignored signal stays ignored across exec, so the parent's SIG_IGN would otherwise reach
    // the program.
    signal(SIGPIPE, run.ignore_sigpipe ? SIG_IGN : SIG_DFL);
    place(child_in, 0);
    place(child_out, 1);
    place(err[1], 2);
    // _exit leaves alone the stdio buffers and exit handlers copied from the parent. The caller
    // sees 126 or 127 as the status.
    if (!run.cwd.empty() && chdir(run.cwd.c_str()) != 0) _exit(126);
    execv(path.c_str(), argv.data());
    _exit(127);
  }
  // Each once: a second close could hit a descriptor another thread just opened.
  close(in[0]);
  // While the parent held a write end, read would never return 0 and the loop would run to the
  // deadline.
  close(out[1]);
  close(err[1]);
  if (child_in != in[0] && child_in >= 0) close(child_in);
  if (child_out != out[1] && child_out >= 0) close(child_out);
  // From here -1 marks an end as closed; poll skips negative descriptors and reports no events for
  // them.
  if (!run.stdin_path.empty() || run.close_stdin) close(in[1]), in[1] = -1;
  if (!run.stdout_path.empty() || run.close_stdout) close(out[0]), out[0] = -1;

  // Writes must not block, or a child that is itself blocked writing would
  // never be read.
  if (in[1] >= 0) fcntl(in[1], F_SETFL, O_NONBLOCK);
  program_result result;
  std::size_t written = 0;
  if (in[1] >= 0 && run.input.empty() && !run.repeat_input) close(in[1]), in[1] = -1;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(run.seconds);
  while (in[1] >= 0 || out[0] >= 0 || err[0] >= 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      kill(pid, SIGKILL);
      result.timed_out = true;
      break;
    }
    pollfd fds[3] = {{in[1], POLLOUT, 0}, {out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    if (poll(fds, 3, static_cast<int>(left.count())) < 0) {
      must(errno == EINTR, "poll");
      continue;
    }
    // An error event counts too: once the child closes its input, the write fails with EPIPE and
    // the pipe is closed below.
    if (fds[0].revents != 0) {
      // Stops at the nearest break past what is written: 10 bytes with breaks 4 and 7 go as 0-4,
      // 4-7 and 7-10, with a pause after the first two. A short write ending elsewhere doesn't
      // pause.
      std::size_t end = run.input.size();
      for (const std::size_t at : run.input_breaks)
        if (at > written && at < end) end = at;
      const ssize_t n = write(in[1], run.input.data() + written, end - written);
      if (n > 0 && written + static_cast<std::size_t>(n) != run.input.size() &&
          std::find(run.input_breaks.begin(), run.input_breaks.end(),
                    written + static_cast<std::size_t>(n)) != run.input_breaks.end())
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      if (n < 0) {
        if (errno != EAGAIN) close(in[1]), in[1] = -1; // the child stopped reading
      } else if ((written += static_cast<std::size_t>(n)) == run.input.size()) {
        if (run.repeat_input)
          written = 0;
        else
          close(in[1]), in[1] = -1;
      }
    }
    char buffer[65536];
    for (int i : {1, 2}) {
      // A hang-up without data also passes, so that read returns 0 and the end is closed.
      if (fds[i].revents == 0) continue;
      int &fd = i == 1 ? out[0] : err[0];
      std::string &text = i == 1 ? result.output : result.errors;
      const ssize_t n = read(fd, buffer, sizeof buffer);
      if (n <= 0) {
        close(fd), fd = -1;
        continue;
      }
      text.append(buffer, static_cast<std::size_t>(n));
      // The limit is checked after a whole read, so the output may exceed it: with a limit of 10,
      // a read of 4096 bytes is kept in full.
      if (i == 1 && run.output_limit != 0 && text.size() >= run.output_limit) close(fd), fd = -1;
    }
  }
  // Only a timeout leaves ends open here.
  for (int fd : {in[1], out[0], err[0]})
    if (fd >= 0) close(fd);
  int status = 0;
  must(waitpid(pid, &status, 0) == pid, "waitpid");
  if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  return result;
}
