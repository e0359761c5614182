// The languages: each one entry of data, its name, the suffixes of its file
// names, its table for each view and the limits of what its rows can tell.
// Everything that lists or chooses a language takes it from here.
#pragma once

#include "language_source.h"

#include <cstddef>
#include <iterator>

// The views of each language, made from its one table (one file a language
// in this folder).
extern const language_views c_views, go_views, css_views, json5_views, protobuf_views, python_views,
    javascript_views, java_views, csharp_views, kotlin_views, rust_views, php_views, swift_views,
    scala_views, dart_views, toml_views, shell_views, lua_views, xml_views, html_views, sql_views,
    cmake_views, make_views, dockerfile_views, yaml_views;

struct language {
  const char *name;
  const char *title;        // as people write it, for menus
  const char *aliases;      // other names a user types for it, separated by spaces
  const char *suffixes;     // separated by spaces, each with its "."
  const char *file_names;   // whole names of its files, separated by spaces; one
                            // ending in "*" names those that begin with the rest
  const char *interpreters; // the programs a "#!" first line of a file of it names
  int states;               // the rows of each of its tables
  const state_table *views; // at the index of the kinds each keeps, 1 to every_kind
  const char *limits;       // where its rows part from the language, in a sentence or two
};

// Where JavaScript's rows, which TypeScript shares, part from the language.
inline constexpr const char javascript_limits[] =
    "A `/` is told from the code before it, so it is read wrongly after a keyword that follows "
    "another operand with no `;` between (`a` line feed `return /x/`), and after `++` or `--` "
    "(`i++ / 2`); a template's `${...}` is its text, its braces counted to a depth of 2, so a "
    "brace or backquote inside a literal or comment of its own, or a template three deep, "
    "misreads its end; U+2028 and U+2029 end no line comment; and JSX text is read as code.";

