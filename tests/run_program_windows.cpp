// run_program on Windows: the child's standard streams on anonymous pipes,
// each fed or drained by a thread of its own.
#include "run_program.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <windows.h>

namespace {

void must(bool ok, const char *what) {
  if (!ok)
    throw std::runtime_error(std::string(what) + " failed, error " +
                             std::to_string(GetLastError()));
}

// One argument as the C runtime splits a command line: quoted, with the
// backslashes before a quote, or before the closing quote, doubled.
std::string quoted(const std::string &arg) {
  std::string text = "\"";
  std::size_t backslashes = 0;
  for (const char c : arg) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    text.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    backslashes = 0;
    text += c;
  }
  text.append(2 * backslashes, '\\');
  return text + '"';
}

void close(HANDLE &handle) {
  if (handle != nullptr && handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
  handle = nullptr;
}

// The names and arguments of the tests are UTF-8; Windows takes them wide.
std::wstring wide(const std::string &text) {
  std::wstring result(text.size() + 1, L'\0');
  const int n = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, result.data(),
                                    static_cast<int>(result.size()));
  result.resize(n > 0 ? static_cast<std::size_t>(n - 1) : 0);
  return result;
}

} // namespace

program_result run_program(const std::string &path, const program_run &run) {
  // A child inherits every inheritable handle, so the child's ends are made
  // inheritable only while that child is created; else a child started by
  // another thread could keep this one's pipe open, and its end never come.
  static std::mutex starting;
  SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
  HANDLE in_read = nullptr, in_write = nullptr, out_read = nullptr, out_write = nullptr,
         err_read = nullptr, err_write = nullptr, child_in = nullptr, child_out = nullptr;
  PROCESS_INFORMATION process = {};
  {
    const std::lock_guard<std::mutex> hold(starting);
    must(CreatePipe(&in_read, &in_write, &inherited, 0) &&
             CreatePipe(&out_read, &out_write, &inherited, 0) &&
             CreatePipe(&err_read, &err_write, &inherited, 0),
         "CreatePipe");
    for (HANDLE own : {in_write, out_read, err_read})
      SetHandleInformation(own, HANDLE_FLAG_INHERIT, 0);
    child_in = in_read;
    child_out = out_write;
    if (!run.stdin_path.empty())
      child_in = CreateFileW(wide(run.stdin_path).c_str(), GENERIC_READ,
                             FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited, OPEN_EXISTING,
                             FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (!run.stdout_path.empty())
      child_out =
          CreateFileW(wide(run.stdout_path).c_str(), GENERIC_WRITE,
                      FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited, OPEN_EXISTING, 0, nullptr);
    must(child_in != INVALID_HANDLE_VALUE && child_out != INVALID_HANDLE_VALUE, "CreateFile");

    std::string command = quoted(path);
    for (const std::string &arg : arguments_of(path, run)) command += ' ' + quoted(arg);
    std::wstring wide_command = wide(command);
    const std::wstring cwd = wide(run.cwd);
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = run.close_stdin ? nullptr : child_in;
    startup.hStdOutput = run.close_stdout ? nullptr : child_out;
    startup.hStdError = err_write;
    // Under wine, with many children starting at once, a start can fail for
    // wine's own reasons (ERROR_INTERNAL_ERROR); it is tried again.
    bool started = false;
    for (int tries = 0; !started && tries < 5; ++tries) {
      if (tries > 0) Sleep(200 * tries);
      started = CreateProcessW(nullptr, wide_command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                               run.cwd.empty() ? nullptr : cwd.c_str(), &startup, &process);
    }
    must(started, "CreateProcess");
    if (child_in != in_read) close(child_in);
    if (child_out != out_write) close(child_out);
    close(in_read);
    close(out_write);
    close(err_write);
  }
  CloseHandle(process.hThread);
  if (!run.stdin_path.empty() || run.close_stdin) close(in_write);
  if (!run.stdout_path.empty() || run.close_stdout) close(out_read);

  program_result result;
  // A write fails once the child has stopped reading, or has ended.
  std::thread writer([&] {
    if (in_write == nullptr) return;
    std::size_t written = 0;
    while (written < run.input.size()) {
      DWORD n = 0;
      std::size_t end = std::min<std::size_t>(run.input.size(), written + (1 << 16));
      for (const std::size_t at : run.input_breaks)
        if (at > written && at < end) end = at;
      const auto size = static_cast<DWORD>(end - written);
      if (!WriteFile(in_write, run.input.data() + written, size, &n, nullptr)) break;
      written += n;
      if (written != run.input.size() && std::find(run.input_breaks.begin(), run.input_breaks.end(),
                                                   written) != run.input_breaks.end())
        Sleep(100);
      if (written == run.input.size() && run.repeat_input) written = 0;
    }
    close(in_write);
  });
  const auto drain = [](HANDLE &pipe, std::string &text, std::size_t limit) {
    char buffer[65536];
    DWORD n = 0;
    while (pipe != nullptr && ReadFile(pipe, buffer, sizeof buffer, &n, nullptr) && n > 0) {
      text.append(buffer, n);
      if (limit != 0 && text.size() >= limit) break;
    }
    close(pipe);
  };
  std::thread output_reader(drain, std::ref(out_read), std::ref(result.output), run.output_limit);
  std::thread error_reader(drain, std::ref(err_read), std::ref(result.errors), 0);

  if (WaitForSingleObject(process.hProcess, static_cast<DWORD>(run.seconds) * 1000) !=
      WAIT_OBJECT_0) {
    TerminateProcess(process.hProcess, 1);
    WaitForSingleObject(process.hProcess, INFINITE);
    result.timed_out = true;
  }
  writer.join();
  output_reader.join();
  error_reader.join();
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hProcess);
  result.status = static_cast<int>(status);
  return result;
}
