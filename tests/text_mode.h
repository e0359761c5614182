// What the Windows C runtime does to a stream in text mode, which is where
// cblank leaves its standard streams: it reads CR LF as LF and takes a Ctrl-Z
// byte for the end of the input, and it writes LF as CR LF.
#pragma once

#include <string>
#include <string_view>

inline std::string read_in_text_mode(std::string_view bytes) {
  std::string text;
  for (std::size_t i = 0; i < bytes.size() && bytes[i] != '\x1a'; ++i)
    if (bytes[i] != '\r' || i + 1 == bytes.size() || bytes[i + 1] != '\n') text += bytes[i];
  return text;
}

inline std::string written_in_text_mode(std::string_view text) {
  std::string bytes;
  for (const char c : text) bytes += c == '\n' ? std::string_view("\r\n") : std::string_view(&c, 1);
  return bytes;
}

// How the program under test reads its input and writes its output: through
// text mode where CBLANK_TEXT_MODE says it keeps its streams so, and byte for
// byte elsewhere.
#ifdef CBLANK_TEXT_MODE
constexpr bool program_in_text_mode = true;
#else
constexpr bool program_in_text_mode = false;
#endif

inline std::string as_the_program_reads(std::string_view bytes) {
  return program_in_text_mode ? read_in_text_mode(bytes) : std::string(bytes);
}

inline std::string as_the_program_writes(std::string_view text) {
  return program_in_text_mode ? written_in_text_mode(text) : std::string(text);
}