// The first, "c", is the language of every file name no other claims.
inline constexpr language languages[] = {
    {"c", "C / C++", "c++ cpp cxx cc h hpp c99 json jsonc",
     ".c .h .cc .cpp .cxx .hpp .hh .hxx .json .jsonc", "", "", 10, c_views.data(),
     "C++ raw strings `R\"(...)\"` are read as ordinary strings; a digit separator `1'000` "
     "opens a character constant; more in [What they do not do](limits.md)."},
    {"go", "Go", "golang", ".go", "", "", 10, go_views.data(),
     "None known: Go's own scanner agrees on every file of Go 1.19's tree."},
    {"css", "CSS", "", ".css", "", "", 9, css_views.data(),
     "A `/*` inside an unquoted `url(...)` opens a comment."},
    {"json5", "JSON5", "", ".json5", "", "", 9, json5_views.data(),
     "A line comment ends at a line feed alone, not at a lone CR, U+2028 or U+2029."},
    {"protobuf", "Protocol Buffers", "proto", ".proto", "", "", 9, protobuf_views.data(),
     "None known."},
    {"python", "Python", "py python3 py3", ".py .pyi .pyw", "", "python", 20, python_views.data(),
     "The expressions inside an f-string's `{}` are read as the string's text: a `#` there is "
     "no comment, and an f-string that reuses its own quote inside `{}` (Python 3.12) ends "
     "early."},
    {"javascript", "JavaScript", "js node jsx mjs cjs", ".js .mjs .cjs .jsx", "", "node nodejs",
     104, javascript_views.data(), javascript_limits},
    {"typescript", "TypeScript", "ts tsx mts cts", ".ts .mts .cts .tsx", "", "ts-node", 104,
     javascript_views.data(), javascript_limits},
    {"java", "Java", "", ".java", "", "", 15, java_views.data(),
     "A Unicode escape (`\\u0022`) is read as the characters that spell it, not as the one it "
     "stands for."},
    {"csharp", "C#", "cs c# c-sharp", ".cs .csx", "", "", 45, csharp_views.data(),
     "A raw string of five quotes or more ends at its first four; a hole of an interpolated "
     "string ends at its first `}`, and an interpolated raw string's holes are its text; in a "
     "raw string of four quotes the quotes are written as code and as its contents alike."},
    {"kotlin", "Kotlin", "kt kts", ".kt .kts", "", "kotlin", 37, kotlin_views.data(),
     "Block comments nest to a depth of 3, and a `${...}` is its string's text, its braces "
     "counted to a depth of 2; the quotes past three that end a raw string are written as "
     "code."},
    {"rust", "Rust", "rs", ".rs", "", "", 57, rust_views.data(),
     "Block comments nest to a depth of 3 and raw strings take up to 6 `#`; inside a raw "
     "string with `#`, its quotes and `#` are written as code and as its contents alike, and so "
     "is what follows a `'` up to the next punctuator, a lifetime's name or a character."},
    {"php", "PHP", "", ".php .phtml", "", "php", 26, php_views.data(),
     "A heredoc's name is not remembered: a line of it that begins with a name of capitals, "
     "digits and `_` and then `;`, `,`, `)` or `]` ends it, and a name of other characters "
     "ends it nowhere; `<?` alone opens no code, as with `short_open_tag` off."},
    {"swift", "Swift", "", ".swift", "", "swift", 106, swift_views.data(),
     "Block comments nest to a depth of 3, raw strings take one or two `#`, and a `\\(...)` "
     "is its string's text, its parentheses counted to a depth of 3; inside a raw string its "
     "quotes and `#` are written as code and as its contents alike; regular expression "
     "literals `/.../` and `#/.../#` are read as code."},
    {"scala", "Scala", "sc", ".scala .sc", "", "", 48, scala_views.data(),
     "Block comments nest to a depth of 3, and a `${...}` is its string's text, its braces "
     "counted to a depth of 2; what follows a `'` up to the next punctuator, a symbol's name or "
     "a character, is written as code and as a character alike; XML literals are read as "
     "code."},
    {"dart", "Dart", "", ".dart", "", "dart", 86, dart_views.data(),
     "Block comments nest to a depth of 3, and a `${...}` is its string's text, its braces "
     "counted to a depth of 2; an `r` right before a quote makes a raw string even at the end "
     "of a longer name."},
    {"shell", "Shell", "sh bash zsh ksh", ".sh .bash .zsh .ksh",
     ".bashrc .bash_profile .profile .zshrc .kshrc PKGBUILD", "sh bash dash zsh ksh mksh ash", 49,
     shell_views.data(),
     "A heredoc's name is not remembered: its text ends at the first line that holds a name "
     "alone (capitals, digits and `_` after a capital, lower-case letters too after a `_`), "
     "and `<<` and a name begun otherwise opens no heredoc; a string's `$(...)` is its text, "
     "its parentheses counted to a depth of 2; a `#` inside a `$(...)` of code opens a "
     "comment only where a word begins."},
    {"toml", "TOML", "", ".toml", "Cargo.lock Pipfile poetry.lock uv.lock", "", 18,
     toml_views.data(),
     "The quotes past three that end a string of three quotes are written as code, though "
     "TOML counts up to two of them as the string's."},
    {"lua", "Lua", "", ".lua .rockspec .nse", ".luacheckrc", "lua luajit", 43, lua_views.data(),
     "Long brackets of level 2 and more (`[==[`, `[===[`) are one level, closed by `]`, two "
     "`=` or more and `]`; in such a string, the `]` of a run of `]` and two `=` or more, and "
     "all but its last two `=`, are kept where code or strings are."},
    {"xml", "XML", "svg", ".xml .svg .xsd .xsl .xslt .plist", "", "", 29, xml_views.data(),
     "A `]` inside a processing instruction of a `<!DOCTYPE`'s internal subset ends the "
     "subset."},
    {"html", "HTML", "htm xhtml", ".html .htm .xhtml", "", "", 46, html_views.data(),
     "An attribute's value without quotes is read as code; a `<` opens a tag unless a blank, a "
     "digit, `=`, `-`, a quote or `>` follows it; the text of a <textarea> or <title> is read as any "
     "element's."},
    {"sql", "SQL", "psql pgsql postgresql", ".sql", "", "", 28, sql_views.data(),
     "Block comments nest to a depth of 3; a dollar quote's tag is not remembered, so any "
     "tag inside the text of a tagged one closes it (`$$` closes only `$$`), and the `$` and "
     "tags inside a tagged quote's text are kept where code or strings are; an `E` "
     "right before a quote opens an escape string even at the end of a longer name, and a `$` "
     "inside a name (`a$b$`) opens a dollar quote; MySQL's `#` comments and backslash escapes "
     "are not read."},
    {"cmake", "CMake", "", ".cmake", "CMakeLists.txt", "", 31, cmake_views.data(),
     "Brackets of level 2 and more (`[==[`, `#[===[`) are one level, closed by `]`, two `=` or "
     "more and `]`; in such an argument, the `]` of a run of `]` and two `=` or more, and all "
     "but its last two `=`, are kept where code or strings are; a quote inside an unquoted "
     "argument (`-Da=\"b c\"`) opens a quoted one."},
    {"make", "Make", "makefile gmake mk", ".mk .mak", "Makefile GNUmakefile makefile", "make", 71,
     make_views.data(),
     "A line that begins with a tab is a recipe's, whose `#` is the shell's, after a rule until "
     "an assignment; references nest to a depth of 3; a `define` is known only by its own word "
     "at a line's start, and ends at the first `endef`; `.RECIPEPREFIX` is not read."},
    {"dockerfile", "Dockerfile", "docker containerfile", ".dockerfile .containerfile",
     "Dockerfile Containerfile Dockerfile.* Containerfile.*", "", 25, dockerfile_views.data(),
     "A heredoc's name is not remembered: its text ends at the first line that holds a name of "
     "capitals, digits and `_` alone, whose bytes are kept where code or strings are, and `<<` "
     "and a name begun otherwise (`<<eof`, `<<index.html`) opens none; a second heredoc on one "
     "line is read as instructions, and `<<` opens one in any instruction, not only in `RUN`, "
     "`COPY` and `ADD`."},
    {"yaml", "YAML", "yml", ".yaml .yml", "", "", 198, yaml_views.data(),
     "Columns are counted up to 10: a block scalar (`|`, `>`) whose node is further in ends at "
     "the first line indented 10 columns or less, and one after a quoted key or in a flow is "
     "read as one at column 0; a quote opens a scalar after a `,` outside a flow too (`a, "
     "'b'`); a comment right after a block scalar, less indented than its text, is blanked to "
     "blanks that the scalar takes as its own."},
};
inline constexpr std::size_t language_count = std::size(languages);

