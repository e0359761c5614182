// Random inputs for the suites that judge a machine against its model: the
// bytes the rows react to, weighted so that comments and literals open and
// close often, the same for the same seed and number.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <span>
#include <string>
#include <string_view>

inline std::string escaped(std::string_view bytes) {
  std::string text;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b == '\\' || b == '"') {
      text += '\\';
      text += c;
    } else if (b >= 0x20 && b < 0x7F) {
      text += c;
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x\"\"", b); // "" so that no hex digit follows
      text += hex;
    }
  }
  return '"' + text + '"';
}

// The bytes the interpreter reacts to, and the notation's own characters,
// weighted so that comments and literals open and close often.
inline int random_byte(std::mt19937_64 &random) {
  struct group {
    int weight;
    std::string_view bytes;
  };
  static const std::string controls = [] {
    std::string c;
    for (int b = 1; b < 0x20; ++b) c.push_back(static_cast<char>(b));
    return c;
  }();
  static const std::string high = [] {
    std::string h;
    for (int b = 0x80; b <= 0xFF; ++b) h.push_back(static_cast<char>(b));
    return h;
  }();
  static const group groups[] = {
      {120, "/"},
      {100, "*"},
      {50, "'"},
      {50, "\""},
      {50, "\\"},
      {40, "\n"},
      {15, "\r"},
      {15, "\t"},
      {10, controls},
      {10, "\x7f"},
      {20, high},
      {80, "abcxyzAZ_;(){}=+-"},
      {40, " "},
      {40, "|{}~.0123456789^&"},
      {2, std::string_view("\0", 1)},
  };
  static const int total = [] {
    int sum = 0;
    for (const group &g : groups) sum += g.weight;
    return sum;
  }();
  int pick = static_cast<int>(random() % static_cast<unsigned>(total));
  for (const group &g : groups) {
    if (pick < g.weight) return static_cast<unsigned char>(g.bytes[random() % g.bytes.size()]);
    pick -= g.weight;
  }
  return 'a';
}

inline std::uint64_t base_seed() {
  const char *seed = std::getenv("CBLANK_SEED");
  return seed != nullptr ? std::strtoull(seed, nullptr, 10) : 20261222;
}

// Input number `n` of the run with `seed`: the same pair always makes the same input.
inline std::string random_input(std::uint64_t seed, std::uint64_t n) {
  std::mt19937_64 random(seed * 0x9E3779B97F4A7C15ull + n);
  std::string input(random() % 301, '\0');
  for (char &c : input) c = static_cast<char>(random_byte(random));
  return input;
}

// The same, with the bytes of `extra` drawn as often as a quote: the
// delimiters of a further language, such as Go's backquote or CSS's form
// feed.
inline std::string random_input(std::uint64_t seed, std::uint64_t n, std::string_view extra) {
  std::mt19937_64 random(seed * 0x9E3779B97F4A7C15ull + n);
  std::string input(random() % 301, '\0');
  for (char &c : input)
    c = !extra.empty() && random() % 16 == 0 ? extra[random() % extra.size()]
                                             : static_cast<char>(random_byte(random));
  return input;
}

// The same, with the words of `words` drawn too, as often as the bytes of
// `extra`: the keywords of a language, whose rows read them letter by letter.
inline std::string random_input(std::uint64_t seed, std::uint64_t n, std::string_view extra,
                                std::span<const std::string_view> words) {
  if (words.empty()) return random_input(seed, n, extra);
  std::mt19937_64 random(seed * 0x9E3779B97F4A7C15ull + n);
  const std::size_t length = random() % 301;
  std::string input;
  while (input.size() < length) {
    const auto pick = random() % 16;
    if (pick == 0 && !extra.empty())
      input += extra[random() % extra.size()];
    else if (pick == 1)
      input += words[random() % words.size()];
    else
      input += static_cast<char>(random_byte(random));
  }
  return input;
}

// Where the runs are slow (under sanitizers or an emulator), CBLANK_SAMPLE
// takes a share of the random inputs, as it takes every so many files of
// the real-code suites: a fixed share, the first of the same inputs.
inline std::uint64_t random_count(std::uint64_t full) {
  const char *step = std::getenv("CBLANK_SAMPLE");
  const long share = step != nullptr ? std::atol(step) : 1;
  return share > 1 ? full / static_cast<std::uint64_t>(share) : full;
}

inline std::string replay(std::uint64_t seed, std::uint64_t n, std::string_view input) {
  return "CBLANK_SEED=" + std::to_string(seed) + ", input " + std::to_string(n) + ": " +
         escaped(input);
}
