// The Python module: blank() and Blanker on the library's C interface.
// Bytes are blanked as the command line blanks them; a str is blanked as its
// UTF-8 and brought back so that each character blanked is one space, and
// every offset, line and column stays as Python counts them.
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "cblank.h"
#include "unit_blanking.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Texts at least this long are blanked with the GIL released, so that other
// threads run meanwhile; for shorter ones the release costs more than it gives.
constexpr Py_ssize_t release_at = 1 << 16;

constexpr unsigned default_kinds = CBLANK_CODE | CBLANK_STRINGS;

const struct {
  const char *word;
  unsigned kind;
} kind_words[] = {
    {"code", CBLANK_CODE}, {"comments", CBLANK_COMMENTS}, {"strings", CBLANK_STRINGS}};

// The kind a word names, or 0.
unsigned kind_named(const char *word, Py_ssize_t length) {
  for (const auto &known : kind_words)
    if (static_cast<Py_ssize_t>(std::strlen(known.word)) == length &&
        std::memcmp(known.word, word, static_cast<std::size_t>(length)) == 0)
      return known.kind;
  return 0;
}

// The kinds a comma-separated list names; 0, with an exception set, where
// it names none, or a word that is no kind.
unsigned kinds_listed(PyObject *keep) {
  Py_ssize_t size = 0;
  const char *const list = PyUnicode_AsUTF8AndSize(keep, &size);
  if (list == nullptr) return 0;
  if (size == 0) {
    PyErr_SetString(PyExc_ValueError, "keep names no kind of text");
    return 0;
  }
  unsigned kinds = 0;
  for (const char *word = list;; ++word) {
    const auto length = static_cast<Py_ssize_t>(std::strcspn(word, ","));
    const unsigned kind = kind_named(word, length);
    if (kind == 0) {
      PyObject *const name = PyUnicode_FromStringAndSize(word, length);
      if (name != nullptr)
        PyErr_Format(PyExc_ValueError,
                     "unknown kind of text '%U' in keep '%U'; the kinds are code, comments and "
                     "strings",
                     name, keep);
      Py_XDECREF(name);
      return 0;
    }
    kinds |= kind;
    word += length;
    if (*word == '\0') return kinds;
  }
}

// The kind one word of an iterable names; 0, with an exception set, where
// it is no str or no kind.
unsigned kind_of_item(PyObject *item) {
  if (!PyUnicode_Check(item)) {
    PyErr_Format(PyExc_TypeError, "keep's words must be str, not %.200s", Py_TYPE(item)->tp_name);
    return 0;
  }
  Py_ssize_t length = 0;
  const char *const word = PyUnicode_AsUTF8AndSize(item, &length);
  if (word == nullptr) return 0;
  const unsigned kind = kind_named(word, length);
  if (kind == 0)
    PyErr_Format(PyExc_ValueError,
                 "unknown kind of text '%U' in keep; the kinds are code, comments and strings",
                 item);
  return kind;
}

// The kinds that `keep` names: a comma-separated str, or an iterable of
// words. Sets an exception and returns 0 when it names none, or something
// that is no kind.
unsigned kinds_of(PyObject *keep) {
  if (keep == nullptr) return default_kinds;
  if (PyUnicode_Check(keep)) return kinds_listed(keep);
  PyObject *const items = PyObject_GetIter(keep);
  if (items == nullptr) {
    PyErr_Format(PyExc_TypeError, "keep must be a str or an iterable of str, not %.200s",
                 Py_TYPE(keep)->tp_name);
    return 0;
  }
  unsigned kinds = 0;
  for (PyObject *item; (item = PyIter_Next(items)) != nullptr;) {
    const unsigned kind = kind_of_item(item);
    Py_DECREF(item);
    if (kind == 0) break;
    kinds |= kind;
  }
  Py_DECREF(items);
  if (PyErr_Occurred()) return 0;
  if (kinds == 0) PyErr_SetString(PyExc_ValueError, "keep names no kind of text");
  return kinds;
}

