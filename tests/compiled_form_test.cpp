// The compiled form of every table against the interpreter it was made by:
// every state and every byte of every view of every language, the runs
// read off it, and the rule that lets a string's units stand in for bytes.
#include "blanker.h"
#include "compiled_form.h"
#include "languages.h"

#include <gtest/gtest.h>
#include <string>

namespace {

std::string where(const language &l, unsigned keep, int state, int byte) {
  return std::string(l.name) + ", kinds " + std::to_string(keep) + ", state " +
         std::to_string(state) + ", byte " + std::to_string(byte);
}

// What the interpreter's own step writes and where it goes, as the form holds it.
struct step {
  std::string written;
  int next;
  bool operator==(const step &) const = default;
};

step interpreted(const language &l, unsigned keep, int state, int byte) {
  char out[16];
  char *at = out;
  const int next = filter_byte<tables_edition, char **>(l.views[keep].rows[state], byte, &at);
  return {std::string(out, static_cast<std::size_t>(at - out)), next};
}

step compiled(const compiled_state *form, int state, int byte) {
  const compiled_word word = form[state].steps[byte];
  std::string written;
  for (int i = 0; i < step_count(word); ++i) written += static_cast<char>(word >> (8 * i) & 0xFF);
  return {written, step_next(word)};
}

template <class Check> void for_every_form(Check check) {
  for (const language &l : languages)
    for (unsigned keep = 1; keep <= every_kind; ++keep) {
      const compiled_state *const form = compiled_form(l, keep);
      ASSERT_NE(form, nullptr) << l.name << ", kinds " << keep;
      check(l, keep, form);
    }
}

TEST(compiled_form, every_step_is_the_interpreters) {
  for_every_form([](const language &l, unsigned keep, const compiled_state *form) {
    for (int s = 0; s < l.states; ++s) {
      EXPECT_EQ(form[s].steps[0], compiled_nul) << where(l, keep, s, 0);
      for (int byte = 1; byte < 256; ++byte)
        ASSERT_EQ(compiled(form, s, byte), interpreted(l, keep, s, byte))
            << where(l, keep, s, byte);
    }
  });
}

// A run's bytes are those that its state writes as its kind writes them and
// stays in; every other byte, NUL among them, is one of its stops or its
// pair byte.
TEST(compiled_form, a_run_ends_at_its_stops_and_nowhere_else) {
  int runs = 0;
  for_every_form([&](const language &l, unsigned keep, const compiled_state *form) {
    for (int s = 0; s < l.states; ++s) {
      const compiled_state &cs = form[s];
      if (cs.run == run_kind::none) continue;
      ++runs;
      std::string stops(reinterpret_cast<const char *>(cs.stops), cs.stop_count);
      EXPECT_NE(stops.find('\0'), std::string::npos) << where(l, keep, s, 0);
      if (cs.pair != 0) stops += static_cast<char>(cs.pair);
      for (int byte = 1; byte < 256; ++byte) {
        const auto b = static_cast<unsigned char>(byte);
        const std::string as_run(1,
                                 static_cast<char>(cs.run == run_kind::copy ? b : blanked_byte(b)));
        const bool in_run = interpreted(l, keep, s, byte) == step{as_run, s};
        EXPECT_EQ(stops.find(static_cast<char>(b)) == std::string::npos, in_run)
            << where(l, keep, s, byte);
      }
    }
  });
  EXPECT_GT(runs, 100) << "runs in every language's code, comments and strings";
}

// A pair byte goes to another state, and from there each byte but its
// follows comes straight back, the two written as the run writes them; the
// follows hold every stop, so a pair and a stop never overlap, and the pair
// byte unless it steps there as it does in the run's state.
TEST(compiled_form, a_pair_passes_only_what_comes_straight_back) {
  int pairs = 0;
  int repeated = 0;
  for_every_form([&](const language &l, unsigned keep, const compiled_state *form) {
    for (int s = 0; s < l.states; ++s) {
      const compiled_state &cs = form[s];
      if (cs.pair == 0) {
        EXPECT_EQ(cs.follow_count, 0) << where(l, keep, s, 0);
        continue;
      }
      ++pairs;
      ASSERT_NE(cs.run, run_kind::none) << where(l, keep, s, cs.pair);
      const auto as_run = [&](int byte) {
        const auto b = static_cast<unsigned char>(byte);
        return static_cast<char>(cs.run == run_kind::copy ? b : blanked_byte(b));
      };
      const step first = interpreted(l, keep, s, cs.pair);
      EXPECT_NE(first.next, s) << where(l, keep, s, cs.pair);
      // A pair after the pair, where it takes the same step as the first,
      // writing as the run does, is passed as the first was.
      const bool repeats = interpreted(l, keep, first.next, cs.pair) == first &&
                           first.written == std::string{as_run(cs.pair)};
      const std::string follows(reinterpret_cast<const char *>(cs.follows), cs.follow_count);
      EXPECT_EQ(follows.find(static_cast<char>(cs.pair)) != std::string::npos, !repeats)
          << where(l, keep, s, cs.pair);
      repeated += repeats ? 1 : 0;
      for (int k = 0; k < cs.stop_count; ++k)
        EXPECT_NE(follows.find(static_cast<char>(cs.stops[k])), std::string::npos)
            << where(l, keep, s, cs.stops[k]);
      for (int byte = 1; byte < 256; ++byte) {
        const step second = interpreted(l, keep, first.next, byte);
        const bool back = second.next == s && first.written + second.written ==
                                                  std::string{as_run(cs.pair), as_run(byte)};
        const bool followed = follows.find(static_cast<char>(byte)) != std::string::npos;
        if (byte != cs.pair && cs.stop_count > 0 &&
            std::string(reinterpret_cast<const char *>(cs.stops), cs.stop_count)
                    .find(static_cast<char>(byte)) != std::string::npos)
          continue;
        EXPECT_EQ(followed, byte == cs.pair ? !repeats : !back)
            << where(l, keep, s, cs.pair) << ", then " << byte;
      }
    }
  });
  EXPECT_GT(pairs, 50) << "pairs in comments, and at backslashes in strings";
  EXPECT_GT(repeated, 20) << "the \"*\" of comments";
}

// Every byte from 0x80 up steps alike in every state: it writes what the
// state held, if anything, the same for each, and then itself or a space;
// and a second such byte stays in the state the first left, written alike.
// So one stand-in byte for a character beyond ASCII, of any length in
// UTF-8, is blanked as all its bytes are.
TEST(compiled_form, bytes_beyond_ascii_are_one_alike) {
  for_every_form([](const language &l, unsigned keep, const compiled_state *form) {
    for (int s = 0; s < l.states; ++s) {
      const step first = compiled(form, s, 0x80);
      ASSERT_GE(first.written.size(), 1u) << where(l, keep, s, 0x80);
      const std::string held = first.written.substr(0, first.written.size() - 1);
      const bool kept = first.written.back() == '\x80';
      EXPECT_TRUE(kept || first.written.back() == ' ') << where(l, keep, s, 0x80);
      for (int byte = 0x81; byte < 256; ++byte) {
        const step other = compiled(form, s, byte);
        EXPECT_EQ(other.next, first.next) << where(l, keep, s, byte);
        EXPECT_EQ(other.written, held + (kept ? std::string(1, static_cast<char>(byte)) : " "))
            << where(l, keep, s, byte);
      }
      const step second = compiled(form, first.next, 0x80);
      EXPECT_EQ(second.next, first.next) << where(l, keep, s, 0x80) << ", twice";
      EXPECT_EQ(second.written, first.written.substr(held.size()))
          << where(l, keep, s, 0x80) << ", twice";
    }
  });
}

} // namespace
