// The C interface: cblank99's tables, run by the interpreter over memory.
#include "blanker.h"

#include "compiled_runs.h"
#include "languages.h"
#include "state_move.h"
#include "vector_scans.h"
#include "wasm_scan.h"

#include <atomic>
#include <cassert>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

// The widest scan a build may use (CBLANK_SCAN in CMake).
#ifndef CBLANK_WIDEST_SCAN
#define CBLANK_WIDEST_SCAN avx2
#endif

// Every language's table fits the compiled form: the build fails where one
// does not, never cblank_new.
static_assert(largest_table_rows <= compiled_states_max,
              "the compiled form names no state past compiled_states_max");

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
  return run_loop<filter_byte_avx2<tables_edition, char **>>(b, in, size, out);
}
#endif

// The compiled form over `size` bytes of `in`, writing to `out`, from the
// state where the last feed left it, up to a NUL byte: a state's run a
// vector at a time (`width` bytes; none where it is 0), every other byte by
// its step.
using run_function = std::size_t (*)(const compiled_state &, const unsigned char *, std::size_t,
                                     char *);
std::size_t no_run(const compiled_state & /*state*/, const unsigned char * /*in*/,
                   std::size_t /*size*/, char * /*out*/) {
  return 0;
}

// Moves `cs` to state `k` of `states`. Each state has code of its own,
// reached through the jump of move_compiled(), so that the processor's
// guess of where it leads gives the next state's form at once, as the
// interpreter's loop does for its rows.
template <int k> void move_compiled_to(const compiled_state *&cs, const compiled_state *states) {
  const compiled_state *start = states + k;
  __asm__("" : "+r"(start));
  cs = start;
}

template <int count>
void move_compiled(int next, const compiled_state *&cs, const compiled_state *states) {
  [&]<int... k>(std::integer_sequence<int, k...>) {
    (void)(((next == k) && (move_compiled_to<k>(cs, states), true)) || ... ||
           (move_compiled_to<count - 1>(cs, states), true));
  }
  (std::make_integer_sequence<int, count - 1>{});
}

template <run_function run, std::size_t width>
std::size_t compiled_loop(cblank &b, const unsigned char *const in, const std::size_t size,
                          char *const out) {
  const compiled_state *const states = b.compiled;
  const compiled_state *cs = &states[b.state];
  char *at = out;
  std::size_t i = 0;
  while (i < size) {
    if (width > 0 && cs->run != run_kind::none && size - i > width) {
      const std::size_t taken = run(*cs, in + i, size - i, at);
      i += taken;
      at += taken;
      if (i == size) break;
    }
    const compiled_word step = cs->steps[in[i]];
    if (step == compiled_nul) [[unlikely]] {
      b.nul_offset = b.read + static_cast<long long>(i);
      break;
    }
    // The bytes it writes, and no more: the room after the last may be none.
    const int count = step_count(step);
    at[0] = static_cast<char>(step & 0xFF);
    if (count > 1) [[unlikely]] {
      at[1] = static_cast<char>(step >> 8 & 0xFF);
      if (count > 2) at[2] = static_cast<char>(step >> 16 & 0xFF);
    }
    at += count;
    move_compiled<largest_table_rows>(step_next(step), cs, states);
    ++i;
  }
  b.state = static_cast<int>(cs - states);
  b.read += static_cast<long long>(i);
  return static_cast<std::size_t>(at - out);
}

#ifdef CBLANK_VECTOR_SCANS
[[gnu::target(CBLANK_AVX2), gnu::flatten]] std::size_t
compiled_loop_avx2(cblank &b, const unsigned char *in, std::size_t size, char *out) {
  return compiled_loop<run_avx2, 32>(b, in, size, out);
}
#endif

using loop = std::size_t (*)(cblank &, const unsigned char *, std::size_t, char *);

loop compiled_loop_of(scan_path scan) {
  switch (scan) {
#ifdef CBLANK_VECTOR_SCANS
  case scan_path::avx2:
    return compiled_loop_avx2;
  case scan_path::sse2:
    return compiled_loop<run_sse2, 16>;
#endif
#ifdef __wasm_simd128__
  case scan_path::simd128:
    return compiled_loop<run_simd128, 16>;
#endif
  default:
    return compiled_loop<no_run, 0>;
  }
}