// The language `name` names, as the library knows it, or null with a
// ValueError set that lists the languages. Null `name` is "c".
const char *language_of_argument(PyObject *name) {
  if (name == nullptr) return "c";
  if (!PyUnicode_Check(name)) {
    PyErr_Format(PyExc_TypeError, "language must be a str, not %.200s", Py_TYPE(name)->tp_name);
    return nullptr;
  }
  const char *const text = PyUnicode_AsUTF8(name);
  if (text == nullptr) return nullptr;
  for (const char *const *known = cblank_languages(); *known != nullptr; ++known)
    if (std::strcmp(*known, text) == 0) return *known;
  PyObject *const list = PyUnicode_FromString("");
  PyObject *names = list;
  for (const char *const *known = cblank_languages(); names != nullptr && *known != nullptr;
       ++known) {
    PyObject *const longer =
        PyUnicode_FromFormat(known == cblank_languages() ? "%U%s" : "%U, %s", names, *known);
    Py_DECREF(names);
    names = longer;
  }
  if (names != nullptr) {
    PyErr_Format(PyExc_ValueError, "unknown language %R; the languages are %U", name, names);
    Py_DECREF(names);
  }
  return nullptr;
}

// The flag of the engine that `engine` names: "compiled" (the default, the
// rows' compiled form) or "interpreter" (the rows read as text); ~0u, with
// an exception set, for any other.
unsigned engine_of(PyObject *engine) {
  if (engine == nullptr) return 0;
  if (!PyUnicode_Check(engine)) {
    PyErr_Format(PyExc_TypeError, "engine must be a str, not %.200s", Py_TYPE(engine)->tp_name);
    return ~0U;
  }
  if (PyUnicode_CompareWithASCIIString(engine, "compiled") == 0) return 0;
  if (PyUnicode_CompareWithASCIIString(engine, "interpreter") == 0) return CBLANK_INTERPRETER;
  PyErr_Format(PyExc_ValueError, "unknown engine '%U'; the engines are compiled and interpreter",
               engine);
  return ~0U;
}

cblank *new_blanker(const char *language, unsigned kinds) {
  cblank *const b = cblank_new(language, kinds);
  if (b == nullptr) PyErr_NoMemory();
  return b;
}

// Whether `bytes` begin with a UTF-16 byte-order mark, FF FE or FE FF.
bool is_utf16_mark(const unsigned char *bytes) {
  return (bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] == 0xFE && bytes[1] == 0xFF);
}

// cblank.BlankError, a ValueError whose offset names where the text was
// refused; made when the module is.
PyObject *blank_error = nullptr;

// Raises BlankError with `message` and `offset`; returns null.
PyObject *raise_blank_error(const char *message, long long offset) {
  PyObject *const error = PyObject_CallFunction(blank_error, "s", message);
  if (error == nullptr) return nullptr;
  PyObject *const at = PyLong_FromLongLong(offset);
  if (at == nullptr || PyObject_SetAttrString(error, "offset", at) < 0) {
    Py_XDECREF(at);
    Py_DECREF(error);
    return nullptr;
  }
  Py_DECREF(at);
  PyErr_SetObject(blank_error, error);
  Py_DECREF(error);
  return nullptr;
}

PyObject *utf16_error() {
  return raise_blank_error("UTF-16 text, which is not read; save it as UTF-8", 0);
}

PyObject *nul_error(long long offset) {
  PyObject *const message =
      PyUnicode_FromFormat("a NUL byte at offset %lld; the rest was not read", offset);
  if (message == nullptr) return nullptr;
  raise_blank_error(PyUnicode_AsUTF8(message), offset);
  Py_DECREF(message);
  return nullptr;
}

// Blanks the whole of `in` into `out`, which has room for size + 1 bytes.
// Returns the bytes written, and the NUL byte's offset or -1.
Py_ssize_t blank_all(cblank *b, const char *in, Py_ssize_t size, char *out, long long &nul) {
  std::size_t written;
  if (size >= release_at) {
    Py_BEGIN_ALLOW_THREADS written = cblank_feed(b, in, static_cast<std::size_t>(size), out);
    Py_END_ALLOW_THREADS
  } else {
    written = cblank_feed(b, in, static_cast<std::size_t>(size), out);
  }
  written += cblank_finish(b, out + written);
  nul = cblank_nul_offset(b);
  return static_cast<Py_ssize_t>(written);
}

