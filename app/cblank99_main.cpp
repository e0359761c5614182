// cblank99: blank the comments of C99 and C++ source, and of the further
// languages of its table of languages, keeping every byte's place. It takes
// its files as cat does, and exits 0 only when every input was read whole
// and all the output written.
#include "byte_io.h"
#include "cblank.h"
#include "compiled_stream.h"
#include "diagnostics.h"
#include "file_names.h"
#include "filter_stream.h"
#include "languages.h"
#include "same_file.h"
#include "text_kinds.h"
#include "tree_blanking.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <getopt.h>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

constexpr const char *program = "cblank99";
constexpr int status_failure = 1, status_usage = 2;

const char usage[] =
    "Usage: cblank99 [OPTION]... [FILE]...\n"
    "Blank the comments of C99 and C++ source, block and line comments alike,\n"
    "or of the further languages that --list-languages lists, keeping every\n"
    "byte in place: each byte of a comment becomes a space, but for bytes\n"
    "below 0x20, which are copied.\n"
    "Each FILE is read in turn, and standard input where FILE is - or no FILE\n"
    "is given; the output goes to standard output, or to OUTPUT.\n"
    "\n"
    "      --keep=KINDS      keep the kinds of text named, blanking all else;\n"
    "                        KINDS is a comma-separated list of: code (all but\n"
    "                        comments and what stands between a literal's\n"
    "                        quotes), comments, strings (a literal's contents);\n"
    "                        the default is code,strings\n"
    "      --comments-only   the same as --keep=comments\n"
    "      --blank-literals  the same as --keep=code\n"
    "  -l, --language=NAME   read every input as the language NAME, in any case\n"
    "                        or by a short name (py, js, ts, cpp...); without it,\n"
    "                        each FILE is read as the language of its name\n"
    "                        (see --list-languages) or of its #! line, and\n"
    "                        refused where either names a kind of file that\n"
    "                        cblank99 does not read; standard input as c\n"
    "      --list-languages  list the languages and their file names, and exit\n"
    "      --engine=ENGINE   compiled (the default: the rows' compiled form, made\n"
    "                        from them by the interpreter) or interpreter (the\n"
    "                        rows read as text for every byte); the same bytes\n"
    "  -v, --verbose         name on standard error each input's language and\n"
    "                        the engine that reads it\n"
    "  -r, --recursive       read each FILE that is a folder, and the folders in\n"
    "                        it, whole: each file of a language cblank99 reads\n"
    "                        (by -l, its suffix or its #! line), the others\n"
    "                        skipped; not .git or other version control's\n"
    "                        folders, nor links to folders\n"
    "  -j, --jobs=N          blank N files at once (with -r or -d; the default\n"
    "                        is one a processor); the output's order stays\n"
    "  -d, --output-dir=DIR  write each file's result to its own file below DIR,\n"
    "                        at the path cp -r gives it, never over an input\n"
    "  -o, --output=OUTPUT   write to OUTPUT, created or emptied, in place of\n"
    "                        standard output\n"
    "  -h, --help            show this help and exit\n"
    "      --version         show the version and exit\n"
    "\n"
    "Give -- before a FILE whose name begins with -.\n"
#ifdef _WIN32
    "/? and -? show this help too. A FILE may hold the wildcards * and ? in its\n"
    "last part, which cblank99 expands itself, in the order dir /on lists.\n"
#endif
    "\n"
    "Exit status: 0 when every input was read to its end and all output was\n"
    "written; 1 when an input could not be opened or read, a NUL byte cut an\n"
#ifdef _WIN32
    "input short, an input was UTF-16 text, a wildcard matched no file, the\n"
    "output could not be opened, or a write failed; 2 for a usage error.\n";
#else
    "input short, an input was UTF-16 text, the output could not be opened,\n"
    "or a write failed; 2 for a usage error.\n";
#endif

enum option_code {
  option_help = 256,
  option_version,
  option_keep,
  option_comments_only,
  option_blank_literals,
  option_list_languages,
  option_engine
};

