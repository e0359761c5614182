// Writes every view of every language as the interpreter reads it: a row a
// line, as a C string, and then what each state holds at the end. The build
// writes them to rows.txt, for a reviewer to read the rows that run.
#include "languages.h"

#include <cstdio>

namespace {

const char *const view_names[every_kind + 1] = {
    "",        "code",         "comments",         "code,comments",
    "strings", "code,strings", "comments,strings", "code,comments,strings"};

// Standard output's error flag tells, at the end, whether a write failed.
void say(const char *text) {
  (void)std::fputs(text, stdout);
}

// `text` as a C string, every byte outside printable ASCII escaped.
void print_quoted(const char *text) {
  say("\"");
  for (const char *at = text; *at != '\0'; ++at) {
    const auto c = static_cast<unsigned char>(*at);
    char escaped[8] = {static_cast<char>(c), '\0'};
    if (c == '"' || c == '\\')
      (void)std::snprintf(escaped, sizeof escaped, "\\%c", c);
    else if (c == '\n' || c == '\r' || c == '\t')
      (void)std::snprintf(escaped, sizeof escaped, "\\%c", c == '\n' ? 'n' : c == '\r' ? 'r' : 't');
    else if (c < 0x20 || c >= 0x7F)
      (void)std::snprintf(escaped, sizeof escaped, "\\%03o", c);
    say(escaped);
  }
  say("\"");
}

} // namespace

int main() {
  for (const language &l : languages) {
    // TypeScript reads JavaScript's tables: each table once.
    bool printed = false;
    for (const language *before = languages; before != &l; ++before)
      printed = printed || before->views == l.views;
    if (printed) continue;
    for (unsigned kinds = 1; kinds <= every_kind; ++kinds) {
      const state_table &table = l.views[kinds];
      (void)std::printf("%s, --keep=%s%s\n", l.name, view_names[kinds],
                        kinds == default_kinds ? " (the default view)" : "");
      for (int s = 0; s < l.states; ++s) {
        (void)std::printf("  %2d  ", s);
        print_quoted(table.rows[s]);
        if (*table.held[s] != '\0') {
          say("  holds ");
          print_quoted(table.held[s]);
        }
        say("\n");
      }
      say("\n");
    }
  }
  return std::ferror(stdout) != 0 || std::fflush(stdout) != 0;
}