PyObject *blank_bytes(PyObject *text, const char *language, unsigned kinds) {
  const Py_ssize_t size = PyBytes_GET_SIZE(text);
  const char *const in = PyBytes_AS_STRING(text);
  if (size >= 2 && is_utf16_mark(reinterpret_cast<const unsigned char *>(in))) return utf16_error();
  cblank *const b = new_blanker(language, kinds);
  if (b == nullptr) return nullptr;
  PyObject *out = PyBytes_FromStringAndSize(nullptr, size + CBLANK_HELD_MAX);
  if (out == nullptr) {
    cblank_free(b);
    return nullptr;
  }
  long long nul;
  const Py_ssize_t written = blank_all(b, in, size, PyBytes_AS_STRING(out), nul);
  cblank_free(b);
  if (nul >= 0) {
    Py_DECREF(out);
    return nul_error(nul);
  }
  if (_PyBytes_Resize(&out, written) != 0) return nullptr;
  return out;
}

// ASCII: one byte a character, so the output is the string.
PyObject *blank_ascii(PyObject *text, const char *language, unsigned kinds) {
  const Py_ssize_t size = PyUnicode_GET_LENGTH(text);
  const char *const in = static_cast<const char *>(PyUnicode_DATA(text));
  cblank *const b = new_blanker(language, kinds);
  if (b == nullptr) return nullptr;
  // A new string of two characters or more is its own object, and its
  // buffer has room for its terminating NUL: size + 1 bytes.
  PyObject *const out = size >= 2 ? PyUnicode_New(size, 127) : nullptr;
  char small[2 + CBLANK_HELD_MAX];
  char *const to = out != nullptr ? static_cast<char *>(PyUnicode_DATA(out)) : small;
  if (size >= 2 && out == nullptr) {
    cblank_free(b);
    return nullptr;
  }
  long long nul;
  const Py_ssize_t written = blank_all(b, in, size, to, nul);
  cblank_free(b);
  if (nul >= 0) {
    Py_XDECREF(out);
    return nul_error(nul);
  }
  if (out == nullptr) return PyUnicode_FromStringAndSize(small, written);
  to[size] = '\0';
  return out;
}

// A region of at least `size` bytes for this thread, grown as a larger
// text needs it, or null without memory; the larger of 64 KiB and twice the
// largest str it blanked stays with the thread.
class thread_region {
public:
  thread_region() = default;
  thread_region(const thread_region &) = delete;
  thread_region &operator=(const thread_region &) = delete;
  ~thread_region() { std::free(bytes_); }

  unsigned char *at_least(std::size_t size) {
    if (size <= size_) return bytes_;
    const std::size_t room = std::max<std::size_t>(size, 1 << 16);
    void *const grown = std::realloc(bytes_, room);
    if (grown == nullptr) return nullptr;
    bytes_ = static_cast<unsigned char *>(grown);
    size_ = room;
    return bytes_;
  }

private:
  unsigned char *bytes_ = nullptr;
  std::size_t size_ = 0;
};

unsigned char *scratch(std::size_t size) {
  thread_local thread_region region;
  // The analyzer takes a thread_local's destructor to run on return here.
  return region.at_least(size); // NOLINT(clang-analyzer-unix.Malloc)
}

// Any other str, in its own form of two or four bytes a character, read a
// unit to a character (see unit_blanking.h): every offset is in characters,
// as Python counts them.

// The largest character that a string of the form of `largest` may hold.
Py_UCS4 form_of(Py_UCS4 largest) {
  return largest < 0x80 ? 0x7F : largest < 0x100 ? 0xFF : largest < 0x10000 ? 0xFFFF : 0x10FFFF;
}

// The characters of `from` in the form of `to`, whose characters hold them.
template <class to_unit, class unit>
void narrowed(const unit *__restrict from, std::size_t size, to_unit *__restrict to) {
  for (std::size_t i = 0; i < size; ++i) to[i] = static_cast<to_unit>(from[i]);
}