loop loop_of(scan_path scan) {
  switch (scan) {
#ifdef CBLANK_VECTOR_SCANS
  case scan_path::avx2:
    return run_loop_avx2;
  case scan_path::sse2:
    return run_loop<filter_byte_sse2<tables_edition, char **>>;
#endif
#ifdef __wasm_simd128__
  case scan_path::simd128:
    return run_loop<filter_byte_simd128<tables_edition, char **>>;
#endif
  default:
    return run_loop<filter_byte<tables_edition, char **>>;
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
  b->run = b->compiled != nullptr ? compiled_loop_of(scan) : loop_of(scan);
}

const compiled_state *compiled_form(const language &l, unsigned keep) {
  // Each form is made once, by whichever thread asks first; one that loses
  // the race to store its own frees it and takes the winner's.
  static std::atomic<const compiled_state *> forms[language_count][every_kind + 1];
  std::atomic<const compiled_state *> &slot = forms[&l - languages][keep];
  const compiled_state *form = slot.load(std::memory_order_acquire);
  if (form != nullptr) return form;
  auto *made = static_cast<compiled_state *>(
      std::malloc(sizeof(compiled_state) * static_cast<std::size_t>(l.states)));
  if (made == nullptr) return nullptr;
  if (!compile_table(l.views[keep], l.states, made)) {
    std::free(made);
    return nullptr;
  }
  // In a debug build, the form is checked against the interpreter's step on
  // every state and byte as it is made, as the tests check every form.
  assert(steps_unlike_interpreter(l.views[keep], l.states, made) == 0);
  if (!slot.compare_exchange_strong(form, made, std::memory_order_acq_rel)) {
    std::free(made);
    return form;
  }
  return made;
}

extern "C" {

cblank *cblank_new(const char *name, unsigned keep) {
  if (name == nullptr) name = "c";
  const language *const found = language_named(name);
  const bool interpret = (keep & CBLANK_INTERPRETER) != 0;
  keep &= ~CBLANK_INTERPRETER;
  if (found == nullptr || keep < 1 || keep > every_kind) {
    errno = EINVAL;
    return nullptr;
  }
  const compiled_state *const compiled = interpret ? nullptr : compiled_form(*found, keep);
  auto *b = static_cast<cblank *>(interpret || compiled != nullptr ? std::malloc(sizeof(cblank))
                                                                   : nullptr);
  if (b == nullptr) {
    errno = ENOMEM;
    return nullptr;
  }
  *b = {found->views[keep], compiled, {}, nullptr, 0, 0, -1, false};
  use_scan(b, library_scan());
  return b;
}

std::size_t cblank_feed(cblank *b, const char *in, std::size_t size, char *out) {
  if (b->finished) {
    b->nul_offset = -1;
    b->finished = false;
  }
  if (b->nul_offset >= 0) return 0; // the text ended at its NUL byte
  std::size_t written = b->run(*b, reinterpret_cast<const unsigned char *>(in), size, out);
  if (b->nul_offset >= 0) {
    // What the machine held before the NUL byte is written with the rest,
    // as cblank99 writes it, and finish has nothing left to write.
    for (const char *held = b->table.held[b->state]; *held != '\0'; ++held) out[written++] = *held;
    b->state = 0;
  }
  return written;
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
  return cblank_language_of_text(file_name, nullptr, 0);
}

const char *cblank_language_of_text(const char *file_name, const char *bytes, std::size_t length) {
  if (file_name != nullptr) {
    if (const language *const by_name = language_of_name(file_name)) return by_name->name;
    if (unread_language_of_name(file_name) != nullptr) return nullptr;
  }
  if (bytes == nullptr) return languages[0].name;
  if (const language *const by_line = language_of_first_line(bytes, length)) return by_line->name;
  return unread_language_of_first_line(bytes, length) != nullptr ? nullptr : languages[0].name;
}

const char *cblank_kind_not_read(const char *file_name, const char *bytes, std::size_t length) {
  if (file_name != nullptr) {
    if (language_of_name(file_name) != nullptr) return nullptr;
    if (const unread_language *const by_name = unread_language_of_name(file_name))
      return by_name->title;
  }
  if (bytes == nullptr || language_of_first_line(bytes, length) != nullptr) return nullptr;
  const unread_language *const by_line = unread_language_of_first_line(bytes, length);
  return by_line != nullptr ? by_line->title : nullptr;
}

const char *cblank_language_called(const char *name) {
  const language *const found = name != nullptr ? language_called(name) : nullptr;
  return found != nullptr ? found->name : nullptr;
}

const char *cblank_language_suffixes(const char *name) {
  const language *const found = name != nullptr ? language_named(name) : nullptr;
  return found != nullptr ? found->suffixes : nullptr;
}

const char *cblank_language_file_names(const char *name) {
  const language *const found = name != nullptr ? language_named(name) : nullptr;
  return found != nullptr ? found->file_names : nullptr;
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
