// libFuzzer target: the library on every view, its input cut into chunks
// that the input's first bytes choose, judged by the view's model and by
// the bytes of one call; by the rows' compiled form, and by the rows read as
// text, which must agree.
#include "blank_properties.h"
#include "cblank.h"
#include "test_views.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string blank_in_chunks(unsigned kinds, const std::string &text,
                            const std::vector<std::size_t> &sizes, long long &nul,
                            unsigned engine = 0) {
  cblank *const b = cblank_new("c", kinds | engine);
  std::string output;
  std::size_t at = 0;
  for (std::size_t i = 0; at < text.size(); ++i) {
    const std::size_t size = std::min(i < sizes.size() ? sizes[i] : text.size(), text.size() - at);
    std::vector<char> out(size + CBLANK_HELD_MAX);
    output.append(out.data(), cblank_feed(b, text.data() + at, size, out.data()));
    at += size;
  }
  char held[CBLANK_HELD_MAX];
  output.append(held, cblank_finish(b, held));
  nul = cblank_nul_offset(b);
  cblank_free(b);
  return output;
}

[[noreturn]] void fail(const char *view, const char *what) {
  std::fprintf(stderr, "the library, %s view: %s\n", view, what);
  __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  // The first four bytes, if there are so many, give the chunk sizes in turn,
  // some past a vector's width.
  std::vector<std::size_t> sizes;
  const std::size_t head = size < 4 ? 0 : 4;
  for (std::size_t i = 0; i < head; ++i) sizes.push_back(1 + data[i] % 80);
  const std::string input(reinterpret_cast<const char *>(data) + head, size - head);
  for (const test_view &view : test_views) {
    long long whole_nul, chunked_nul;
    const std::string whole = blank_in_chunks(view.kinds, input, {}, whole_nul);
    const std::string wrong =
        disagreement(view, input, whole, whole_nul >= 0 ? 0 : 255, scan_path::plain);
    if (!wrong.empty()) fail(view.name, wrong.c_str());
    const blanked model = view.model(input);
    if (whole_nul != (model.status == 0 ? static_cast<long long>(model.read) : -1))
      fail(view.name, "the NUL byte's offset differs from the model's");
    if (blank_in_chunks(view.kinds, input, sizes, chunked_nul) != whole || chunked_nul != whole_nul)
      fail(view.name, "in chunks, not the bytes of one call");
    long long read_nul;
    if (blank_in_chunks(view.kinds, input, sizes, read_nul, CBLANK_INTERPRETER) != whole ||
        read_nul != whole_nul)
      fail(view.name, "the rows read as text, not the bytes of their compiled form");
  }
  return 0;
}