template <class unit>
PyObject *blank_units(const unit *text, Py_ssize_t length, const char *language, unsigned kinds) {
  const auto size = static_cast<std::size_t>(length);
  // The result in the text's form, in this thread's region, which is kept
  // from one call to the next, so that its pages are not the system's to
  // give anew each time; then in a new string of the smallest form that
  // holds it, as Python's strings are.
  auto *const region = reinterpret_cast<unit *>(scratch(size * sizeof(unit)));
  cblank *const b = region != nullptr ? new_blanker(language, kinds) : nullptr;
  if (b == nullptr) return region == nullptr ? PyErr_NoMemory() : nullptr;
  std::size_t written;
  unit largest;
  if (length >= release_at) {
    Py_BEGIN_ALLOW_THREADS largest = blank_units_in_blocks(b, text, size, region, written);
    Py_END_ALLOW_THREADS
  } else {
    largest = blank_units_in_blocks(b, text, size, region, written);
  }
  const long long nul = cblank_nul_offset(b);
  cblank_free(b);
  if (nul >= 0) return nul_error(nul); // one byte a character: the offset is in characters
  const Py_UCS4 form = form_of(largest);
  PyObject *const out = PyUnicode_New(length, form);
  if (out == nullptr) return nullptr;
  void *const to = PyUnicode_DATA(out);
  if (form == 0x7F || form == 0xFF)
    narrowed(region, size, static_cast<Py_UCS1 *>(to));
  else if (form == 0xFFFF)
    narrowed(region, size, static_cast<Py_UCS2 *>(to));
  else
    narrowed(region, size, static_cast<Py_UCS4 *>(to));
  return out;
}

// One byte a character beyond ASCII: each character is its own byte, and
// those from 0x80 up step alike in every table, so the output is the string
// again. It is blanked into this thread's region, then copied into a new
// string of the smallest form that holds it, as Python's strings are.
PyObject *blank_latin1(PyObject *text, const char *language, unsigned kinds) {
  const Py_ssize_t size = PyUnicode_GET_LENGTH(text);
  auto *const blanked = scratch(static_cast<std::size_t>(size) + CBLANK_HELD_MAX);
  cblank *const b = blanked != nullptr ? new_blanker(language, kinds) : nullptr;
  if (b == nullptr) return blanked == nullptr ? PyErr_NoMemory() : nullptr;
  long long nul;
  blank_all(b, static_cast<const char *>(PyUnicode_DATA(text)), size,
            reinterpret_cast<char *>(blanked), nul);
  cblank_free(b);
  if (nul >= 0) return nul_error(nul);
  unsigned char largest = 0;
  for (Py_ssize_t i = 0; i < size; ++i) largest = std::max(largest, blanked[i]);
  PyObject *const out = PyUnicode_New(size, largest < 0x80 ? 0x7F : 0xFF);
  if (out == nullptr) return nullptr;
  std::memcpy(PyUnicode_DATA(out), blanked, static_cast<std::size_t>(size));
  return out;
}

PyObject *blank_unicode(PyObject *text, const char *language, unsigned kinds) {
  if (PyUnicode_IS_ASCII(text)) return blank_ascii(text, language, kinds);
  const int kind = PyUnicode_KIND(text);
  const void *const data = PyUnicode_DATA(text);
  const Py_ssize_t length = PyUnicode_GET_LENGTH(text);
  if (kind == PyUnicode_1BYTE_KIND) return blank_latin1(text, language, kinds);
  if (kind == PyUnicode_2BYTE_KIND)
    return blank_units(static_cast<const Py_UCS2 *>(data), length, language, kinds);
  return blank_units(static_cast<const Py_UCS4 *>(data), length, language, kinds);
}

PyObject *language_of(PyObject * /*module*/, PyObject *path) {
  PyObject *name = nullptr;
  if (PyUnicode_FSDecoder(path, &name) == 0) return nullptr;
  Py_ssize_t size = 0;
  const char *const text = PyUnicode_AsUTF8AndSize(name, &size);
  // A name with a surrogate that stands for an undecodable byte: its suffix
  // is taken from what comes after the last such place.
  PyObject *const result =
      text != nullptr ? PyUnicode_FromString(cblank_language_of(text)) : nullptr;
  if (text == nullptr && PyErr_ExceptionMatches(PyExc_UnicodeEncodeError)) {
    PyErr_Clear();
    PyObject *const bytes = PyUnicode_EncodeFSDefault(name);
    Py_DECREF(name);
    if (bytes == nullptr) return nullptr;
    PyObject *const found = PyUnicode_FromString(cblank_language_of(PyBytes_AS_STRING(bytes)));
    Py_DECREF(bytes);
    return found;
  }
  Py_DECREF(name);
  return result;
}

