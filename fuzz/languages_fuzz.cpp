// libFuzzer target: the library on every view of Python's and JavaScript's
// tables, the ones the notation's second edition reads, its input cut into
// chunks that the input's first bytes choose, judged by each language's
// scanner model: by the rows' compiled form, and by the rows read as text.
#include "cblank.h"
#include "scanner_models.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string blank_in_chunks(const char *language, unsigned kinds, std::string_view text,
                            const std::vector<std::size_t> &sizes, unsigned engine) {
  cblank *const b = cblank_new(language, kinds | engine);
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
  cblank_free(b);
  return output;
}

using model = blanked (*)(std::string_view);

template <std::vector<unsigned> (*classify)(std::string_view)>
constexpr model views_of[] = {
    nullptr,
    classified_view<classify, 1>,
    classified_view<classify, 2>,
    classified_view<classify, 3>,
    classified_view<classify, 4>,
    classified_view<classify, 5>,
    classified_view<classify, 6>,
    classified_view<classify, 7>,
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  std::vector<std::size_t> sizes;
  const std::size_t head = size < 4 ? 0 : 4;
  for (std::size_t i = 0; i < head; ++i) sizes.push_back(1 + data[i] % 80);
  const std::string_view input(reinterpret_cast<const char *>(data) + head, size - head);
  const struct {
    const char *name;
    const model *views;
  } languages[] = {{"python", views_of<python_kinds>}, {"javascript", views_of<javascript_kinds>}};
  for (const auto &language : languages)
    for (unsigned kinds = 1; kinds <= 7; ++kinds) {
      const std::string expected = language.views[kinds](input).output;
      for (const unsigned engine : {0u, CBLANK_INTERPRETER})
        if (blank_in_chunks(language.name, kinds, input, sizes, engine) != expected) {
          std::fprintf(stderr, "the library, %s, kinds %u, %s: not the model's bytes\n",
                       language.name, kinds, engine == 0 ? "compiled" : "interpreted");
          __builtin_trap();
        }
    }
  return 0;
}