const option long_options[] = {
    {"output", required_argument, nullptr, 'o'},
    {"keep", required_argument, nullptr, option_keep},
    {"comments-only", no_argument, nullptr, option_comments_only},
    {"blank-literals", no_argument, nullptr, option_blank_literals},
    {"language", required_argument, nullptr, 'l'},
    {"list-languages", no_argument, nullptr, option_list_languages},
    {"engine", required_argument, nullptr, option_engine},
    {"verbose", no_argument, nullptr, 'v'},
    {"recursive", no_argument, nullptr, 'r'},
    {"jobs", required_argument, nullptr, 'j'},
    {"output-dir", required_argument, nullptr, 'd'},
    {"help", no_argument, nullptr, option_help},
    {"version", no_argument, nullptr, option_version},
    {nullptr, 0, nullptr, 0},
};

[[noreturn]] void usage_error(const char *what, const char *name) {
  diagnose("%s: %s '%s'; try '%s --help'\n", program, what, name, program);
  std::exit(status_usage);
}

// The option getopt_long could not take, which it reports as '?', or as ':'
// for a missing argument.
[[noreturn]] void bad_option(int code, char **argv) {
  const char short_name[] = {'-', static_cast<char>(optopt), '\0'};
  // Some getopt_long return ':' for an argument given to an option that takes
  // none, too; only -o takes one.
  if (code == ':' && (optopt == 'o' || optopt == 'l' || optopt == 'j' || optopt == 'd' ||
                      optopt == option_keep || optopt == option_engine))
    usage_error("an argument is required for", argv[optind - 1]);
  if (optopt == 0) usage_error("unrecognized option", argv[optind - 1]);
  if (optopt < option_help) usage_error("invalid option", short_name);
  usage_error("no argument is allowed for", argv[optind - 1]);
}

// The answer to --help or --version, and the end of the program.
[[noreturn]] void answer(const char *text) {
  (void)std::fputs(text, stdout);
  if (std::fflush(stdout) != 0 || std::fclose(stdout) != 0)
    std::exit(report(program, "write error", errno));
  std::exit(0);
}

// The view chosen so far: the kinds it keeps, and the option that chose it
// as "--keep=" and its list, or as the name of an older option.
struct view_choice {
  unsigned kinds = 0;
  const char *option = nullptr;
  const char *list = "";
};

[[noreturn]] void kinds_error(const char *what, int length, const char *word, const char *list) {
  diagnose("%s: %s '%.*s' in '--keep=%s'; try '%s --help'\n", program, what, length, word, list,
           program);
  std::exit(status_usage);
}

// The kinds that a --keep list names, a word given twice counting once.
unsigned kinds_named(const char *list) {
  if (*list == '\0') usage_error("no kind of text named in", "--keep=");
  static const struct {
    const char *word;
    unsigned kind;
  } words[] = {{"code", kind_code}, {"comments", kind_comments}, {"strings", kind_strings}};
  unsigned kinds = 0;
  for (const char *word = list;; ++word) {
    const std::size_t length = std::strcspn(word, ",");
    unsigned kind = 0;
    for (const auto &known : words)
      if (std::strlen(known.word) == length && std::strncmp(known.word, word, length) == 0)
        kind = known.kind;
    if (kind == 0) kinds_error("unknown kind of text", static_cast<int>(length), word, list);
    kinds |= kind;
    word += length;
    if (*word == '\0') return kinds;
  }
}

// Each view's option names a set of kinds; two options may name one view,
// but not two.
void choose_view(int code, view_choice &chosen) {
  view_choice named;
  if (code == option_keep)
    named = {kinds_named(optarg), "--keep=", optarg};
  else if (code == option_comments_only)
    named = {kind_comments, "--comments-only"};
  else
    named = {kind_code, "--blank-literals"};
  if (chosen.option != nullptr && chosen.kinds != named.kinds) {
    diagnose("%s: %s%s and %s%s cannot be given together; try '%s --help'\n", program,
             chosen.option, chosen.list, named.option, named.list, program);
    std::exit(status_usage);
  }
  chosen = named;
}

// The view's kinds, once the options are read: the default where none chose.
unsigned view_kinds = default_kinds;
// The language that --language named, or null: each file's own then.
const language *named_language = nullptr;
// The engines, as --engine and --verbose name them: the rows' compiled form,
// made from them by the interpreter, and the rows read as text for every
// byte. Each reads an input from the state its first bytes left.
int interpreted_stream(std::FILE *in, const language & /*l*/, unsigned /*kinds*/, int state) {
  filter_state = state;
  return filter_stream(in);
}