PyObject *blank(PyObject * /*module*/, PyObject *args, PyObject *keywords) {
  static const char *names[] = {"text", "keep", "language", "engine", nullptr};
  PyObject *text = nullptr;
  PyObject *keep = nullptr;
  PyObject *language_name = nullptr;
  PyObject *engine = nullptr;
  if (!PyArg_ParseTupleAndKeywords(args, keywords, "O|OO$O:blank", const_cast<char **>(names),
                                   &text, &keep, &language_name, &engine))
    return nullptr;
  const bool is_bytes = PyBytes_Check(text);
  const bool is_str = PyUnicode_Check(text);
  if (!is_bytes && !is_str)
    return PyErr_Format(PyExc_TypeError, "blank() takes bytes or str, not %.200s",
                        Py_TYPE(text)->tp_name);
  unsigned kinds = kinds_of(keep);
  if (kinds == 0) return nullptr;
  const unsigned flag = engine_of(engine);
  if (flag == ~0U) return nullptr;
  kinds |= flag;
  const char *const language = language_of_argument(language_name);
  if (language == nullptr) return nullptr;
  return is_bytes ? blank_bytes(text, language, kinds) : blank_unicode(text, language, kinds);
}

// A blanker for a text of any size, fed in chunks.
struct blanker_object {
  PyObject_HEAD cblank *b;
  long long fed; // the bytes of this text fed so far
  int first;     // a first byte of FF or FE, held until the next shows a mark; or -1
  bool utf16;    // the text began with a UTF-16 mark, and is refused until finish
  bool busy;     // a feed runs with the GIL released
  long long nul; // the offset of the NUL byte that ended the text, raised by each
                 // call after the feed that met it, up to finish; or -1
};

int blanker_init(PyObject *self, PyObject *args, PyObject *keywords) {
  static const char *names[] = {"keep", "language", "engine", nullptr};
  PyObject *keep = nullptr;
  PyObject *language_name = nullptr;
  PyObject *engine = nullptr;
  if (!PyArg_ParseTupleAndKeywords(args, keywords, "|OO$O:Blanker", const_cast<char **>(names),
                                   &keep, &language_name, &engine))
    return -1;
  unsigned kinds = kinds_of(keep);
  if (kinds == 0) return -1;
  const unsigned flag = engine_of(engine);
  if (flag == ~0U) return -1;
  kinds |= flag;
  const char *const language = language_of_argument(language_name);
  if (language == nullptr) return -1;
  auto *const o = reinterpret_cast<blanker_object *>(self);
  // A feed in another thread may be using the blanker this would free.
  if (o->busy) {
    PyErr_SetString(PyExc_RuntimeError, "the Blanker is in use by another thread");
    return -1;
  }
  cblank *const b = new_blanker(language, kinds);
  if (b == nullptr) return -1;
  cblank_free(o->b);
  o->b = b;
  o->fed = 0;
  o->first = -1;
  o->utf16 = false;
  o->busy = false;
  o->nul = -1;
  return 0;
}

void blanker_dealloc(PyObject *self) {
  cblank_free(reinterpret_cast<blanker_object *>(self)->b);
  PyTypeObject *const type = Py_TYPE(self);
  auto *const free_object = reinterpret_cast<freefunc>(PyType_GetSlot(type, Py_tp_free));
  free_object(self);
  Py_DECREF(type); // a heap type, which each of its objects holds
}

// The blanker, or null with an exception set when it is not ready.
cblank *usable(blanker_object *o) {
  if (o->b == nullptr) {
    PyErr_SetString(PyExc_RuntimeError, "Blanker.__init__ was not called");
    return nullptr;
  }
  if (o->busy) {
    PyErr_SetString(PyExc_RuntimeError, "the Blanker is in use by another thread");
    return nullptr;
  }
  return o->b;
}