// A kind of file that cblank99 does not read, known by its names so that a
// file of it is refused, not read as C and damaged.
struct unread_language {
  const char *title;        // as a message names it
  const char *suffixes;     // separated by spaces, each with its "."
  const char *file_names;   // whole names of its files, separated by spaces
  const char *interpreters; // the programs a "#!" first line of a file of it names
};

// The common ones: the languages a repository holds beside its code, and the
// files that hold no language.
inline constexpr unread_language unread_languages[] = {
    {"Ruby", ".rb .rake .gemspec", "Rakefile Gemfile", "ruby"},
    {"Perl", ".pl .pm .t .pod", "", "perl"},
    {"R", ".r .rmd", "", "Rscript"},
    {"PowerShell", ".ps1 .psm1 .psd1", "", "pwsh powershell"},
    {"Haskell", ".hs .lhs", "", "runhaskell runghc"},
    {"Elixir", ".ex .exs", "", "elixir"},
    {"Erlang", ".erl .hrl", "", "escript"},
    {"Clojure", ".clj .cljs .cljc .edn", "", ""},
    {"Julia", ".jl", "", "julia"},
    {"Tcl", ".tcl", "", "tclsh wish"},
    {"AWK", ".awk", "", "awk gawk mawk"},
    {"a batch file", ".bat .cmd", "", ""},
    {"Visual Basic", ".vb .vbs .bas", "", ""},
    {"F#", ".fsi .fsx", "", ""}, // not ".fs", which shaders in C's syntax take too
    {"OCaml", ".ml .mli", "", "ocaml"},
    {"Fortran", ".f .f77 .f90 .f95 .f03 .for", "", ""},
    {"Emacs Lisp", ".el", "", ""},
    {"Vim script", ".vim", "", ""},
    {"an INI file", ".ini", "", ""}, // not ".cfg", which NSPR gives C headers
    {"Markdown", ".md .markdown", "", ""},
    {"reStructuredText", ".rst", "", ""},
    {"AsciiDoc", ".adoc .asciidoc", "", ""},
    {"plain text", ".txt .text", "", ""},
    {"TeX", ".tex .sty .cls .bib", "", ""},
    {"CSV", ".csv .tsv", "", ""},
    {"an image", ".png .jpg .jpeg .gif .bmp .ico .webp .tif .tiff .psd", "", ""},
    {"a PDF document", ".pdf", "", ""},
    {"an archive", ".zip .gz .tgz .bz2 .xz .zst .7z .tar .jar .deb .rpm", "", ""},
    {"a program or library", ".exe .dll .so .dylib .a .o .obj .lib .class .pyc .wasm", "", ""},
};

// The states that languages[] gives the language `name`, or 0: each
// language's file checks that they are its table's, when it is compiled.
constexpr int listed_states(const char *name) {
  for (const language &l : languages) {
    int i = 0;
    while (l.name[i] != '\0' && l.name[i] == name[i]) ++i;
    if (l.name[i] == name[i]) return l.states;
  }
  return 0;
}

// The rows of the largest table: the states a next state may name.
inline constexpr int largest_table_rows = [] {
  int most = 0;
  for (const language &l : languages) most = l.states > most ? l.states : most;
  return most;
}();

// The language named `name`, or null.
const language *language_named(const char *name);

// The language a user calls `name`: its name or one of its aliases, in any
// ASCII case; or null.
const language *language_called(const char *name);

// The language that the last part of a file's name names, by the whole of
// it or else by its suffix, matched without regard to ASCII case, or null.
const language *language_of_name(const char *file_name);

// The kind of file that cblank99 does not read that a file's name names, as
// language_of_name matches it, or null.
const unread_language *unread_language_of_name(const char *file_name);

// The most bytes of a "#!" line read for the interpreter it names.
inline constexpr std::size_t first_line_max = 256;

// The language whose interpreter a "#!" line names, from the file's first
// `length` bytes (at most first_line_max of them), or null: the program it
// runs, or the one that "env" runs, by its last part and without a version
// ("python3.11" is "python").
const language *language_of_first_line(const char *bytes, std::size_t length);

// The kind of file that cblank99 does not read whose interpreter such a line
// names, or null.
const unread_language *unread_language_of_first_line(const char *bytes, std::size_t length);
