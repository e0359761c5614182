// The C interface: cblank99's tables, run by the interpreter over memory.
#include "blanker.h"

#include "languages.h"
#include "state_move.h"
#include "vector_scans.h"
#include "wasm_scan.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

// The widest scan a build may use (CBLANK_SCAN in CMake).
#ifndef CBLANK_WIDEST_SCAN
#define CBLANK_WIDEST_SCAN avx2
#endif

namespace {

// The machine over `size` bytes of `in`, writing to `out`, from the state
// where the last feed left it, up to a NUL byte.
template <int (*step)(const char *, int, char **)>
std::size_t run_loop(cblank &b, const unsigned char *const in, const std::size_t size,
                     char *const out) {
  const char(*const rows)[row_block] = b.table.rows;
  int state = b.state;
  const char *row = rows[state];
  char *at = out;
  std::size_t i = 0;
  for (; i < size; ++i) {
    const int byte = in[i];
    if (byte == 0) [[unlikely]] {
      b.nul_offset = b.read + static_cast<long long>(i);
      break;
    }
    const int next = step(row, byte, &at);
    // As in the programs' read loop: a predicted branch, and a move of its own.
    if (next != state) [[unlikely]]
      move_state_among<largest_table_rows>(next, state, row, rows);
  }
  b.state = state;
  b.read += static_cast<long long>(i);
  return static_cast<std::size_t>(at - out);
}

#ifdef CBLANK_VECTOR_SCANS
[[gnu::target(CBLANK_AVX2), gnu::flatten, gnu::aligned(64)]] std::size_t
run_loop_avx2(cblank &b, const unsigned char *in, std::size_t size, char *out) {
  return run_loop<filter_byte_avx2<notation_edition::second, char **>>(b, in, size, out);
}
#endif

using loop = std::size_t (*)(cblank &, const unsigned char *, std::size_t, char *);

loop loop_of(scan_path scan) {
  switch (scan) {
#ifdef CBLANK_VECTOR_SCANS
  case scan_path::avx2:
    return run_loop_avx2;
  case scan_path::sse2:
    return run_loop<filter_byte_sse2<notation_edition::second, char **>>;
#endif
#ifdef __wasm_simd128__
  case scan_path::simd128:
    return run_loop<filter_byte_simd128<notation_edition::second, char **>>;
#endif
  default:
    return run_loop<filter_byte<notation_edition::second, char **>>;
  }
}

// The languages' names, in the order of the table of languages, and a null.
struct name_list {
  const char *names[language_count + 1];
};
constexpr name_list language_names = [] {
  name_list list{};
  for (std::size_t i = 0; i < language_count; ++i) list.names[i] = languages[i].name;
  return list;
}();

} // namespace

scan_path library_scan() {
  // Threads that race here all find the same answer, so any may store it.
  static std::atomic<int> chosen{-1};
  int scan = chosen.load(std::memory_order_relaxed);
  if (scan < 0) {
    scan = static_cast<int>(fastest_scan(scan_path::CBLANK_WIDEST_SCAN));
    chosen.store(scan, std::memory_order_relaxed);
  }
  return static_cast<scan_path>(scan);
}

void use_scan(cblank *b, scan_path scan) {
  b->scan = scan;
  b->run = loop_of(scan);
}

extern "C" {

cblank *cblank_new(const char *name, unsigned keep) {
  if (name == nullptr) name = "c";
  const language *const found = language_named(name);
  if (found == nullptr || keep < 1 || keep > every_kind) {
    errno = EINVAL;
    return nullptr;
  }
  auto *b = static_cast<cblank *>(std::malloc(sizeof(cblank)));
  if (b == nullptr) {
    errno = ENOMEM;
    return nullptr;
  }
  *b = {found->views[keep], {}, nullptr, 0, 0, -1, false};
  use_scan(b, library_scan());
  return b;
}

std::size_t cblank_feed(cblank *b, const char *in, std::size_t size, char *out) {
  if (b->finished) {
    b->nul_offset = -1;
    b->finished = false;
  }
  if (b->nul_offset >= 0) return 0; // the text ended at its NUL byte
  return b->run(*b, reinterpret_cast<const unsigned char *>(in), size, out);
}

std::size_t cblank_finish(cblank *b, char *out) {
  if (b->finished) b->nul_offset = -1; // an empty text
  std::size_t length = 0;
  for (const char *held = b->table.held[b->state]; *held != '\0'; ++held) out[length++] = *held;
  b->state = 0;
  b->read = 0;
  b->finished = true;
  return length;
}

const char *cblank_language_of(const char *file_name) {
  return language_of_file(file_name).name;
}

const char *const *cblank_languages(void) {
  return language_names.names;
}

long long cblank_nul_offset(const cblank *b) {
  return b->nul_offset;
}

void cblank_free(cblank *b) {
  std::free(b);
}

} // extern "C"
