// The C interface: every view through every scan against its model, a text
// in chunks of every size giving the bytes of one call, NUL bytes, errors,
// and blankers side by side and in threads.
#include "blank_properties.h"
#include "blanker.h"
#include "cblank.h"
#include "languages.h"
#include "random_inputs.h"
#include "real_files.h"
#include "scan_path_print.h"
#include "test_views.h"
#include "view_params.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using blanker_ptr = std::unique_ptr<cblank, decltype(&cblank_free)>;

// The two engines: the rows' compiled form, as a blanker runs by default,
// and the rows read as text.
const unsigned engines[] = {0, CBLANK_INTERPRETER};

const char *engine_name(unsigned engine) {
  return engine == CBLANK_INTERPRETER ? "the interpreter" : "the compiled form";
}

blanker_ptr new_blanker(unsigned kinds, unsigned engine = 0) {
  blanker_ptr b(cblank_new("c", kinds | engine), cblank_free);
  if (b == nullptr) throw std::runtime_error("no blanker");
  return b;
}

struct library_run {
  std::string output;
  long long nul_offset;
};

// Feeds `text` in chunks of the sizes in `chunks`, the last going on to the
// end, then finishes; the output has exactly the room the interface gives.
// Each chunk is fed from a copy with a letter after it, not the text's next
// byte, so that a loop that reads past its chunk is seen to.
library_run feed_in_chunks(cblank *b, std::string_view text,
                           const std::vector<std::size_t> &chunks) {
  std::string output;
  std::size_t at = 0;
  for (std::size_t i = 0; at < text.size(); ++i) {
    const std::size_t size =
        i < chunks.size() ? std::min(chunks[i], text.size() - at) : text.size() - at;
    std::vector<char> out(size + CBLANK_HELD_MAX);
    const std::string chunk = std::string(text.substr(at, size)) + 'a';
    const std::size_t written = cblank_feed(b, chunk.data(), size, out.data());
    EXPECT_LE(written, size + CBLANK_HELD_MAX);
    output.append(out.data(), written);
    at += size;
  }
  char held[CBLANK_HELD_MAX];
  const std::size_t last = cblank_finish(b, held);
  // A NUL byte's feed wrote everything: finish has nothing left.
  if (cblank_nul_offset(b) >= 0) {
    EXPECT_EQ(last, 0u) << "finish wrote after a NUL byte";
  }
  output.append(held, last);
  return {output, cblank_nul_offset(b)};
}

library_run blank_whole(unsigned kinds, std::string_view text) {
  const blanker_ptr b = new_blanker(kinds);
  return feed_in_chunks(b.get(), text, {});
}

// The model's verdict on a run of the library: the offset of the NUL byte
// is the number of bytes read before it.
std::string library_disagreement(const test_view &view, std::string_view input,
                                 const library_run &run, scan_path scan) {
  const blanked model = view.model(input);
  const long long expected = model.status == 0 ? static_cast<long long>(model.read) : -1;
  if (run.nul_offset != expected) return "NUL offset " + std::to_string(run.nul_offset);
  return disagreement(view, input, run.output, run.nul_offset >= 0 ? 0 : 255, scan);
}

class library_view : public testing::TestWithParam<view_scan> {};

