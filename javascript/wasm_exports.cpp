// What the WebAssembly module exports beside the C interface: which scan
// the module runs, for the package's tests to see that it chose right; the
// blanking of a string's UTF-16 units, and the making of them from UTF-8;
// and the check of the compiled forms, for the tests to run in the module
// itself.
#include "blanker.h"
#include "languages.h"
#include "unit_blanking.h"

#include <cstddef>

extern "C" int cblank_wasm_scan() {
  return static_cast<int>(library_scan());
}

// A language's name as people write it ("C / C++", "TypeScript"), for menus,
// by its name as cblank_languages gives it; "" for none.
extern "C" const char *cblank_wasm_language_title(const char *name) {
  const language *const found = language_named(name);
  return found != nullptr ? found->title : "";
}

// The `size` UTF-16 units of `in` through `b`, from its start to the
// text's end, into `out`, as a string holds them: each unit blanked is a
// space, so a surrogate pair is two. Returns the units written: `size`, or
// fewer where a NUL byte ended the text.
extern "C" std::size_t cblank_wasm_blank_utf16(cblank *b, const char16_t *in, std::size_t size,
                                               char16_t *out) {
  std::size_t written;
  blank_units_in_blocks(b, in, size, out, written);
  return written;
}

// A blanked text as a JavaScript string holds it, from the text's UTF-8
// (`in`, well formed, as TextEncoder makes it) and the blanking of it
// (`out`, of the same `size`): each character whose bytes the blanking
// left alone, in its UTF-16 units; each other, as many spaces as it has
// units. Returns the units written to `to`, at most `size`.
extern "C" std::size_t cblank_wasm_utf16(const unsigned char *in, const unsigned char *out,
                                         std::size_t size, char16_t *to) {
  char16_t *at = to;
  for (std::size_t i = 0; i < size;) {
    const unsigned lead = in[i];
    if (lead < 0x80) {
      *at++ = out[i++]; // itself, or the space that blanked it
      continue;
    }
    const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    bool same = true;
    for (std::size_t k = 0; k < length; ++k) same = same && in[i + k] == out[i + k];
    if (!same) {
      *at++ = u' ';
      if (length == 4) *at++ = u' ';
    } else if (length == 2) {
      *at++ = static_cast<char16_t>((lead & 0x1F) << 6 | (in[i + 1] & 0x3F));
    } else if (length == 3) {
      *at++ =
          static_cast<char16_t>((lead & 0x0F) << 12 | (in[i + 1] & 0x3F) << 6 | (in[i + 2] & 0x3F));
    } else {
      const unsigned point = ((lead & 0x07) << 18 | (in[i + 1] & 0x3F) << 12 |
                              (in[i + 2] & 0x3F) << 6 | (in[i + 3] & 0x3F)) -
                             0x10000;
      *at++ = static_cast<char16_t>(0xD800 | point >> 10);
      *at++ = static_cast<char16_t>(0xDC00 | (point & 0x3FF));
    }
    i += length;
  }
  return static_cast<std::size_t>(at - to);
}

// The compiled form of every view of every language against the
// interpreter's step, on every state and byte, in this module: the number
// of steps that differ (0), or -1 where a form could not be made.
extern "C" int cblank_wasm_compiled_differences() {
  int differences = 0;
  for (const language &l : languages)
    for (unsigned keep = 1; keep <= every_kind; ++keep) {
      const compiled_state *const form = compiled_form(l, keep);
      if (form == nullptr) return -1;
      differences += steps_unlike_interpreter(l.views[keep], l.states, form);
    }
  return differences;
}