const struct engine {
  const char *option, *name;
  int (*read)(std::FILE *, const language &, unsigned, int);
} engines[] = {{"compiled", "compiled form", compiled_stream},
               {"interpreter", "interpreter", interpreted_stream}};
const engine *chosen_engine = &engines[0];

bool interpreting() {
  return chosen_engine == &engines[1];
}

// A stream read by the compiled engine alone, which takes its bytes in
// blocks of its own: no buffer, which would only hold a copy of them. (Not
// on Windows, whose C runtime loses a byte put back on an unbuffered stream
// when fread reads it.)
void no_input_buffer(std::FILE *in) {
#ifdef _WIN32
  if (in != stdin) use_large_input_buffer(in);
#else
  (void)std::setvbuf(in, nullptr, _IONBF, 0);
#endif
}
// Whether --verbose asked that each input's language and engine be named.
bool verbose = false;
// -r, -j and -d: folders walked, the threads that blank, and the folder that
// takes each file's result; each file blanked by threads of their own.
bool recursive = false;
unsigned jobs = 0; // 0: one a processor
const char *output_dir = nullptr;

// -j's count, 1 or more; any other is a usage error.
unsigned jobs_named(const char *count) {
  char *end = nullptr;
  errno = 0;
  const unsigned long n = std::strtoul(count, &end, 10);
  if (end == count || *end != '\0' || errno != 0 || n < 1 || n > 1024 || *count == '-') {
    diagnose("%s: invalid count of jobs '%s'; try '%s --help'\n", program, count, program);
    std::exit(status_usage);
  }
  return static_cast<unsigned>(n);
}

// --engine: "compiled" or "interpreter"; any other is a usage error.
void choose_engine(const char *name) {
  for (const engine &e : engines)
    if (std::strcmp(name, e.option) == 0) {
      chosen_engine = &e;
      return;
    }
  diagnose("%s: unknown engine '%s'; the engines are compiled and interpreter\n", program, name);
  std::exit(status_usage);
}

// The language --language names, by its name or an alias in any case; any
// other name is a usage error that lists them all, and so is a second
// --language that names another.
const language *language_of_option(const char *name) {
  static const char *first_named = nullptr;
  const language *const found = language_called(name);
  if (found != nullptr && named_language != nullptr && found != named_language) {
    diagnose("%s: --language=%s and --language=%s cannot be given together; try '%s --help'\n",
             program, first_named, name, program);
    std::exit(status_usage);
  }
  if (found != nullptr && first_named == nullptr) first_named = name;
  if (found != nullptr) return found;
  char names[256] = "";
  for (const language &l : languages) {
    if (names[0] != '\0') (void)std::strncat(names, ", ", sizeof names - std::strlen(names) - 1);
    (void)std::strncat(names, l.name, sizeof names - std::strlen(names) - 1);
  }
  diagnose("%s: unknown language '%s'; the languages are %s\n", program, name, names);
  std::exit(status_usage);
}

// --list-languages: each language's name and its suffixes, a line each.
[[noreturn]] void list_languages() {
  for (const language &l : languages)
    (void)std::printf("%-12s%s%s%s\n", l.name, l.suffixes, *l.file_names != '\0' ? " " : "",
                      l.file_names);
  answer("");
}

// The options that stand before or among the files; getopt_long leaves the
// files from optind on. Returns the output file, or null for standard output.
const char *read_options(int argc, char **argv) {
  opterr = 0; // its messages name argv[0], which may be any path
  view_choice view;
  const char *output = nullptr;
  bool list = false;
  for (int code; (code = getopt_long(argc, argv, ":hl:o:vrj:d:", long_options, nullptr)) != -1;) {
    if (code == 'o')
      output = optarg;
    else if (code == 'l')
      named_language = language_of_option(optarg);
    else if (code == option_list_languages)
      list = true;
    else if (code == option_engine)
      choose_engine(optarg);
    else if (code == 'v')
      verbose = true;
    else if (code == 'r')
      recursive = true;
    else if (code == 'j')
      jobs = jobs_named(optarg);
    else if (code == 'd')
      output_dir = optarg;
    else if (code == option_keep || code == option_comments_only || code == option_blank_literals)
      choose_view(code, view);
    else if (code == option_help || code == 'h')
      answer(usage);
    else if (code == option_version)
      answer("cblank99 " CBLANK_VERSION "\n");
    else
      bad_option(code, argv);
  }
  if (view.option != nullptr) view_kinds = view.kinds;
  if (list) list_languages();
  if (output != nullptr && output_dir != nullptr) {
    diagnose("%s: -o and -d cannot be given together; try '%s --help'\n", program, program);
    std::exit(status_usage);
  }
  return output;
}

