/* libcblank: cblank99's blanking of C99, C++, JSON with comments, Go, CSS,
 * JSON5, Protocol Buffers, Python, JavaScript, TypeScript, Java, C#, Kotlin,
 * Rust and PHP, in memory. A blanker is made for a language
 * and a view, takes a text in chunks of any size, and is finished at the
 * text's end:
 *
 *     cblank *b = cblank_new("c", CBLANK_CODE | CBLANK_STRINGS);
 *     while ((n = fread(in, 1, sizeof in, f)) > 0)
 *         fwrite(out, 1, cblank_feed(b, in, n, out), stdout);
 *     fwrite(out, 1, cblank_finish(b, out), stdout);
 *     cblank_free(b);
 *
 * Every byte of a text is of one kind: code, a comment, or what stands
 * between a literal's quotes. A view keeps the kinds it names as they stand
 * and blanks the rest: each byte becomes a space, but for bytes below 0x20,
 * which are copied. So the output is as long as the input, and every byte
 * keeps its offset, line and column.
 *
 * All state is in the blanker: any number of them may run at once, in any
 * number of threads, each blanker used by one thread at a time. */
#ifndef CBLANK_H
#define CBLANK_H

#include <stddef.h>

#if defined(__GNUC__) && !defined(_WIN32)
#define CBLANK_API __attribute__((visibility("default")))
#else
#define CBLANK_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The kinds of text a view keeps, to be joined with |. */
enum {
  CBLANK_CODE = 1,     /* all but comments and a literal's contents; the quotes are code */
  CBLANK_COMMENTS = 2, /* comments, their markers included */
  CBLANK_STRINGS = 4   /* what stands between a literal's quotes */
};

/* Joined with the kinds in cblank_new's keep: the blanker reads its rows as
 * text for every byte, as cblank99 --engine=interpreter does, in place of
 * their compiled form, which the interpreter made from them; the output is
 * the same. */
#define CBLANK_INTERPRETER 0x100U

/* The most bytes a blanker holds back from one feed for the next: a "/",
 * until the next byte shows whether it opens a comment, or two quotes in a
 * Python string of three, until the next shows whether they end it. */
#define CBLANK_HELD_MAX 2

typedef struct cblank cblank;

/* A blanker for `language` that keeps the kinds in `keep`, 1 to 7.
 * language: "c" (C99, C++ and JSON with comments), "go", "css", "json5",
 * "protobuf", "python", "javascript", "typescript", "java", "csharp",
 * "kotlin", "rust" or "php", as cblank_languages
 * lists them; NULL means "c".
 * keep may also hold CBLANK_INTERPRETER.
 * Returns NULL with errno EINVAL for an unknown language or keep, or
 * ENOMEM when there is no memory for it. */
CBLANK_API cblank *cblank_new(const char *language, unsigned keep);

/* Blanks the next `size` bytes of the text into `out`, which has room for
 * size + CBLANK_HELD_MAX bytes, and returns how many it wrote. A NUL byte
 * ends the text: this feed writes all that came before it, bytes held from
 * before included, as cblank99 writes them; later feeds write nothing, nor
 * does cblank_finish, which makes the blanker ready for a new text. */
CBLANK_API size_t cblank_feed(cblank *b, const char *in, size_t size, char *out);

/* Ends the text: writes what the blanker still holds (at most
 * CBLANK_HELD_MAX bytes) into `out`, returns how many it wrote, and makes
 * the blanker ready for a new text. */
CBLANK_API size_t cblank_finish(cblank *b, char *out);

/* The offset in the text of the NUL byte that ended it, or -1 if none has.
 * It stays as it is after cblank_finish, until the next text's first feed,
 * or its finish if it is empty. */
CBLANK_API long long cblank_nul_offset(const cblank *b);

/* The language of a file by its name, as cblank99 chooses it: the one
 * that the name's last part (after its last "/" or "\\") names, by the
 * whole of it ("Makefile") or else by its suffix, matched without regard to
 * ASCII case, such as "go" for "a/b.GO"; NULL where that part names a kind
 * of file that cblank99 does not read and refuses ("notes.md", "a.pl",
 * "logo.png"); and "c" where it names neither. The name need not exist. */
CBLANK_API const char *cblank_language_of(const char *file_name);

/* The language of a text, as cblank99 chooses it for a file: its name's,
 * as cblank_language_of gives it (NULL included); where the name names
 * nothing, the one whose interpreter the text's "#!" first line names, such
 * as "python" for "#!/usr/bin/env python3", read from its first `length`
 * bytes, up to 256 of them, as cblank99 reads a file's, or NULL where that
 * line names a program of a language that cblank99 does not read
 * ("#!/usr/bin/perl"); and "c" where neither names anything. file_name may
 * be NULL (a text with no name), and bytes NULL where length is 0. */
CBLANK_API const char *cblank_language_of_text(const char *file_name, const char *bytes,
                                               size_t length);

/* Where cblank_language_of_text gives NULL, the kind of file that the name
 * or the "#!" line names, as a message names it ("Markdown", "Perl", "an
 * image"); NULL where it gives a language. */
CBLANK_API const char *cblank_kind_not_read(const char *file_name, const char *bytes,
                                            size_t length);

/* The name of the language a user calls `name`, as cblank99's --language
 * takes it: its name or a short name ("py", "js", "cpp", "golang"...), in
 * any ASCII case; NULL for none. */
CBLANK_API const char *cblank_language_called(const char *name);

/* The suffixes of the file names of the language named `name`, each with
 * its ".", separated by spaces, as cblank99 --list-languages gives them
 * (".py .pyi .pyw" for "python"); static, never freed; NULL for an unknown
 * name. */
CBLANK_API const char *cblank_language_suffixes(const char *name);

/* The whole file names of the language named `name`, separated by spaces,
 * as cblank99 --list-languages gives them after its suffixes ("Cargo.lock
 * Pipfile poetry.lock uv.lock" for "toml"; "" for most), where one that
 * ends in "*" names each longer name that begins with the rest
 * ("Dockerfile.*"); static, never freed; NULL for an unknown name. */
CBLANK_API const char *cblank_language_file_names(const char *name);

/* The names of the languages, "c" first, in a list that ends with NULL;
 * static, never freed. */
CBLANK_API const char *const *cblank_languages(void);

/* Frees the blanker; NULL is allowed. */
CBLANK_API void cblank_free(cblank *b);

#ifdef __cplusplus
}
#endif

#endif
