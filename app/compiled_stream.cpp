#include "compiled_stream.h"

#include "blanker.h"
#include "filter_stream.h"
#include "languages.h"

#include <cstdint>
#include <memory>

int compiled_stream(std::FILE *in, const language &l, unsigned kinds, int state) {
  const std::unique_ptr<cblank, decltype(&cblank_free)> b(cblank_new(l.name, kinds), cblank_free);
  if (b == nullptr) {
    filter_state = state;
    return filter_stream(in);
  }
  b->state = state;
  // A block in, and its output: at most the block and what was held.
  static char input[1 << 16];
  static char output[sizeof input + CBLANK_HELD_MAX];
  std::uintmax_t count = 0;
  // A short block is the input's end, or an error: a read past an end at a
  // terminal would take what was typed for the next "-".
  for (std::size_t got = sizeof input; got == sizeof input;) {
    got = std::fread(input, 1, sizeof input, in);
    const std::size_t written = cblank_feed(b.get(), input, got, output);
    if (std::fwrite(output, 1, written, stdout) != written) return -1;
    const long long nul = cblank_nul_offset(b.get());
    if (nul >= 0) { // the feed wrote all that came before it
      filter_bytes_read = static_cast<std::uintmax_t>(nul);
      return 0;
    }
    count += got;
  }
  filter_bytes_read = count;
  const std::size_t held = cblank_finish(b.get(), output);
  (void)std::fwrite(output, 1, held, stdout);
  return -1;
}