// Opening the output empties it, so an input that is that same file would be
// lost before it was read: then nothing is opened, and the run ends there.
void open_output(const char *output, const input_list &inputs) {
  for (int i = 0; i < inputs.count; ++i) {
    const input_name &input = inputs.names[i];
    if (!input.unmatched && std::strcmp(input.name, "-") != 0 && same_file(input.name, output)) {
      diagnose("%s: %s: is also the output; nothing was written\n", program, input.name);
      std::exit(status_failure);
    }
  }
  // In binary mode, as standard output is.
  if (!open_output_file(output)) std::exit(report(program, output, errno));
}

// A failed write ends the program: what is still buffered could only fail
// again, and one report is enough.
[[noreturn]] void write_failed(int error) {
  std::_Exit(report(program, "write error", error));
}

// Whether `in` begins with a UTF-16 byte-order mark, FF FE or FE FF: text
// that is no C as bytes, every other byte a NUL. What it read to tell is
// put back, but for a first byte that begins no mark, which it hands to
// the machine, as the loop would have; `read` counts it.
bool begins_as_utf16(std::FILE *in, std::uintmax_t &read) {
  read = 0;
  const int first = get_byte(in);
  if (first != 0xFF && first != 0xFE) {
    if (first != EOF) (void)std::ungetc(first, in);
    return false;
  }
  const int second = get_byte(in);
  if (second == (first ^ 1)) return true;
  if (second != EOF) (void)std::ungetc(second, in);
  filter_state = filter_byte<stream_edition>(filter_table.rows[filter_state], first);
  read = 1;
  return false;
}

// The language of a file named on the command line: the one its name
// names, or else the one its "#!" first line names, read where the file can
// be read again from its start, and else "c". Null if it could not be read
// again, or where its name or first line names a kind of file that cblank99
// does not read, which `unread` then names.
const language *language_of_input(const char *name, std::FILE *in, const unread_language *&unread) {
  if (const language *const of_name = language_of_name(name)) return of_name;
  if ((unread = unread_language_of_name(name)) != nullptr) return nullptr;
  if (std::fseek(in, 0, SEEK_CUR) != 0) return &languages[0]; // a pipe: not read twice
  char first[first_line_max];
  std::size_t length = 0;
  for (int c; length < sizeof first && (c = get_byte(in)) != EOF && c != '\n';)
    first[length++] = static_cast<char>(c);
  if (std::ferror(in) || std::fseek(in, 0, SEEK_SET) != 0) return nullptr;
  if (const language *const named = language_of_first_line(first, length)) return named;
  unread = unread_language_of_first_line(first, length);
  return unread != nullptr ? nullptr : &languages[0];
}

// Blanks one input, "-" standard input, from state 0 to its end. False
// when it could not be opened or read whole.
bool blank(const char *name) {
  const bool standard_input = std::strcmp(name, "-") == 0;
  std::FILE *const in = standard_input ? stdin : open_input(name);
  if (in == nullptr) return report(program, name, errno) == 0;
  if (!standard_input) interpreting() ? use_large_input_buffer(in) : no_input_buffer(in);
  const unread_language *unread = nullptr;
  const language *const read_as = named_language != nullptr ? named_language
                                  : standard_input          ? &languages[0]
                                                            : language_of_input(name, in, unread);
  if (unread != nullptr) { // refused whole, rather than damaged as C
    diagnose("%s: %s: %s is no language cblank99 reads; -l names one to read it as\n", program,
             name, unread->title);
    (void)std::fclose(in);
    return false;
  }
  if (read_as == nullptr) {
    const int error = errno;
    (void)std::fclose(in);
    return report(program, name, error) == 0;
  }
  if (verbose)
    diagnose("%s: %s: read as %s, by the %s\n", program, name, read_as->name, chosen_engine->name);
  filter_table = read_as->views[view_kinds];
  filter_state = 0;
  std::uintmax_t read = 0;
  const bool utf16 = begins_as_utf16(in, read);
  const int end =
      utf16 || std::ferror(in) ? -1 : chosen_engine->read(in, *read_as, view_kinds, filter_state);
  const int error = errno;
  if (std::ferror(stdout)) write_failed(error);
  bool whole = true;
  if (std::ferror(in)) {
    whole = report(program, name, error) == 0;
  } else if (utf16) {
    diagnose("%s: %s: UTF-16 text, which is not read; save it as UTF-8\n", program, name);
    whole = false;
  } else if (end == 0) {
    const std::uintmax_t offset = read + filter_bytes_read;
    diagnose("%s: %s: a NUL byte at offset %llu; the rest was not read\n", program, name,
             static_cast<unsigned long long>(offset));
    whole = false;
  }
  if (standard_input)
    std::clearerr(stdin); // "-" again reads on, as cat does
  else
    (void)std::fclose(in); // read only: nothing to lose
  return whole;
}

