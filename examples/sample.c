/* sample.c: what cblank blanks, and what it keeps. */
#include <stdio.h>

/*
 * A comment over several lines keeps its line feeds,
 * so the code after it stays on its own line.
 */
static const char *greeting = "hello /* not a comment */ world";
static const char quote = '\'';   /* an escaped quote */
static const char *path = "C:\\temp\\";  /* a doubled backslash */

int main(void) {
    int half = 10 /* percent */ / 2;
    // a line comment is no block comment: cblank leaves it
    printf("%s %c %s %d\n", greeting, quote, path, half);
    return 0;   /* this line and the next end in CR LF */
}

/* A quote right after a slash opens no literal, so cblank blanks the
   comment on the next line, where a compiler reads a character constant. */
#if 0
x/'/*'*/y
#endif