PyObject *blanker_feed(PyObject *self, PyObject *data) {
  auto *const o = reinterpret_cast<blanker_object *>(self);
  cblank *const b = usable(o);
  if (b == nullptr) return nullptr;
  if (!PyBytes_Check(data))
    return PyErr_Format(PyExc_TypeError, "feed() takes bytes, not %.200s", Py_TYPE(data)->tp_name);
  const Py_ssize_t size = PyBytes_GET_SIZE(data);
  const char *const in = PyBytes_AS_STRING(data);
  if (o->utf16) return utf16_error();
  if (o->nul >= 0) return nul_error(o->nul);
  if (size == 0) return PyBytes_FromStringAndSize(nullptr, 0);
  // A text's first two bytes tell whether it is UTF-16; a first byte alone
  // waits for the second.
  const auto byte0 = static_cast<unsigned char>(in[0]);
  char pair[2];
  if (o->fed == 0 && o->first < 0 && (byte0 == 0xFF || byte0 == 0xFE)) {
    if (size == 1) {
      o->first = byte0;
      return PyBytes_FromStringAndSize(nullptr, 0);
    }
    if (is_utf16_mark(reinterpret_cast<const unsigned char *>(in))) {
      o->utf16 = true;
      return utf16_error();
    }
  }
  // Room for the held first byte, the chunk, and what a NUL byte's finish
  // writes of what the blanker held.
  PyObject *out = PyBytes_FromStringAndSize(nullptr, size + 1 + 2 * Py_ssize_t{CBLANK_HELD_MAX});
  if (out == nullptr) return nullptr;
  char *const to = PyBytes_AS_STRING(out);
  std::size_t written = 0;
  if (o->first >= 0) {
    pair[0] = static_cast<char>(o->first);
    pair[1] = in[0];
    if (is_utf16_mark(reinterpret_cast<const unsigned char *>(pair))) {
      Py_DECREF(out);
      o->first = -1;
      o->utf16 = true;
      return utf16_error();
    }
    written = cblank_feed(b, pair, 1, to);
    o->first = -1;
    o->fed = 1;
  }
  if (size >= release_at) {
    o->busy = true;
    Py_BEGIN_ALLOW_THREADS written +=
        cblank_feed(b, in, static_cast<std::size_t>(size), to + written);
    Py_END_ALLOW_THREADS o->busy = false;
  } else {
    written += cblank_feed(b, in, static_cast<std::size_t>(size), to + written);
  }
  o->fed += size;
  const long long nul = cblank_nul_offset(b);
  if (nul >= 0) {
    // The text ends at its NUL byte: what came before it is given now, as
    // the command line writes it, and the next call raises.
    written += cblank_finish(b, to + written);
    o->nul = nul;
  }
  if (_PyBytes_Resize(&out, static_cast<Py_ssize_t>(written)) != 0) return nullptr;
  return out;
}

PyObject *blanker_finish(PyObject *self, PyObject * /*unused*/) {
  auto *const o = reinterpret_cast<blanker_object *>(self);
  cblank *const b = usable(o);
  if (b == nullptr) return nullptr;
  if (o->nul >= 0) {
    const long long nul = o->nul;
    o->fed = 0;
    o->nul = -1;
    return nul_error(nul);
  }
  char out[1 + 2 * CBLANK_HELD_MAX];
  std::size_t written = 0;
  if (o->first >= 0) {
    const char first = static_cast<char>(o->first);
    written = cblank_feed(b, &first, 1, out);
  }
  written += cblank_finish(b, out + written);
  if (o->utf16) written = 0; // the refused text wrote nothing, and leaves nothing
  o->fed = 0;
  o->first = -1;
  o->utf16 = false;
  return PyBytes_FromStringAndSize(out, static_cast<Py_ssize_t>(written));
}

// Each docstring begins with the signature that inspect.signature reads.
PyMethodDef blanker_methods[] = {
    {"feed", blanker_feed, METH_O,
     "feed($self, data, /)\n--\n\nBlanks the next chunk of the text, bytes, and returns what is "
     "ready: all of\nit, but for a final byte or two that the next bytes tell how to write (a "
     "\"/\"\nthat may open a comment), held until then.\n\nAt a NUL byte the text ends: feed "
     "returns what the command line writes for\nthe text before it, and the next call, feed or "
     "finish, raises BlankError\nwith the byte's offset in the text. A text that begins with a "
     "UTF-16 mark\nraises BlankError at once, and each feed after it until finish."},
    {"finish", blanker_finish, METH_NOARGS,
     "finish($self, /)\n--\n\nEnds the text: returns what is still held, and makes the Blanker "
     "ready for a\nnew text. Raises BlankError where the text held a NUL byte."},
    {nullptr, nullptr, 0, nullptr},
};

const char blanker_doc[] =
    "Blanker(keep='code,strings', language='c', *, engine='compiled')\n--\n\nBlanks a text of any "
    "size in chunks, in "
    "flat memory: feed each chunk, then\nfinish. keep, language and engine are as blank() takes "
    "them. "
    "A Blanker is fed by one\nthread at a time; a call while another thread's feed runs raises "
    "RuntimeError.";