// -r and -d: the inputs, files and folders, blanked by threads of their own.
bool blank_as_trees(const input_list &inputs) {
  bool whole = true;
  std::vector<const char *> names;
  for (int i = 0; i < inputs.count; ++i) {
    if (inputs.names[i].unmatched) {
      diagnose("%s: %s: no file matches\n", program, inputs.names[i].name);
      whole = false;
    } else {
      names.push_back(inputs.names[i].name);
    }
  }
  if (inputs.count == 0) names.push_back("-");
  const unsigned processors = std::thread::hardware_concurrency();
  const unsigned engine_flag = interpreting() ? CBLANK_INTERPRETER : 0U;
  const tree_options options = {named_language,
                                view_kinds | engine_flag,
                                chosen_engine->name,
                                jobs != 0         ? jobs
                                : processors != 0 ? processors
                                                  : 1,
                                output_dir,
                                recursive,
                                verbose};
  return blank_trees(names.data(), names.size(), options) && whole;
}

int run(int argc, char **argv) {
#ifdef _WIN32
  // Bytes in, bytes out: no CR LF made of a line feed, nor an end at Ctrl-Z;
  // and its diagnostics the same bytes as on any other system.
  (void)_setmode(_fileno(stdin), _O_BINARY);
  (void)_setmode(_fileno(stdout), _O_BINARY);
  (void)_setmode(_fileno(stderr), _O_BINARY);
  // "/?" asks for the help, as it does of Windows programs, and "-?" too.
  for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i)
    if (std::strcmp(argv[i], "/?") == 0 || std::strcmp(argv[i], "-?") == 0) answer(usage);
#endif
  const char *const output = read_options(argc, argv);
  const input_list inputs = input_names(argv + optind, argc - optind);
  if (output != nullptr) open_output(output, inputs);
  use_large_buffers();
  if (!interpreting()) no_input_buffer(stdin);
  bool whole = true;
  if (recursive || output_dir != nullptr) {
    whole = blank_as_trees(inputs);
    std::free(inputs.names);
    if (std::fflush(stdout) != 0 || std::fclose(stdout) != 0) write_failed(errno);
    return whole ? 0 : status_failure;
  }
  if (inputs.count == 0) whole = blank("-");
  for (int i = 0; i < inputs.count; ++i) {
    const input_name &input = inputs.names[i];
    if (input.unmatched) {
      diagnose("%s: %s: no file matches\n", program, input.name);
      whole = false;
    } else {
      whole = blank(input.name) && whole;
    }
  }
  std::free(inputs.names);
  if (std::fflush(stdout) != 0 || std::fclose(stdout) != 0) write_failed(errno);
  return whole ? 0 : status_failure;
}

} // namespace

#ifdef _WIN32
// The command line in wide characters, made UTF-8, so that every name
// reaches the program whole.
int wmain(int argc, wchar_t **wide_argv) {
  auto **argv =
      static_cast<char **>(name_memory(sizeof(char *) * (static_cast<std::size_t>(argc) + 1)));
  for (int i = 0; i < argc; ++i) argv[i] = utf8_of(wide_argv[i]);
  argv[argc] = nullptr;
  return run(argc, argv);
}
#else
int main(int argc, char **argv) {
  return run(argc, argv);
}
#endif
