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

// The bytes of a bytes-like object, C-contiguous, one byte an item, as
// zlib and hashlib take them: true with `view` filled, to be released; or
// false with a TypeError set that names `what` took them.
bool bytes_of(PyObject *object, Py_buffer &view, const char *what) {
  if (!PyObject_CheckBuffer(object)) {
    PyErr_Format(PyExc_TypeError, "%s takes a bytes-like object, not %.200s", what,
                 Py_TYPE(object)->tp_name);
    return false;
  }
  if (PyObject_GetBuffer(object, &view, PyBUF_RECORDS_RO) != 0) return false;
  if (view.itemsize == 1 && PyBuffer_IsContiguous(&view, 'C') != 0) return true;
  PyBuffer_Release(&view);
  PyErr_Format(PyExc_TypeError, "%s takes a C-contiguous buffer of one byte an item", what);
  return false;
}

PyObject *blank_bytes(const char *in, Py_ssize_t size, const char *language, unsigned kinds) {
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

// A language's name as a str, or None for a file of a kind that cblank99
// does not read.
PyObject *name_or_none(const char *name) {
  if (name != nullptr) return PyUnicode_FromString(name);
  Py_RETURN_NONE;
}

// The language of a file by its name, as the file system's bytes give it,
// and else by the "#!" line that begins `text`: None, a str or bytes-like.
PyObject *language_of(PyObject * /*module*/, PyObject *args, PyObject *keywords) {
  static const char *names[] = {"", "text", nullptr};
  PyObject *path = nullptr;
  PyObject *text = Py_None;
  if (!PyArg_ParseTupleAndKeywords(args, keywords, "O|O:language_of", const_cast<char **>(names),
                                   &path, &text))
    return nullptr;
  PyObject *name = nullptr;
  if (path != Py_None && PyUnicode_FSConverter(path, &name) == 0) return nullptr;
  const char *const file_name = name != nullptr ? PyBytes_AS_STRING(name) : nullptr;
  PyObject *found = nullptr;
  if (text == Py_None) {
    found = name_or_none(cblank_language_of_text(file_name, nullptr, 0));
  } else if (PyUnicode_Check(text)) {
    // Its first line alone, in UTF-8.
    const Py_ssize_t length = PyUnicode_GET_LENGTH(text);
    Py_ssize_t end = PyUnicode_FindChar(text, '\n', 0, length, 1);
    PyObject *const line =
        end >= -1 ? PyUnicode_Substring(text, 0, end < 0 ? length : end) : nullptr;
    Py_ssize_t size = 0;
    const char *const bytes = line != nullptr ? PyUnicode_AsUTF8AndSize(line, &size) : nullptr;
    if (bytes != nullptr)
      found =
          name_or_none(cblank_language_of_text(file_name, bytes, static_cast<std::size_t>(size)));
    Py_XDECREF(line);
  } else {
    Py_buffer view;
    if (bytes_of(text, view, "language_of()'s text")) {
      found = name_or_none(cblank_language_of_text(file_name, static_cast<const char *>(view.buf),
                                                   static_cast<std::size_t>(view.len)));
      PyBuffer_Release(&view);
    }
  }
  Py_XDECREF(name);
  return found;
}

// The name of the language a user calls `name` (a short name, in any case),
// as the command line's --language takes it, or None.
PyObject *language_called(PyObject * /*module*/, PyObject *name) {
  const char *const text = PyUnicode_Check(name) ? PyUnicode_AsUTF8(name) : nullptr;
  if (text == nullptr) {
    if (!PyErr_Occurred())
      PyErr_Format(PyExc_TypeError, "a language's name is a str, not %.200s",
                   Py_TYPE(name)->tp_name);
    return nullptr;
  }
  const char *const found = cblank_language_called(text);
  if (found == nullptr) Py_RETURN_NONE;
  return PyUnicode_FromString(found);
}

// The kind of file that cblank99 does not read that a path's name, or else
// the "#!" line of `first` (bytes-like or None), names, or None.
PyObject *kind_not_read(PyObject * /*module*/, PyObject *args) {
  PyObject *path = nullptr;
  PyObject *first = Py_None;
  if (!PyArg_ParseTuple(args, "O|O:_kind_not_read", &path, &first)) return nullptr;
  PyObject *name = nullptr;
  if (path != Py_None && PyUnicode_FSConverter(path, &name) == 0) return nullptr;
  const char *const file_name = name != nullptr ? PyBytes_AS_STRING(name) : nullptr;
  PyObject *found = nullptr;
  Py_buffer view{};
  if (first == Py_None || bytes_of(first, view, "_kind_not_read()'s bytes")) {
    const char *const kind = cblank_kind_not_read(
        file_name, first == Py_None ? nullptr : static_cast<const char *>(view.buf),
        first == Py_None ? 0 : static_cast<std::size_t>(view.len));
    found = name_or_none(kind);
    if (first != Py_None) PyBuffer_Release(&view);
  }
  Py_XDECREF(name);
  return found;
}

// The words (separated by spaces) that `list_of` gives for the language
// `name` names, in a tuple.
PyObject *words_of(PyObject *name, const char *(*list_of)(const char *)) {
  const char *const language = language_of_argument(name);
  PyObject *const text = language != nullptr ? PyUnicode_FromString(list_of(language)) : nullptr;
  PyObject *const list = text != nullptr ? PyUnicode_Split(text, nullptr, -1) : nullptr;
  PyObject *const words = list != nullptr ? PyList_AsTuple(list) : nullptr;
  Py_XDECREF(list);
  Py_XDECREF(text);
  return words;
}

PyObject *language_suffixes(PyObject * /*module*/, PyObject *name) {
  return words_of(name, cblank_language_suffixes);
}

PyObject *language_file_names(PyObject * /*module*/, PyObject *name) {
  return words_of(name, cblank_language_file_names);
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
  if (!PyUnicode_Check(text) && !PyObject_CheckBuffer(text))
    return PyErr_Format(PyExc_TypeError, "blank() takes a bytes-like object or str, not %.200s",
                        Py_TYPE(text)->tp_name);
  unsigned kinds = kinds_of(keep);
  if (kinds == 0) return nullptr;
  const unsigned flag = engine_of(engine);
  if (flag == ~0U) return nullptr;
  kinds |= flag;
  const char *const language = language_of_argument(language_name);
  if (language == nullptr) return nullptr;
  if (PyUnicode_Check(text)) return blank_unicode(text, language, kinds);
  Py_buffer view;
  if (!bytes_of(text, view, "blank()")) return nullptr;
  PyObject *const blanked =
      blank_bytes(static_cast<const char *>(view.buf), view.len, language, kinds);
  PyBuffer_Release(&view);
  return blanked;
}

// A blanker for a text of any size, fed in chunks.
struct blanker_object {
  PyObject_HEAD cblank *b;
  long long fed; // the bytes of this text fed so far
  int first;     // a first byte of FF or FE, held until the next shows a mark; or -1
  bool utf16;    // the text began with a UTF-16 mark, and is refused until finish
  bool busy;     // a feed runs with the GIL released
  long long nul; // the offset of the NUL byte that ended the text, raised by the
                 // calls after the feed that met it, up to finish; or -1
  bool raised;   // a feed raised it, so finish is quiet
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
  o->raised = false;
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

PyObject *feed_bytes(blanker_object *o, cblank *b, const char *in, Py_ssize_t size) {
  if (o->utf16) return utf16_error();
  if (o->nul >= 0) {
    o->raised = true;
    return nul_error(o->nul);
  }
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

PyObject *blanker_feed(PyObject *self, PyObject *data) {
  auto *const o = reinterpret_cast<blanker_object *>(self);
  cblank *const b = usable(o);
  if (b == nullptr) return nullptr;
  Py_buffer view;
  if (!bytes_of(data, view, "feed()")) return nullptr;
  PyObject *const out = feed_bytes(o, b, static_cast<const char *>(view.buf), view.len);
  PyBuffer_Release(&view);
  return out;
}

PyObject *blanker_finish(PyObject *self, PyObject * /*unused*/) {
  auto *const o = reinterpret_cast<blanker_object *>(self);
  cblank *const b = usable(o);
  if (b == nullptr) return nullptr;
  if (o->nul >= 0) {
    // The error is raised once: by this call, or by the feed before it.
    const long long nul = o->nul;
    const bool raised = o->raised;
    o->fed = 0;
    o->nul = -1;
    o->raised = false;
    return raised ? PyBytes_FromStringAndSize(nullptr, 0) : nul_error(nul);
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

// __init__ as a method of its own, in place of the slot's wrapper, which
// help() shows as (*args, **kwargs); the slot stays what Blanker() calls.
PyObject *blanker_init_method(PyObject *self, PyObject *args, PyObject *keywords) {
  if (blanker_init(self, args, keywords) < 0) return nullptr;
  Py_RETURN_NONE;
}

// Each docstring begins with the signature that inspect.signature reads.
PyMethodDef blanker_methods[] = {
    {"__init__", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(blanker_init_method)),
     METH_VARARGS | METH_KEYWORDS | METH_COEXIST,
     "__init__($self, /, keep='code,strings', language='c', *, engine='compiled')\n--\n\n"
     "Makes the Blanker new, for keep, language and engine as blank() takes them."},
    {"feed", blanker_feed, METH_O,
     "feed($self, data, /)\n--\n\nBlanks the next chunk of the text, bytes, and returns what is "
     "ready: all of\nit, but for a final byte or two that the next bytes tell how to write (a "
     "\"/\"\nthat may open a comment), held until then. data is bytes-like: bytes,\nbytearray, "
     "memoryview or any C-contiguous buffer of bytes.\n\nAt a NUL byte the text ends: feed "
     "returns what the command line writes for\nthe text before it, and the next call raises "
     "BlankError with the byte's\noffset in the text, once: a feed and each feed after it, or "
     "finish; a finish\nafter a feed that raised returns b'' and makes the Blanker new. A text "
     "that\nbegins with a UTF-16 mark raises BlankError at once, and each feed after it\nuntil "
     "finish."},
    {"finish", blanker_finish, METH_NOARGS,
     "finish($self, /)\n--\n\nEnds the text: returns what is still held, and makes the Blanker "
     "ready for a\nnew text. Raises BlankError where the text held a NUL byte that no feed "
     "has\nraised."},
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
    {"language_of", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(language_of)),
     METH_VARARGS | METH_KEYWORDS,
     "language_of($module, path, /, text=None)\n--\n\nThe language of a file, as cblank99 "
     "chooses it: the one that the name's\nlast part names, whole (\"Makefile\") or by its "
     "suffix, matched without\nregard to ASCII case; where none does, the one whose "
     "interpreter a \"#!\"\nfirst line of text names (\"python\" for "
     "\"#!/usr/bin/env python3\"); else \"c\".\nNone where the name or that line names a "
     "kind of file that cblank99 does\nnot read and refuses (\"notes.md\", "
     "\"#!/usr/bin/perl\"). path is a str,\nbytes, an os.PathLike or None (a text with no "
     "name); the file need not\nexist. text is None, a str or bytes-like: the file's text, or "
     "its first\nbytes."},
    {"_language_called", language_called, METH_O,
     "_language_called($module, name, /)\n--\n\nThe name of the language that name calls, "
     "in any case or by a short name\n(\"py\", \"js\"), as cblank99's --language takes it; "
     "None for none."},
    {"_kind_not_read", kind_not_read, METH_VARARGS,
     "_kind_not_read($module, path, first=None, /)\n--\n\nThe kind of file that cblank99 "
     "does not read and refuses that path's name,\nor else the \"#!\" line that begins the "
     "bytes first, names (\"Markdown\",\n\"Perl\"); None where they name a language it "
     "reads, or nothing."},
    {"_file_names_of", language_file_names, METH_O,
     "_file_names_of($module, language, /)\n--\n\nThe whole file names of a language of "
     "cblank.languages, in a tuple:\n('Cargo.lock', 'Pipfile', 'poetry.lock', 'uv.lock') for "
     "'toml'."},
    {"suffixes_of", language_suffixes, METH_O,
     "suffixes_of($module, language, /)\n--\n\nThe suffixes of the file names of a language "
     "of cblank.languages, each\nwith its dot, in a tuple: ('.py', '.pyi', '.pyw') for "
     "'python'."},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef module = {
    PyModuleDef_HEAD_INIT,
    "cblank._cblank",
    "Blank the comments, code or strings of source code, keeping every byte's place.",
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