TEST_P(library_view, random_inputs_match_the_model) {
  const auto [view, scan] = GetParam();
  if (!scan_runs_here(scan))
    GTEST_SKIP() << "this processor or build has no " << scan_name(scan) << " scan";
  const std::uint64_t seed = base_seed() + 3, count = random_count(20000);
  for (const unsigned engine : engines) {
    const blanker_ptr b = new_blanker(view->kinds, engine);
    use_scan(b.get(), scan);
    for (std::uint64_t n = 0; n < count; ++n) {
      const std::string input = random_input(seed, n);
      // One blanker for every input: each finish makes it new.
      const std::string wrong =
          library_disagreement(*view, input, feed_in_chunks(b.get(), input, {}), scan);
      ASSERT_EQ(wrong, "") << engine_name(engine) << ", " << replay(seed, n, input);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(views, library_view, testing::ValuesIn(views_and_scans()), view_scan_name);

// A pair byte (a "*" in a comment, a backslash in a literal) at every
// place in a vector and across its end, followed by what ends the run and by
// what does not, whole and with a chunk ending at the pair or after it: the
// compiled form's bytes are the interpreter's.
TEST_P(library_view, pairs_at_every_place_in_a_vector_give_the_interpreters_bytes) {
  const auto [view, scan] = GetParam();
  if (!scan_runs_here(scan))
    GTEST_SKIP() << "this processor or build has no " << scan_name(scan) << " scan";
  const blanker_ptr compiled = new_blanker(view->kinds);
  const blanker_ptr interpreter = new_blanker(view->kinds, CBLANK_INTERPRETER);
  use_scan(compiled.get(), scan);
  for (const char *opening : {"/*", "\"", "'", "//"})
    for (const char *pair :
         {"*/", "* ", "**", "**/", "***/", "*\n*/", "\\\n", "\\\"", "\\'", "\\a", "/*", "//"})
      for (std::size_t k = 0; k < 70; ++k) {
        const std::string text =
            opening + std::string(k, 'a') + pair + std::string(40, 'b') + "*/\n\"'";
        const std::string expected = feed_in_chunks(interpreter.get(), text, {}).output;
        const std::size_t at = std::strlen(opening) + k;
        for (const std::vector<std::size_t> &chunks :
             {std::vector<std::size_t>{}, {at}, {at + 1}, {at + 2}})
          ASSERT_EQ(feed_in_chunks(compiled.get(), text, chunks).output, expected)
              << escaped(text) << ", first chunk " << (chunks.empty() ? 0 : chunks[0]);
      }
}

// The sizes of the chunks of split number `split` of a text of `size`
// bytes: bit i set cuts the text after byte i + 1.
std::vector<std::size_t> split_sizes(std::size_t size, unsigned split) {
  std::vector<std::size_t> sizes;
  std::size_t last = 0;
  for (std::size_t i = 0; i + 1 < size; ++i)
    if ((split >> i & 1) != 0) {
      sizes.push_back(i + 1 - last);
      last = i + 1;
    }
  sizes.push_back(size - last);
  return sizes;
}

// Short texts where a chunk may end at any byte: a held "/" before a "*",
// a "/" or a quote; a backslash before the line feed it splices; a NUL byte.
const char *const short_texts[] = {
    "a/*b*/c",   "x//y\nz",       "a/\"s/*\"*/", "/'/*'*/",    "//\\\r\nb\nc", "'\\''/*c*/",
    "\"\\\\\"/", "a/*/b*/",       "/**//",       "x/\n/*\n*/", "a/\t",         "s/",
    "p/*q",      "\"a\\\n/*\"/*", "//x\\\ny",    "/*é*/é/",
};

class library_chunks : public testing::TestWithParam<const test_view *> {};

TEST_P(library_chunks, every_split_of_a_short_text_gives_the_bytes_of_one_call) {
  const test_view &view = *GetParam();
  std::vector<std::string> texts(std::begin(short_texts), std::end(short_texts));
  texts.emplace_back("a/\0*b*/", 7); // a held "/" at the NUL byte
  texts.emplace_back("/*x*\0/", 6);
  for (const std::string &text : texts) {
    const library_run whole = blank_whole(view.kinds, text);
    ASSERT_EQ(library_disagreement(view, text, whole, library_scan()), "") << escaped(text);
    for (const unsigned engine : engines) {
      const blanker_ptr b = new_blanker(view.kinds, engine);
      for (unsigned split = 0; split < 1u << (text.size() - 1); ++split) {
        const library_run run = feed_in_chunks(b.get(), text, split_sizes(text.size(), split));
        ASSERT_EQ(run.output, whole.output)
            << engine_name(engine) << ", " << escaped(text) << ", split " << split;
        ASSERT_EQ(run.nul_offset, whole.nul_offset)
            << engine_name(engine) << ", " << escaped(text) << ", split " << split;
      }
    }
  }
}

// Every header, in chunks of random sizes from 1 byte up, as one call
// gives it; and one call as the model gives it.
TEST_P(library_chunks, headers_in_random_chunks_give_the_bytes_of_one_call) {
  const test_view &view = *GetParam();
  if (!std::filesystem::is_directory("/usr/include")) GTEST_SKIP() << "no /usr/include";
  const std::vector<std::filesystem::path> files = files_below("/usr/include");
  const std::vector<std::string> reports =
      check_each(files, [&](const std::filesystem::path &file) -> std::string {
        const std::string text = read_file(file);
        const library_run whole = blank_whole(view.kinds, text);
        const blanked model = view.model(text);
        if (whole.output != model.output) return file.string() + ": not the model's output";
        std::mt19937_64 random(std::hash<std::string>()(file.string()));
        std::vector<std::size_t> sizes;
        for (std::size_t at = 0; at < text.size(); at += sizes.back())
          sizes.push_back(1 + random() % (random() % 2 ? 7 : 70000));
        const blanker_ptr b = new_blanker(view.kinds);
        if (feed_in_chunks(b.get(), text, sizes).output != whole.output)
          return file.string() + ": in chunks, not the bytes of one call";
        return "";
      });
  EXPECT_TRUE(reports.empty()) << reports.size() << " files, first " << reports.front();
  std::cout << "checked " << files.size() << " files" << sample_note() << ", " << view.name
            << " view\n";
}

INSTANTIATE_TEST_SUITE_P(views, library_chunks, testing::ValuesIn(view_list()), view_name);

// A NUL byte ends the text: the feed that meets it writes all that came
// before it, a held "/" included, and nothing is written after it until
// the next text.
TEST(library, a_nul_byte_ends_the_text_until_finish) {
  const blanker_ptr b = new_blanker(default_kinds);
  char out[16];
  EXPECT_EQ(cblank_nul_offset(b.get()), -1);
  ASSERT_EQ(cblank_feed(b.get(), "a/\0b", 4, out), 2u);
  EXPECT_EQ(std::string(out, 2), "a/");
  ASSERT_EQ(cblank_finish(b.get(), out), 0u);
  ASSERT_EQ(cblank_feed(b.get(), "ab", 2, out), 2u);
  ASSERT_EQ(cblank_feed(b.get(), "c/\0d", 4, out), 2u);
  EXPECT_EQ(std::string(out, 2), "c/");
  EXPECT_EQ(cblank_nul_offset(b.get()), 4);
  EXPECT_EQ(cblank_feed(b.get(), "/*e*/", 5, out), 0u) << "a feed after the NUL byte wrote";
  ASSERT_EQ(cblank_finish(b.get(), out), 0u);
  EXPECT_EQ(cblank_nul_offset(b.get()), 4);
  // The next text starts afresh: in state 0, its offsets from 0.
  ASSERT_EQ(cblank_feed(b.get(), "\"x", 2, out), 2u);
  EXPECT_EQ(cblank_nul_offset(b.get()), -1);
  ASSERT_EQ(cblank_finish(b.get(), out), 0u);
  ASSERT_EQ(cblank_feed(b.get(), "/*\0", 3, out), 2u);
  EXPECT_EQ(std::string(out, 2), "  ");
  EXPECT_EQ(cblank_nul_offset(b.get()), 2);
  ASSERT_EQ(cblank_finish(b.get(), out), 0u);
  EXPECT_EQ(cblank_nul_offset(b.get()), 2);
  // An empty text, finished with no feed, has no NUL byte.
  ASSERT_EQ(cblank_finish(b.get(), out), 0u);
  EXPECT_EQ(cblank_nul_offset(b.get()), -1);
}

TEST(library, an_unknown_language_or_keep_is_einval) {
  const struct {
    const char *language;
    unsigned keep;
  } cases[] = {{"c", 0},     {"c", 8},       {"c", ~0u}, {"C", 5},
               {"", 5},      {"cpp", 5},     {"c ", 5},  {"c", CBLANK_INTERPRETER},
               {"c", 0x205}, {"c", 0x80 | 5}};
  for (const auto &c : cases) {
    errno = 0;
    EXPECT_EQ(cblank_new(c.language, c.keep), nullptr) << c.language << ", " << c.keep;
    EXPECT_EQ(errno, EINVAL) << c.language << ", " << c.keep;
  }
  for (unsigned keep = 1; keep <= every_kind; ++keep) {
    cblank *const b = cblank_new(keep % 2 ? nullptr : "c", keep);
    EXPECT_NE(b, nullptr) << keep;
    cblank_free(b);
  }
  cblank_free(nullptr);
}

// What a blanker may hold back is what the header says.
TEST(library, no_state_holds_more_than_the_most_a_blanker_holds) {
  for (unsigned kinds = 1; kinds <= every_kind; ++kinds)
    for (int state = 0; state < 10; ++state)
      EXPECT_LE(std::strlen(c_views[kinds].held[state]), std::size_t{CBLANK_HELD_MAX})
          << "view " << kinds << ", state " << state;
}

// Two blankers fed in turn, byte by byte, each its own text and view, give
// what each gives alone.
TEST(library, blankers_fed_in_turn_keep_their_own_state) {
  const std::string first = "a/*b\"c*/d\"/*e*/'/*'", second = "x\"/*\"y//z\n/'*/";
  const blanker_ptr a = new_blanker(default_kinds), b = new_blanker(kind_comments);
  std::string out_a, out_b;
  char out[2];
  for (std::size_t i = 0; i < std::max(first.size(), second.size()); ++i) {
    if (i < first.size()) out_a.append(out, cblank_feed(a.get(), &first[i], 1, out));
    if (i < second.size()) out_b.append(out, cblank_feed(b.get(), &second[i], 1, out));
  }
  out_a.append(out, cblank_finish(a.get(), out));
  out_b.append(out, cblank_finish(b.get(), out));
  EXPECT_EQ(out_a, blank_whole(default_kinds, first).output);
  EXPECT_EQ(out_b, blank_whole(kind_comments, second).output);
  EXPECT_EQ(out_a, "a       d\"/*e*/'/*'");
  EXPECT_EQ(out_b, "      //z\n    ");
}

// Eight threads, each with a blanker of its own view, over the same random
// inputs in chunks: each gives what one thread gives alone.
TEST(library, threads_with_a_blanker_each_give_the_serial_results) {
  const std::uint64_t seed = base_seed() + 4, count = random_count(4000);
  std::vector<std::string> inputs;
  for (std::uint64_t n = 0; n < count; ++n) inputs.push_back(random_input(seed, n));
  constexpr int threads = 8;
  std::vector<std::vector<std::string>> serial(threads), parallel(threads);
  const auto work = [&](int t, std::vector<std::string> &results) {
    const blanker_ptr b = new_blanker(1 + t % every_kind);
    for (const std::string &input : inputs)
      results.push_back(feed_in_chunks(b.get(), input, {1, 2, 3, 5, 8, 13, 21}).output);
  };
  for (int t = 0; t < threads; ++t) work(t, serial[t]);
  std::vector<std::thread> running;
  for (int t = 0; t < threads; ++t) running.emplace_back(work, t, std::ref(parallel[t]));
  for (std::thread &thread : running) thread.join();
  for (int t = 0; t < threads; ++t) EXPECT_EQ(parallel[t], serial[t]) << "thread " << t;
}

// The scans above skip where the processor lacks one; this makes sure that a
// processor that has it gets it.
TEST(library, scan_is_the_widest_the_processor_and_build_have) {
  EXPECT_EQ(library_scan(), std::min(processor_widest_scan(), build_widest_scan()));
  EXPECT_EQ(new_blanker(default_kinds)->scan, library_scan());
}

#if defined(CBLANK_VECTOR_SCANS) && !defined(_WIN32)
// The field above names a scan; this shows that its loop runs it. As for
// the programs' read loop: the vector scans load a row a block at a time,
// by aligned loads, the plain scan a character at a time. So a table moved
// one character off its blocks reads as ever through the plain loop, and
// faults through the SSE2 loop, whose loads, without AVX, take only
// aligned addresses.
TEST(library, the_sse2_loop_runs_the_sse2_scan) {
  if (!scan_runs_here(scan_path::sse2)) GTEST_SKIP() << "this processor has no SSE2";
  alignas(row_block) static char shifted[1 + 2 * row_block];
  std::memcpy(shifted + 1, "/|1 .|0", 8);
  std::memcpy(shifted + 1 + row_block, ".{1", 4);
  static const char *const held[] = {"", ""};
  const auto blanked = [](scan_path scan) {
    cblank b = {{reinterpret_cast<const char(*)[row_block]>(shifted + 1), held},
                nullptr, // the rows, read as text
                {},
                nullptr,
                0,
                0,
                -1,
                false};
    use_scan(&b, scan);
    char out[3 + CBLANK_HELD_MAX];
    std::size_t written = cblank_feed(&b, "a/b", 3, out);
    written += cblank_finish(&b, out + written);
    return std::string(out, written);
  };
  EXPECT_EQ(blanked(scan_path::plain), "a/ ");
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH((void)blanked(scan_path::sse2), "")
      << "the library's SSE2 loop did not run the SSE2 scan";
}
#endif

} // namespace
