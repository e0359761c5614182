/* Blanks standard input to standard output with libcblank, as cblank99
 * does, reading it in chunks:
 *
 *     cc blank_stream.c $(pkg-config --cflags --libs cblank) -o blank_stream
 *     ./blank_stream < in.c > out.c
 *     ./blank_stream comments,strings < in.c      the view that keeps those kinds
 *     ./blank_stream code 1 < in.c                one byte a chunk
 */
#include <cblank.h>

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

static unsigned kinds_named(const char *list) {
  static const char *const words[] = {"code", "comments", "strings"};
  unsigned kinds = 0;
  for (const char *word = list; *word != '\0';) {
    size_t length = strcspn(word, ",");
    unsigned kind = 0;
    for (unsigned i = 0; i < 3; ++i)
      if (strlen(words[i]) == length && strncmp(words[i], word, length) == 0) kind = 1u << i;
    if (kind == 0) return 0;
    kinds |= kind;
    word += length + (word[length] == ',');
  }
  return kinds;
}

int main(int argc, char **argv) {
#ifdef _WIN32
  /* Bytes in, bytes out, as cblank99 reads and writes them. */
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  unsigned keep = argc > 1 ? kinds_named(argv[1]) : CBLANK_CODE | CBLANK_STRINGS;
  size_t chunk = argc > 2 ? strtoul(argv[2], NULL, 10) : 65536;
  cblank *b = cblank_new("c", keep);
  char *in = malloc(chunk > 0 ? chunk : 1), *out = malloc(chunk + CBLANK_HELD_MAX);
  if (b == NULL || in == NULL || out == NULL || chunk == 0) {
    fprintf(stderr, "blank_stream: %s\n", chunk == 0 ? "no chunk size" : strerror(errno));
    return 2;
  }
  size_t n;
  while ((n = fread(in, 1, chunk, stdin)) > 0) fwrite(out, 1, cblank_feed(b, in, n, out), stdout);
  fwrite(out, 1, cblank_finish(b, out), stdout);
  long long nul = cblank_nul_offset(b);
  cblank_free(b);
  free(in);
  free(out);
  if (ferror(stdin) || fflush(stdout) != 0 || ferror(stdout)) {
    fprintf(stderr, "blank_stream: %s\n", strerror(errno));
    return 1;
  }
  if (nul >= 0) {
    fprintf(stderr, "blank_stream: a NUL byte at offset %lld; the rest was not read\n", nul);
    return 1;
  }
  return 0;
}