PyType_Slot blanker_slots[] = {
    {Py_tp_doc, const_cast<char *>(blanker_doc)},
    {Py_tp_methods, blanker_methods},
    {Py_tp_init, reinterpret_cast<void *>(blanker_init)},
    {Py_tp_new, reinterpret_cast<void *>(PyType_GenericNew)},
    {Py_tp_dealloc, reinterpret_cast<void *>(blanker_dealloc)},
    {0, nullptr},
};

PyType_Spec blanker_spec = {"cblank.Blanker", sizeof(blanker_object), 0, Py_TPFLAGS_DEFAULT,
                            blanker_slots};

PyMethodDef module_methods[] = {
    {"blank", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(blank)),
     METH_VARARGS | METH_KEYWORDS,
     "blank($module, /, text, keep='code,strings', language='c', *, "
     "engine='compiled')\n--\n\nBlanks a whole text of "
     "the language named, one of cblank.languages, keeping\nthe kinds of text in keep and "
     "writing each other character as a space, but for control\ncharacters, which are kept. "
     "The kinds are code, comments and strings (what\nstands between a literal's quotes); keep "
     "is a comma-separated str of them, or\nan iterable of them.\n\nbytes give bytes, as the "
     "command line cblank99 writes them. A str gives a str\nof the same length, each character "
     "blanked one space, so that every index,\nline and column stays.\n\nRaises BlankError (a "
     "ValueError) for a NUL byte or bytes that begin with a\nUTF-16 byte-order mark, its offset "
     "the NUL byte's (in characters for a str);\nValueError for an unknown kind, language or "
     "engine; TypeError for any other type.\n\nengine is 'compiled', the rows' compiled form, "
     "which the interpreter made\nfrom them, or 'interpreter', the rows read as text for every "
     "byte; both give\nthe same bytes."},
    {"language_of", language_of, METH_O,
     "language_of($module, path, /)\n--\n\nThe language of a file by its name, as cblank99 "
     "chooses it: the one whose suffix\nends the name's last part, matched without regard to "
     "ASCII case; \"c\" where none\ndoes. path is a str or an os.PathLike; the file need not "
     "exist."},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef module = {
    PyModuleDef_HEAD_INIT,
    "cblank._cblank",
    "Blank the comments of C, C++ and JSON with comments, keeping every byte's place.",
    -1,
    module_methods,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

} // namespace

// The name CPython looks for in _cblank.so.
// NOLINTNEXTLINE(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
PyMODINIT_FUNC PyInit__cblank() {
  PyObject *const m = PyModule_Create(&module);
  if (m == nullptr) return nullptr;
  blank_error = PyErr_NewExceptionWithDoc(
      "cblank.BlankError",
      "A text that is not read to its end: a NUL byte, or a UTF-16 mark at its start.\n\n"
      "offset is the NUL byte's offset in the text (in characters for a str), or 0.",
      PyExc_ValueError, nullptr);
  // The module's reference, beside the one this file keeps.
  Py_XINCREF(blank_error);
  if (blank_error == nullptr || PyModule_AddObject(m, "BlankError", blank_error) < 0) {
    Py_XDECREF(blank_error);
    Py_DECREF(m);
    return nullptr;
  }
  PyObject *const type = PyType_FromSpec(&blanker_spec);
  if (type == nullptr || PyModule_AddObject(m, "Blanker", type) < 0) {
    Py_XDECREF(type);
    Py_DECREF(m);
    return nullptr;
  }
  std::size_t count = 0;
  while (cblank_languages()[count] != nullptr) ++count;
  PyObject *names = PyTuple_New(static_cast<Py_ssize_t>(count));
  for (std::size_t i = 0; names != nullptr && i < count; ++i) {
    PyObject *const name = PyUnicode_FromString(cblank_languages()[i]);
    if (name == nullptr) {
      Py_CLEAR(names);
      break;
    }
    PyTuple_SET_ITEM(names, static_cast<Py_ssize_t>(i), name);
  }
  if (names == nullptr || PyModule_AddObject(m, "languages", names) < 0) {
    Py_XDECREF(names);
    Py_DECREF(m);
    return nullptr;
  }
  return m;
}
