// The further languages: every view of each language's table against its
// hand-written model, through the read loop with each scan and through the
// library in chunks; the choice of a language by name and by file name, in
// the library and in cblank99; and the README's table of languages.
#include "blank_properties.h"
#include "blanked.h"
#include "blanker.h"
#include "brace_language_models.h"
#include "cblank.h"
#include "config_language_models.h"
#include "languages.h"
#include "markup_language_models.h"
#include "php_model.h"
#include "random_inputs.h"
#include "run_in_memory.h"
#include "run_in_process.h"
#include "run_program.h"
#include "scan_path_print.h"
#include "scanner_models.h"
#include "switch_machine_languages.h"
#include "test_views.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr unsigned code = kind_code, comments = kind_comments, strings = kind_strings;

template <class machine> blanked default_model(std::string_view input) {
  return run_switch_machine<machine>(input);
}

template <class machine, unsigned kinds> blanked keep_model(std::string_view input) {
  return run_switch_machine<switch_machine_keep<machine, kinds>>(input);
}

// A language under test: its name, the bytes that its rows react to beyond
// those every random input draws, and its seven views, the default first,
// judged by the machine itself; then the further views by the kinds they
// keep. A view that blanks code, but for comments and strings, makes text
// of what was not, and is not idempotent.
struct language_case {
  const char *name;
  std::string_view extra;
  std::vector<std::string_view> words; // drawn whole, beside the bytes of extra
  std::vector<test_view> views;
  blanked (*default_kinds_model)(std::string_view);
};

template <class machine> language_case case_of(const char *name, std::string_view extra) {
  const state_table *const t = language_named(name)->views;
  return {
      name,
      extra,
      {},
      {
          {"default", "", t[code | strings], default_model<machine>, code | strings, true},
          {"comments", "--keep=comments", t[comments], keep_model<machine, comments>, comments,
           true},
          {"code", "--keep=code", t[code], keep_model<machine, code>, code, true},
          {"strings", "--keep=strings", t[strings], keep_model<machine, strings>, strings, false},
          {"comments_strings", "--keep=comments,strings", t[comments | strings],
           keep_model<machine, comments | strings>, comments | strings, false},
          {"code_comments", "--keep=code,comments", t[code | comments],
           keep_model<machine, code | comments>, code | comments, true},
          {"everything", "--keep=code,comments,strings", t[every_kind],
           keep_model<machine, every_kind>, every_kind, true},
      },
      keep_model<machine, code | strings>};
}

// A language whose model is a scanner: each view from the kinds it gives.
template <std::vector<unsigned> (*classify)(std::string_view)>
language_case scanned_case_of(const char *name, std::string_view extra,
                              std::vector<std::string_view> words = {}) {
  const state_table *const t = language_named(name)->views;
  return {name,
          extra,
          std::move(words),
          {
              {"default", "", t[code | strings], classified_view<classify, code | strings>,
               code | strings, true},
              {"comments", "--keep=comments", t[comments], classified_view<classify, comments>,
               comments, true},
              {"code", "--keep=code", t[code], classified_view<classify, code>, code, true},
              {"strings", "--keep=strings", t[strings], classified_view<classify, strings>, strings,
               false},
              {"comments_strings", "--keep=comments,strings", t[comments | strings],
               classified_view<classify, comments | strings>, comments | strings, false},
              {"code_comments", "--keep=code,comments", t[code | comments],
               classified_view<classify, code | comments>, code | comments, true},
              {"everything", "--keep=code,comments,strings", t[every_kind],
               classified_view<classify, every_kind>, every_kind, true},
          },
          classified_view<classify, code | strings>};
}

// PHP's: its comments view blanks the "<?php" that opened the code, so
// blanking again reads the comments as the text outside PHP.
language_case php_case() {
  language_case php = scanned_case_of<php_kinds>(
      "php", "<?php=#[/*'\"`\\\r\n\t ;,)]EOF_",
      {"<?php ", "<?PhP\n", "<?=", "?>", "<<<", "\nEOF;", "EOF\n", "#[", "  SQL)", "//"});
  for (test_view &view : php.views)
    if (view.kinds == comments) view.idempotent = false;
  return php;
}

// A Dockerfile's: a comment is a line's, so one that holds a control byte
// leaves, blanked, a line of that byte, which is an instruction's; where a
// "\" continued a quoted word past the comment, that line ends the word,
// and a "<<" after it may open a heredoc. So a view that blanks comments,
// blanking again, may read the text after it otherwise.
language_case dockerfile_case() {
  language_case dockerfile =
      scanned_case_of<dockerfile_kinds>("dockerfile", "#<-\"'\\ \t\r\nE>",
                                        {"<<EOF\n", "<<-EOF", "<<'EOF'", "<<\"EOF\"", "\nEOF\n",
                                         "\n\tEOF\n", "\n#", "\\\n", "RUN ", " <<"});
  for (test_view &view : dockerfile.views)
    if ((view.kinds & comments) == 0) view.idempotent = false;
  return dockerfile;
}

// YAML's: a comment right after a block scalar, less indented than its
// text, is blanked to blanks, which the scalar takes as its own text when
// read again, so the lines after it may be read as its text too.
language_case yaml_case() {
  language_case yaml = scanned_case_of<yaml_kinds>(
      "yaml", "#'\"\\:-|>[{, \t\r\na&!",
      {"key: |\n", "- |\n", "  ", "    ", "\n  # x\n", "''", ": ", "- ", "|-", ">+2 #h\n",
       "\n- a: |\n", "\n  b\n", "\n\n"});
  for (test_view &view : yaml.views)
    if ((view.kinds & comments) == 0) view.idempotent = false;
  return yaml;
}

const std::vector<language_case> &language_cases() {
  static const std::vector<language_case> cases = {
      case_of<switch_machine_go>("go", "`'\"\\\n/*"),
      case_of<switch_machine_css>("css", "\f\r\\'\"/*"),
      case_of<switch_machine_json5>("json5", "'\"\\\r\n/*"),
      case_of<switch_machine_protobuf>("protobuf", "'\"\\\n/*"),
      // Every byte the rows key, and the keywords after which a "/" opens a
      // regular expression, their prefixes and a name that goes on past one.
      scanned_case_of<javascript_kinds>(
          "javascript", "#/*[]`'\"\\\r\n\t\v\f =(a),:!?;&{}|^~+-%<>.$_0123456789\x01\x1f",
          {"return", "typeof",  "instanceof", "in",   "of",    "new",   "delete", "void",
           "throw",  "case",    "do",         "else", "yield", "await", "retur",  "instance",
           "insta",  "returns", "ofx",        "${",   "}",     " / ",   "1.5",    "0x1F"}),
      scanned_case_of<python_kinds>("python", "#'''\"\"\"\\\r\n"),
      scanned_case_of<java_kinds>("java", "\"\"\"'\\\r\n/*"),
      scanned_case_of<csharp_kinds>("csharp", "#@$\"\"\"\"'\\\r\n\t /*{}",
                                    {"@\"", "$\"", "$@\"", "@$\"", "\"\"\"", "\n#"}),
      scanned_case_of<kotlin_kinds>("kotlin", "#\"\"\"'\\\r\n/*${}", {"${", "\"\"\"", "/*"}),
      scanned_case_of<rust_kinds>(
          "rust", "rbc#\"'\\\r\n/*",
          {"r#\"", "r##\"", "\"#", "\"##", "br\"", "'a'", "'\\''", "/*", "*/"}),
      php_case(),
      scanned_case_of<swift_kinds>(
          "swift", "#!\"\\()\r\n/*",
          {"\\(", "#\"", "\"#", "##\"", "\"##", "\"\"\"", "\\#(", "\\##(", "/*", "*/"}),
      scanned_case_of<scala_kinds>(
          "scala", "s$\"'`\\\r\n/*{} ",
          {"s\"", "${", "\"\"\"", "$\"", "/*", "*/", "'a'", "'\\''", "'ab"}),
      scanned_case_of<shell_kinds>(
          "shell", "#'\"\\$`(){}<-;| \t\r\nE",
          {"<<EOF\n", "<<'EOF'", "<<-X", "\nEOF\n", "$(", "${", "$'", "$#", "<<<", "a#"}),
      scanned_case_of<toml_kinds>("toml", "#\"'\\\r\n", {"\"\"\"", "'''"}),
      scanned_case_of<lua_kinds>(
          "lua", "-[]=\"'\\z#\r\n \t",
          {"--", "--[[", "--[=[", "[==[", "]]", "]=]", "]==]", "]===]", "\\z", "\\\r\n", "\\\n\r"}),
      scanned_case_of<xml_kinds>("xml", "<!-[]>?\"'CDATA \r\n",
                                 {"<!--", "-->", "<![CDATA[", "]]>", "<?", "?>", "<!DOCTYPE",
                                  "<!ENTITY", "<a b=\"", "/>"}),
      scanned_case_of<html_kinds>("html", "<!-/>\"' =1\r\n\tsS",
                                  {"<!--", "-->", "<script>", "</script>", "<Script ", "</SCRIPT",
                                   "<STYLE", "</style>", "<a b=\"", "<!DOCTYPE", "< ", "<<"}),
      scanned_case_of<sql_kinds>(
          "sql", "-/*'\"$Ee\\\n\r 1_",
          {"--", "/*", "*/", "''", "E'", "$$", "$a$", "$ab$", "$abcde$", "$1", "$_$", "$ab"}),
      scanned_case_of<cmake_kinds>(
          "cmake", "#[]=\"\\( \n\t",
          {"#[[", "#[=[", "[==[", "]]", "]=]", "]==]", "]===]", "\\\"", "\\#", "\"\\\\\""}),
      scanned_case_of<make_kinds>("make", "#$(){}\\:=;\t \nde",
                                  {"define", "endef", "\ndefine x\n", "\nendef\n", "$(", "${", "$$",
                                   ":=", "::=", "\n\t#", "a: b\n", "\\\n"}),
      dockerfile_case(),
      yaml_case(),
      scanned_case_of<dart_kinds>("dart", "#r$'\"\\\r\n/*{}",
                                  {"${", "'''", "\"\"\"", "r'", "r\"", "/*", "*/"}),
  };
  return cases;
}

struct language_view {
  const language_case *language;
  const test_view *view;
  scan_path scan;
};

void PrintTo(const language_view &c, std::ostream *out) {
  *out << c.language->name << ", " << c.view->name << ", " << scan_name(c.scan);
}

std::vector<language_view> every_language_view() {
  std::vector<language_view> cases;
  for (const language_case &l : language_cases())
    for (const test_view &view : l.views)
      for (const scan_path scan : {scan_path::plain, scan_path::sse2, scan_path::avx2})
        cases.push_back({&l, &view, scan});
  return cases;
}

std::string case_name(const testing::TestParamInfo<language_view> &info) {
  return std::string(info.param.language->name) + "_" + info.param.view->name + "_" +
         scan_name(info.param.scan);
}

class language_views : public testing::TestWithParam<language_view> {};

// The read loop, as cblank99 runs it, on random inputs of the language's
// alphabet: the model's bytes and status, and what must hold of any view.
TEST_P(language_views, random_inputs_match_the_model_in_the_read_loop) {
  const auto [language, view, scan] = GetParam();
  if (!scan_runs_here(scan))
    GTEST_SKIP() << "this processor or build has no " << scan_name(scan) << " scan";
  const std::uint64_t seed = base_seed() + 10, count = random_count(8000);
  for (std::uint64_t n = 0; n < count; ++n) {
    const std::string input = random_input(seed, n, language->extra, language->words);
    const loop_result run = run_in_process(input, view->table, scan);
    const std::string wrong = disagreement(*view, input, run.output, run.status & 0xFF, scan);
    ASSERT_EQ(wrong, "") << replay(seed, n, input) << "\n  machine " << escaped(run.output)
                         << "\n  model   " << escaped(view->model(input).output);
  }
}

using blanker_ptr = std::unique_ptr<cblank, decltype(&cblank_free)>;

// Feeds `text` in chunks of the sizes `random` draws, then finishes.
std::string feed_in_random_chunks(cblank *b, std::string_view text, std::mt19937_64 &random) {
  std::string output;
  for (std::size_t at = 0; at < text.size();) {
    // Short chunks, and long ones that hold a vector's run or more.
    const std::size_t size =
        std::min<std::size_t>(1 + random() % (random() % 2 != 0 ? 9 : 200), text.size() - at);
    std::vector<char> out(size + CBLANK_HELD_MAX);
    output.append(out.data(), cblank_feed(b, text.data() + at, size, out.data()));
    at += size;
  }
  char held[CBLANK_HELD_MAX];
  const std::size_t last = cblank_finish(b, held);
  if (cblank_nul_offset(b) >= 0) {
    EXPECT_EQ(last, 0u) << "finish wrote after a NUL byte";
  }
  return output.append(held, last);
}

// The library, made for the language by its name, in chunks of random sizes.
TEST_P(language_views, random_inputs_in_chunks_match_the_model_in_the_library) {
  const auto [language, view, scan] = GetParam();
  if (!scan_runs_here(scan))
    GTEST_SKIP() << "this processor or build has no " << scan_name(scan) << " scan";
  // The rows' compiled form, as a blanker runs by default, and the rows read as text.
  for (const unsigned engine : {0u, CBLANK_INTERPRETER}) {
    const char *const engine_name = engine == 0 ? "the compiled form" : "the interpreter";
    const blanker_ptr b(cblank_new(language->name, view->kinds | engine), cblank_free);
    ASSERT_NE(b, nullptr);
    use_scan(b.get(), scan);
    const std::uint64_t seed = base_seed() + 11, count = random_count(4000);
    std::mt19937_64 random(seed);
    for (std::uint64_t n = 0; n < count; ++n) {
      const std::string input = random_input(seed, n, language->extra, language->words);
      const blanked model = view->model(input);
      ASSERT_EQ(feed_in_random_chunks(b.get(), input, random), model.output)
          << engine_name << ", " << replay(seed, n, input);
      ASSERT_EQ(cblank_nul_offset(b.get()),
                model.status == 0 ? static_cast<long long>(model.read) : -1)
          << engine_name << ", " << replay(seed, n, input);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(languages, language_views, testing::ValuesIn(every_language_view()),
                         case_name);

// The kinds' model of the default view is the language's machine itself:
// two ways of writing the rules agree.
TEST(language_models, the_default_kinds_model_is_the_machine) {
  const std::uint64_t seed = base_seed() + 12, count = random_count(20000);
  for (const language_case &l : language_cases())
    for (std::uint64_t n = 0; n < count; ++n) {
      const std::string input = random_input(seed, n, l.extra, l.words);
      ASSERT_EQ(l.default_kinds_model(input).output, l.views[0].model(input).output)
          << l.name << ", " << replay(seed, n, input);
    }
}

// What each language's rules are for, case by case, in its default view
// and its comments view.
TEST(language_models, each_language_reads_its_own_literals_and_comments) {
  const struct {
    const char *language, *input, *blanked, *comments;
  } cases[] = {
      // Go: a raw string holds "/*" and "//" and runs on across lines.
      {"go", "s := `/* no */ // nor\n*/` // c\n", "s := `/* no */ // nor\n*/`     \n",
       "                     \n    // c\n"},
      {"go", "r := '/' /* c */ + '\\''", "r := '/'         + '\\''", "         /* c */       "},
      {"go", "\"a\\\"//b\" // c", "\"a\\\"//b\"     ", "         // c"},
      // A line feed ends an interpreted string, even right after a backslash.
      {"go", "\"a\\\n/*c*/", "\"a\\\n     ", "   \n/*c*/"},
      // CSS: "//" is no comment; a backslash escapes outside strings too.
      {"css", "a{background:url(//cdn.example/x.png)} /* c */",
       "a{background:url(//cdn.example/x.png)}        ",
       "                                       /* c */"},
      {"css", ".a\\/*b*/ {content:'/*'}", ".a\\/*b*/ {content:'/*'}", "                       "},
      {"css", "'a\\\nb' /*c*/", "'a\\\nb'      ", "   \n   /*c*/"},
      // A newline ends a string: the quote after it opens another.
      {"css", "'a\nb /*c*/", "'a\nb      ", "  \n  /*c*/"},
      {"css", "'a\nb' /*c*/", "'a\nb' /*c*/", "  \n        "},
      // JSON5: a backslash before CR LF continues a string.
      {"json5", "{a: 'x\\\r\n//y', // c\n}", "{a: 'x\\\r\n//y',     \n}",
       "       \r\n      // c\n "},
      // protobuf: a line feed ends a string, a backslash before it or not.
      {"protobuf", "s = \"a\\\n// c", "s = \"a\\\n    ", "       \n// c"},
      // Python: a string of three quotes holds a "#"; a comment ends at its line.
      {"python", "s = \"\"\"a # not a comment\"\"\"\nx = 1  # a comment\n",
       "s = \"\"\"a # not a comment\"\"\"\nx = 1             \n",
       "                           \n       # a comment\n"},
      {"python", "'''it''s'''#c", "'''it''s'''  ", "           #c"},
      {"python", "r'\\'' # c", "r'\\''    ", "      # c"},
      // JavaScript: a "/" after a name divides, and after "=" opens a
      // regular expression, which may hold "/*".
      {"javascript", "x = a / b; // c\ny = /[/*]/; /* d */", "x = a / b;     \ny = /[/*]/;        ",
       "           // c\n            /* d */"},
      {"javascript", "#!/usr/bin/env node\ns = `/*${a}*/`", "                   \ns = `/*${a}*/`",
       "#!/usr/bin/env node\n              "},
      // After an operator, a "/" opens a regular expression, whose quote is
      // no string's.
      {"javascript", "x,/'/ // c", "x,/'/     ", "      // c"},
      {"javascript", "f(x?/'/:b) // c", "f(x?/'/:b)     ", "           // c"},
      // Java: a text block holds "/*", '"' and '""', and ends at the first
      // '"""'; a character literal holds a quote.
      {"java", "s = \"\"\"\n  /* \"a\" \"\" */\n  \"\"\"; // c\nc = '\"'; /* d */",
       "s = \"\"\"\n  /* \"a\" \"\" */\n  \"\"\";     \nc = '\"';        ",
       "       \n              \n       // c\n         /* d */"},
      // C#: a verbatim string ends at a lone quote, "" and a backslash held
      // in it; a raw string holds "//"; a hole's string holds a quote.
      {"csharp", "p = @\"C:\\d\\\"\"x\"\"\"; // c", "p = @\"C:\\d\\\"\"x\"\"\";     ",
       "                   // c"},
      {"csharp", "r = \"\"\"a // \"\" b\"\"\"; /* c */", "r = \"\"\"a // \"\" b\"\"\";        ",
       "                     /* c */"},
      {"csharp", "s = $\"{d[\"k\"]} // {{x}}\"; // c", "s = $\"{d[\"k\"]} // {{x}}\";     ",
       "                          // c"},
      // A "#" line's quote opens nothing; its "//" opens a comment.
      {"csharp", "#region Don't\nx = 1; // c\n#endif // e",
       "#region Don't\nx = 1;     \n#endif     ", "             \n       // c\n       // e"},
      // Kotlin: comments nest; a raw string ends at the last three quotes
      // of a run; a template's string holds a quote.
      {"kotlin", "/* a /* b */ c */x = \"\"\"/* \"\" */\"\"\"\"",
       "                 x = \"\"\"/* \"\" */\"\"\"\"", "/* a /* b */ c */                   "},
      {"kotlin", "s = \"${m[\"k\"]} // no\" // c", "s = \"${m[\"k\"]} // no\"     ",
       "                      // c"},
      // Rust: comments nest; a raw string of "#" holds '"' and "//"; a
      // lifetime opens no literal, a character literal holds a quote.
      {"rust", "/* a /* b */ c */ r##\"x \"# // \"##; // c",
       "                  r##\"x \"# // \"##;     ", "/* a /* b */ c */                  // c"},
      {"rust", "fn f<'a>(x: &'a str) { g('\"', b'\\'', \"//\") } // c",
       "fn f<'a>(x: &'a str) { g('\"', b'\\'', \"//\") }     ",
       "                                             // c"},
      // Swift: comments nest; a raw string holds '"' and "//" and ends at
      // '"#'; a hole's string holds a quote; a string of three quotes holds
      // "/*".
      {"swift", "/* a /* b */ c */ r = #\"x \" // \"#; // c",
       "                  r = #\"x \" // \"#;     ", "/* a /* b */ c */                  // c"},
      {"swift", "s = \"\\(d[\"k\"]) // no\" // c\nt = \"\"\"\n/* \"\" */\n\"\"\" /* d */",
       "s = \"\\(d[\"k\"]) // no\"     \nt = \"\"\"\n/* \"\" */\n\"\"\"        ",
       "                      // c\n       \n        \n    /* d */"},
      // Scala: comments nest; a string of three quotes holds "/*" and ends
      // at the last three of a run; an interpolated string's hole holds a
      // quote; a symbol opens no literal, a character literal holds a quote.
      {"scala", "/* a /* b */ c */x = \"\"\"/* \"\" */\"\"\"\" // c",
       "                 x = \"\"\"/* \"\" */\"\"\"\"     ",
       "/* a /* b */ c */                    // c"},
      {"scala", "s\"${m(\"k\")} // $$\" + 'a + '\"' // c",
       "s\"${m(\"k\")} // $$\" + 'a + '\"'     ", "                              // c"},
      // Dart: comments nest; a raw string holds a backslash before its
      // quote; a string of three quotes holds "//"; a hole holds a string of
      // either quote.
      {"dart", "/* a /* b */ c */ r'C:\\d\\' + '''// ''' // c",
       "                  r'C:\\d\\' + '''// '''     ",
       "/* a /* b */ c */                      // c"},
      {"dart", "s = \"${m['k']} // no\"; // c", "s = \"${m['k']} // no\";     ",
       "                       // c"},
      // The shell: "#" only where a word begins, not in "$#", "${x#y}" or
      // a URL; a heredoc's text holds "#"; a string's "$(...)" holds a quote.
      {"shell", "curl http://x/a#b # fetch\nn=$# ${p#*/} # c\ncat <<EOF # d\n# e\nEOF\n",
       "curl http://x/a#b        \nn=$# ${p#*/}    \ncat <<EOF    \n# e\nEOF\n",
       "                  # fetch\n             # c\n          # d\n   \n   \n"},
      {"shell", "s=\"$(echo \"a # b\")\" # c", "s=\"$(echo \"a # b\")\"    ",
       "                    # c"},
      // TOML: a "#" in a string is no comment; a string of three quotes
      // holds a line feed and a quote, and ends at the last three of a run.
      {"toml", "url = \"http://x/#top\" # c\ns = '''a ' # b\n''''\n",
       "url = \"http://x/#top\"    \ns = '''a ' # b\n''''\n",
       "                      # c\n              \n    \n"},
      // Lua: a "#" first line is skipped; a long comment and a long string
      // of one level hold the other level's closing bracket and "--"; a
      // string holds "--", and "\z" carries it across a line.
      {"lua", "#!/usr/bin/lua\ns = [=[ ]] -- ]=] --[[ a ]=] ]] x\n",
       "              \ns = [=[ ]] -- ]=]               x\n",
       "#!/usr/bin/lua\n                  --[[ a ]=] ]]  \n"},
      {"lua", "t = {'--', \"a\\z\n  --\"} -- c", "t = {'--', \"a\\z\n  --\"}     ",
       "               \n       -- c"},
      // XML: a comment holds quotes and markup; an attribute's value holds
      // "-->" and ">"; a CDATA section's text is the string's, and holds
      // "<!--"; a "<!DOCTYPE"'s internal subset holds comments.
      {"xml", "<!-- a \"b\" <c> --><a href=\"x-->y\" t='>'/><![CDATA[<!-- no ]]>",
       "                  <a href=\"x-->y\" t='>'/><![CDATA[<!-- no ]]>",
       "<!-- a \"b\" <c> -->                                           "},
      {"xml", "<!DOCTYPE d [ <!-- c --> <!ENTITY e \"<!-- v -->\"> ]><d/>",
       "<!DOCTYPE d [            <!ENTITY e \"<!-- v -->\"> ]><d/>",
       "              <!-- c -->                                "},
      // HTML: a "<" before a blank is text; a comment marker in a script's
      // text, or in a value, opens nothing; the script ends at its end tag
      // in any case.
      {"html", "<p>a < b's</p><!-- c --><script>x = '<!--'; // y\n</SCRIPT ><i t=\"<!--\">",
       "<p>a < b's</p>          <script>x = '<!--'; // y\n</SCRIPT ><i t=\"<!--\">",
       "              <!-- c -->                        \n                      "},
      // SQL: "''" is a quote of a string; comments nest; a dollar quote
      // of a tag holds "--" and "$$"; "$1" opens none.
      {"sql", "s = 'it''s -- no' /* a /* b */ c */ -- d\n$f$ -- $$ $f$ $1 -- e",
       "s = 'it''s -- no'                       \n$f$ -- $$ $f$ $1     ",
       "                  /* a /* b */ c */ -- d\n                 -- e"},
      // psql's backslash command is code to the line's end, its quote too.
      {"sql", "\\echo Use \"CREATE to load \\quit\n-- c", "\\echo Use \"CREATE to load \\quit\n    ",
       "                               \n-- c"},
      // CMake: a "#" in a quoted or bracket argument, or escaped, is no
      // comment, one in an unquoted argument is; a bracket comment runs
      // across lines to its own level's bracket; "[[" inside an argument
      // opens nothing.
      {"cmake", "set(u \"a#b\" [=[ ]] # ]=] a\\#b x#c\n#[[ d ]=]\n]]s[[t]])",
       "set(u \"a#b\" [=[ ]] # ]=] a\\#b x  \n         \n  s[[t]])",
       "                               #c\n#[[ d ]=]\n]]       "},
      // Make: a recipe's "#" is the shell's, after a rule's ";" or a tab,
      // through a conditional, until an assignment; a reference's "#", an
      // escaped one and a "define"'s are no comments; a backslash carries a
      // comment on to the next line.
      {"make",
       "CFLAGS = -O2 # opt\nall: x.o ; cc $@ # kept\n\t@echo # shell\nifeq ($(V),1)\n\techo # "
       "too\nendif\nY := $(subst #,x,$(Z)) \\# # c \\\n  d\n\t# make's\ndefine R\n# "
       "text\nendef # e\n",
       "CFLAGS = -O2      \nall: x.o ; cc $@ # kept\n\t@echo # shell\nifeq ($(V),1)\n\techo # "
       "too\nendif\nY := $(subst #,x,$(Z)) \\#      \n   \n\t        \ndefine R\n# "
       "text\nendef    \n",
       "             # opt\n                       \n\t             \n             \n\t          "
       "\n     \n                          # c \\\n  d\n\t# make's\n        \n      \n"
       "      # e\n"},
      // A Dockerfile: a line that begins with "#" is a comment, a parser
      // directive too, inside a continued instruction as well; a "#" after
      // its first byte is the instruction's, and a heredoc's lines are its
      // text, but for a "<<" in quotes.
      {"dockerfile",
       "# syntax=docker/dockerfile:1\nRUN a \\\n  # c\n b # d\nRUN <<EOF\n# e\nEOF\nRUN "
       "\"<<X\"\n# f\n",
       "                            \nRUN a \\\n     \n b # d\nRUN <<EOF\n# e\nEOF\nRUN "
       "\"<<X\"\n   \n",
       "# syntax=docker/dockerfile:1\n       \n  # c\n      \n         \n   \n   \n"
       "         \n# f\n"},
      // YAML: "#" after a blank or at a line's start; a quote where a
      // scalar begins, not inside one; a block scalar's text to the first
      // line indented no more than its key, "- " counted as indentation.
      {"yaml",
       "url: https://example.com/a/*.json # c\nk: it's # d\n- 'a''#' # e\n- run: |\n    # f\n  "
       "   x\n  # g\n",
       "url: https://example.com/a/*.json    \nk: it's    \n- 'a''#'    \n- run: |\n    # f\n  "
       "   x\n     \n",
       "                                  # c\n        # d\n         # e\n        \n       \n  "
       "    \n  # g\n"},
      // PHP: the text outside "<?php" is code, a quote in it opens nothing;
      // "?>" ends a line comment and the code; a heredoc holds "//".
      {"php", "<p>Don't</p><?php # a ?>x<?php $s = <<<EOT\n// no\nEOT;\n#[A] // b",
       "<p>Don't</p><?php     ?>x<?php $s = <<<EOT\n// no\nEOT;\n#[A]     ",
       "                  # a                     \n     \n    \n     // b"},
  };
  for (const auto &c : cases) {
    const state_table *const views = language_named(c.language)->views;
    EXPECT_EQ(run_in_process(c.input, views[default_kinds]).output, c.blanked)
        << c.language << ": " << escaped(c.input);
    EXPECT_EQ(run_in_process(c.input, views[kind_comments]).output, c.comments)
        << c.language << ": " << escaped(c.input);
  }
}

// Every table of every language that holds no escaped key, each view,
// steps the same by the second edition and by the third on every state and
// every byte, through every scan: the bytes written and the next state.
TEST(editions, the_tables_without_escaped_keys_read_the_same_by_the_second_and_the_third) {
  for (const language &l : languages)
    for (unsigned kinds = 1; kinds <= every_kind; ++kinds) {
      const state_table &table = l.views[kinds];
      bool escapes = false;
      for (int s = 0; s < l.states; ++s)
        escapes = escapes || std::string_view(table.rows[s]).find('~') != std::string_view::npos;
      if (escapes) continue;
      for (const scan_path scan : {scan_path::plain, scan_path::sse2, scan_path::avx2}) {
        if (!scan_runs_here(scan)) continue;
        for (int s = 0; s < l.states; ++s)
          for (int byte = 1; byte < 256; ++byte) {
            char second[16], third[16];
            char *second_at = second, *third_at = third;
            const int second_next =
                step_in_memory<notation_edition::second>(scan, table.rows[s], byte, &second_at);
            const int third_next =
                step_in_memory<notation_edition::third>(scan, table.rows[s], byte, &third_at);
            ASSERT_EQ(std::string_view(second, second_at), std::string_view(third, third_at))
                << l.name << ", kinds " << kinds << ", " << scan_name(scan) << ", state " << s
                << ", byte " << byte;
            ASSERT_EQ(second_next, third_next)
                << l.name << ", kinds " << kinds << ", " << scan_name(scan) << ", state " << s
                << ", byte " << byte;
          }
      }
    }
}

TEST(languages, a_file_name_gives_the_language_of_its_suffix) {
  const struct {
    const char *name, *language;
  } cases[] = {
      {"a/b.go", "go"},
      {"x.GO", "go"},
      {"a.tar.go", "go"},
      {"C:\\src\\m.Css", "css"},
      {"s.css", "css"},
      {"f.json5", "json5"},
      {"a/b.proto", "protobuf"},
      {"m.py", "python"},
      {"m.pyi", "python"},
      {"w.PYW", "python"},
      {"src/Main.java", "java"},
      {"B.CS", "csharp"},
      {"s.csx", "csharp"},
      {"a.kt", "kotlin"},
      {"build.gradle.kts", "kotlin"},
      {"lib.rs", "rust"},
      {"index.php", "php"},
      {"t.PHTML", "php"},
      {"App.swift", "swift"},
      {"Main.scala", "scala"},
      {"build.sc", "scala"},
      {"main.dart", "dart"},
      {"Cargo.toml", "toml"},
      {"fetch.sh", "shell"},
      {"home/.bashrc", "shell"},
      {"a/Cargo.lock", "toml"},
      {"init.lua", "lua"},
      {"scripts/http-title.nse", "lua"},
      {"pom.xml", "xml"},
      {"icons/logo.SVG", "xml"},
      {"docs/index.html", "html"},
      {"schema.sql", "sql"},
      {"a.jav", "c"},
      {"a.c", "c"},
      {"a.hpp", "c"},
      {"a.json", "c"},
      {"a.jsonc", "c"},
      {"Makefile", "make"},
      {"src/GNUmakefile", "make"},
      {"rules.mk", "make"},
      {"src/CMakeLists.txt", "cmake"},
      {"cmake/FindFoo.cmake", "cmake"},
      {"Dockerfile", "dockerfile"},
      {"ci/Containerfile", "dockerfile"},
      {"docker/Dockerfile.dev", "dockerfile"}, // a name that begins as one
      {"api.dockerfile", "dockerfile"},
      {".github/workflows/ci.yml", "yaml"},
      {"config.YAML", "yaml"},
      {"Dockerfile.", "c"},                    // the name must go on past the "."
      {"Dockerfiles", "c"},
      {"notes.md", nullptr},
      {"a.PL", nullptr},
      {"logo.png", nullptr},
      {"README.txt", nullptr},
      {"dir.md/file", "c"},
      {"a.inc", "c"},
      {"a.def", "c"},
      {"", "c"},
      {".go", "c"},
      {"go", "c"},
      {"dir.go/file", "c"},
      {"a.go~", "c"},
      {"a.gox", "c"},
      {"a.g", "c"},
      {"a.", "c"},
      {"x/.proto", "c"},
      {"\\.go", "c"}, // a dotfile in a folder, as Windows writes it
      {"a\\b.go", "go"},
  };
  for (const auto &c : cases) EXPECT_STREQ(cblank_language_of(c.name), c.language) << c.name;
}

// What -l takes: each language's name and aliases in any case, and no name
// that two languages share.
TEST(languages, a_language_is_called_by_its_name_or_an_alias_in_any_case) {
  const auto upper = [](std::string name) {
    for (char &c : name) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    return name;
  };
  for (const language &l : languages) {
    EXPECT_STREQ(cblank_language_called(l.name), l.name) << l.name;
    EXPECT_STREQ(cblank_language_called(upper(l.name).c_str()), l.name) << l.name;
    std::istringstream aliases(l.aliases);
    for (std::string alias; aliases >> alias;) {
      EXPECT_STREQ(cblank_language_called(alias.c_str()), l.name) << alias;
      EXPECT_STREQ(cblank_language_called(upper(alias).c_str()), l.name) << alias;
      for (const language &other : languages)
        EXPECT_STRNE(other.name, alias.c_str()) << "an alias of " << l.name;
    }
  }
  for (const char *name : {"py", "js", "ts", "cpp", "c++", "h", "golang", "proto"})
    EXPECT_NE(cblank_language_called(name), nullptr) << name;
  for (const char *name : {"", "p", "pyt", "c+", "javascrip", "cobol", " go"})
    EXPECT_EQ(cblank_language_called(name), nullptr) << name;
  EXPECT_EQ(cblank_language_called(nullptr), nullptr);
}

// A text's language by its name and else by its "#!" first line, in the
// first bytes given: the choice cblank99 makes of a file it can read twice.
// The line's program is the one it runs, or the one env runs, without its
// version; null where it is of a kind of file that cblank99 does not read,
// and where the name is, whatever the line says.
TEST(languages, a_text_gives_the_language_of_its_name_or_else_of_its_first_line) {
  const struct {
    const char *name;
    std::string_view text;
    const char *language, *kind_not_read;
  } cases[] = {
      {"script", "#!/usr/bin/env python3\n", "python", nullptr},
      {nullptr, "#!/usr/bin/python\nx = 1", "python", nullptr},
      {"f", "#!/usr/bin/python3.11 -u\r\n", "python", nullptr},
      {"f", "#!/usr/bin/env -S PATH=/x node --flag\n", "javascript", nullptr},
      {"f", "#!node\nx=`/*a*/`", "javascript", nullptr},
      {"f", "#! /usr/bin/env node", "javascript", nullptr},
      {"f", "#!/usr/bin/pythonic\n", "c", nullptr},       // a program of another name
      {"f", "#!/opt/python/bin/ruby\n", nullptr, "Ruby"}, // the program, not its folder
      {"f", "#!/usr/bin/fish\n", "c", nullptr},
      {"f", "#python\n/**/x", "c", nullptr},          // a comment, not a "#!" line
      {"f", " #!/usr/bin/python\n", "c", nullptr},    // "#!" only at the first byte
      {"f", "#!/bin/sh\npython x", "shell", nullptr}, // the interpreter of the first line
      {"f", "#!/usr/bin/env bash\n", "shell", nullptr},
      {"f", "#!/usr/bin/env lua5.4\n", "lua", nullptr},
      {"f", "#!/usr/bin/perl -w", nullptr, "Perl"},
      {"a.go", "#!/usr/bin/env python3\n", "go", nullptr}, // the name first
      {"a.c", "#!/usr/bin/env python3\n", "c", nullptr},
      {"a.md", "#!/usr/bin/env python3\n", nullptr, "Markdown"},
      {"Makefile", "", "make", nullptr},
      {"rules", "#!/usr/bin/make -f\n", "make", nullptr},
      {"f", "", "c", nullptr},
      {nullptr, "", "c", nullptr},
  };
  for (const auto &c : cases) {
    EXPECT_STREQ(cblank_language_of_text(c.name, c.text.data(), c.text.size()), c.language)
        << (c.name != nullptr ? c.name : "(null)") << ", " << escaped(c.text);
    EXPECT_STREQ(cblank_kind_not_read(c.name, c.text.data(), c.text.size()), c.kind_not_read)
        << (c.name != nullptr ? c.name : "(null)") << ", " << escaped(c.text);
  }
  // Only the bytes given are read, up to 256 of them, as cblank99 reads.
  EXPECT_STREQ(cblank_language_of_text("f", "#!/usr/bin/python", 9), "c");
  const std::string long_line = "#!/usr/bin/env" + std::string(260, ' ') + "python";
  EXPECT_STREQ(cblank_language_of_text("f", long_line.data(), long_line.size()), "c");
  const std::string within = "#!/usr/bin/env" + std::string(200, ' ') + "python";
  EXPECT_STREQ(cblank_language_of_text("f", within.data(), within.size()), "python");
  EXPECT_STREQ(cblank_language_of_text(nullptr, nullptr, 0), "c");
  EXPECT_STREQ(cblank_language_of_text("m.py", nullptr, 0), "python");
}

TEST(languages, the_library_lists_and_makes_every_language) {
  const char *const *names = cblank_languages();
  std::size_t count = 0;
  for (; names[count] != nullptr; ++count) {
    EXPECT_STREQ(names[count], languages[count].name);
    for (unsigned keep = 1; keep <= every_kind; ++keep) {
      const blanker_ptr b(cblank_new(names[count], keep), cblank_free);
      ASSERT_NE(b, nullptr) << names[count] << ", " << keep;
      EXPECT_EQ(b->table.rows, languages[count].views[keep].rows) << names[count] << ", " << keep;
    }
    EXPECT_STREQ(cblank_language_suffixes(names[count]), languages[count].suffixes);
  }
  EXPECT_EQ(count, language_count);
  EXPECT_EQ(count, 26u);
  EXPECT_STREQ(names[0], "c");
  errno = 0;
  EXPECT_EQ(cblank_new("cobol", default_kinds), nullptr);
  EXPECT_EQ(errno, EINVAL);
  EXPECT_EQ(cblank_new("Go", default_kinds), nullptr);
  EXPECT_STREQ(cblank_language_suffixes("python"), ".py .pyi .pyw");
  EXPECT_EQ(cblank_language_suffixes("py"), nullptr);
  EXPECT_EQ(cblank_language_suffixes(nullptr), nullptr);
}

// What a blanker may hold back, in every language, is what the header says.
TEST(languages, no_state_holds_more_than_the_most_a_blanker_holds) {
  for (const language &l : languages)
    for (unsigned kinds = 1; kinds <= every_kind; ++kinds)
      for (int state = 0; state < l.states; ++state)
        EXPECT_LE(std::strlen(l.views[kinds].held[state]), std::size_t{CBLANK_HELD_MAX})
            << l.name << ", view " << kinds << ", state " << state;
}

// A NUL byte met in any state: the feed that meets it writes what that
// state held, as cblank99 writes it at a NUL byte, and finish writes
// nothing more; so at every offset of a text, the bytes before the NUL are
// all out when the feed returns.
TEST(languages, the_feed_that_meets_a_nul_byte_writes_what_was_held) {
  int held_states = 0;
  for (const language &l : languages)
    for (unsigned kinds = 1; kinds <= every_kind; ++kinds)
      for (const unsigned engine : {0u, CBLANK_INTERPRETER})
        for (int state = 0; state < l.states; ++state) {
          const blanker_ptr b(cblank_new(l.name, kinds | engine), cblank_free);
          ASSERT_NE(b, nullptr);
          b->state = state;
          char out[2 + CBLANK_HELD_MAX];
          const std::size_t written = cblank_feed(b.get(), "\0x", 2, out);
          const std::string held = l.views[kinds].held[state];
          held_states += !held.empty();
          EXPECT_EQ(std::string(out, written), held)
              << l.name << ", view " << kinds << ", state " << state;
          EXPECT_EQ(cblank_finish(b.get(), out), 0u)
              << l.name << ", view " << kinds << ", state " << state;
        }
  EXPECT_GT(held_states, 0) << "no state holds a byte";
}

std::string read_text(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The number of rows that begin as a language's in the table of `page`
// that holds the row of c; 0 where there is none.
std::size_t language_rows(const std::string &page) {
  std::size_t at = page.find("\n| `c` |");
  std::size_t rows = 0;
  for (; at != std::string::npos && page.compare(at, 2, "\n|") == 0; at = page.find('\n', at + 1))
    rows += page.compare(at, 4, "\n| `") == 0;
  return rows;
}

// The tables of languages of the languages' page and of the README are the
// program's: a row for each, with its name, its suffixes and its whole file
// names (and, on the page, its limits), and no other.
TEST(languages, the_tables_of_the_documents_are_the_table_of_languages) {
  const std::string page = read_text(CBLANK_LANGUAGES_PAGE);
  const std::string readme = read_text(CBLANK_README);
  ASSERT_FALSE(page.empty()) << CBLANK_LANGUAGES_PAGE;
  ASSERT_FALSE(readme.empty()) << CBLANK_README;
  for (const language &l : languages) {
    std::string row = std::string("| `") + l.name + "` |";
    for (const char *list : {l.suffixes, l.file_names})
      for (const char *word = list; *word != '\0';) {
        const std::size_t length = std::strcspn(word, " ");
        row += " `" + std::string(word, length) + "`";
        word += length;
        while (*word == ' ') ++word;
      }
    const std::string full = row + " | " + l.limits + " |\n";
    EXPECT_NE(page.find("\n" + full), std::string::npos) << "no row in the languages' page:\n"
                                                         << full;
    EXPECT_NE(readme.find("\n" + row + " |\n"), std::string::npos) << "no row in the README:\n"
                                                                   << row;
  }
  EXPECT_EQ(language_rows(page), language_count) << "rows of the page that begin as a language's";
  EXPECT_EQ(language_rows(readme), language_count)
      << "rows of the README that begin as a language's";
}

// cblank99 reads a file as the language of its name, standard input as c,
// and either as the language --language names.
TEST(cblank99_languages, the_language_is_chosen_by_option_or_by_file_name) {
  const std::string go = "s := `/* raw */` /* c */ // d\n";
  const std::string as_go = "s := `/* raw */`             \n";
  const std::string as_c = "s := `         `             \n";
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("cblank_languages_" + std::to_string(std::random_device()()));
  std::filesystem::create_directories(dir);
  for (const char *name : {"x.go", "x.c", "x.inc"})
    std::ofstream(dir / name, std::ios::binary) << go;
  const struct {
    std::vector<std::string> args;
    std::string input, output;
  } cases[] = {
      {{"x.go"}, "", as_go},
      {{"x.c"}, "", as_c},
      {{"x.inc"}, "", as_c}, // a suffix of no language
      {{}, go, as_c},
      {{"-"}, go, as_c},
      {{"--language=go"}, go, as_go},
      {{"-l", "go", "-"}, go, as_go},
      {{"-lgo", "x.c"}, "", as_go},
      {{"--language", "c", "x.go"}, "", as_c},
      {{"-l", "Go", "-"}, go, as_go},
      {{"-lgolang", "x.c"}, "", as_go},
      {{"--language=GO", "-l", "go", "x.c"}, "", as_go}, // one language named twice
      {{"-l", "C++", "x.go"}, "", as_c},
      {{"-l", "cpp", "x.go"}, "", as_c},
      {{"x.go", "-", "x.c"}, go, as_go + as_c + as_c},
      {{"--keep=comments", "x.go"}, "", "                 /* c */ // d\n"},
      {{"--keep=comments", "x.c"}, "", "      /* raw */  /* c */ // d\n"},
  };
  for (const auto &c : cases) {
    const program_result run =
        run_program(CBLANK99_PATH, {.args = c.args, .cwd = dir.string(), .input = c.input});
    std::string args;
    for (const std::string &a : c.args) args += " " + a;
    EXPECT_EQ(run.output, c.output) << "cblank99" << args;
    EXPECT_EQ(run.status, 0) << "cblank99" << args << ": " << run.errors;
  }
  std::filesystem::remove_all(dir);
}

// A file whose name has no suffix of a language, such as a script, is read
// in the language its "#!" line names; standard input is read as C.
TEST(cblank99_languages, a_script_is_read_in_the_language_its_first_line_names) {
  const std::string script = "#!/usr/bin/env python3\nx = 1  /* a */  # b\n";
  const std::string as_python = "                      \nx = 1  /* a */     \n";
  const std::string as_c = "#!/usr/bin/env python3\nx = 1           # b\n";
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("cblank_scripts_" + std::to_string(std::random_device()()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "tool", std::ios::binary) << script;
  std::ofstream(dir / "tool.c", std::ios::binary) << script;
  std::ofstream(dir / "other", std::ios::binary) << "#!/bin/sh\nx = 1  /* a */  # b\n";
  std::ofstream(dir / "hash", std::ios::binary) << "#python\n/**/x\n";
  std::ofstream(dir / "node", std::ios::binary) << "#!node\nx=`/*a*/`\n";
  std::ofstream(dir / "env", std::ios::binary)
      << "#!/usr/bin/env -S PYTHONPATH=. python3.11 -u\nx = 1  /* a */  # b\n";
  std::ofstream(dir / "empty", std::ios::binary);
  const struct {
    std::vector<std::string> args;
    std::string input, output;
  } cases[] = {
      {{"tool"}, "", as_python},
      {{"tool", "tool"}, "", as_python + as_python},
      {{"tool.c"}, "", as_c},
      {{"--language=c", "tool"}, "", as_c},
      {{"-l", "c", "other"}, "", "#!/bin/sh\nx = 1           # b\n"},
      {{"env"}, "", std::string(44, ' ') + "\nx = 1  /* a */     \n"},
      {{"empty", "tool"}, "", as_python},
      {{"hash"}, "", "#python\n    x\n"},
      {{"node"}, "", "      \nx=`/*a*/`\n"},
      {{}, script, as_c},
  };
  for (const auto &c : cases) {
    const program_result run =
        run_program(CBLANK99_PATH, {.args = c.args, .cwd = dir.string(), .input = c.input});
    EXPECT_EQ(run.output, c.output) << c.args.size();
    EXPECT_EQ(run.status, 0) << run.errors;
  }
  // Standard input is C, even where it is a file that could be read again.
  const program_result redirected =
      run_program(CBLANK99_PATH, {.cwd = dir.string(), .stdin_path = (dir / "tool").string()});
  EXPECT_EQ(redirected.output, as_c);
  EXPECT_EQ(redirected.status, 0) << redirected.errors;
  std::filesystem::remove_all(dir);
}

// A file whose name or "#!" line names a kind of file that cblank99 does
// not read is refused, and nothing written for it, unless -l names a
// language; below a folder it is skipped. A name that says nothing is C.
TEST(cblank99_languages, a_file_of_a_kind_it_does_not_read_is_refused_not_read_as_c) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("cblank_refused_" + std::to_string(std::random_device()()));
  std::filesystem::create_directories(dir / "tree");
  const std::string text = "# Title /* a */ x\n";
  for (const char *name : {"notes.md", "Gemfile", "a.c", "a.inc", "tree/notes.md"})
    std::ofstream(dir / name, std::ios::binary) << text;
  std::ofstream(dir / "tool", std::ios::binary) << "#!/usr/bin/perl\nprint 'x' # c\n";
  const std::string as_c = "# Title         x\n";
  const auto refused = [](const std::string &name, const std::string &kind) {
    return "cblank99: " + name + ": " + kind +
           " is no language cblank99 reads; -l names one to read it as\n";
  };
  const struct {
    std::vector<std::string> args;
    std::string output, errors;
    int status;
  } cases[] = {
      {{"notes.md"}, "", refused("notes.md", "Markdown"), 1},
      {{"Gemfile"}, "", refused("Gemfile", "Ruby"), 1},
      {{"tool"}, "", refused("tool", "Perl"), 1},
      {{"notes.md", "a.c", "a.inc"}, as_c + as_c, refused("notes.md", "Markdown"), 1},
      {{"-l", "c", "notes.md"}, as_c, "", 0},
      {{"--language=c", "-r", "notes.md"}, as_c, "", 0},
      {{"-r", "notes.md"}, "", refused("notes.md", "Markdown"), 1},
      {{"-r", "tree", "a.c"}, as_c, "", 0},
  };
  for (const auto &c : cases) {
    const program_result run = run_program(CBLANK99_PATH, {.args = c.args, .cwd = dir.string()});
    EXPECT_EQ(run.output, c.output) << c.args[0] << " " << c.args.back();
    EXPECT_EQ(run.errors, c.errors) << c.args[0] << " " << c.args.back();
    EXPECT_EQ(run.status, c.status) << c.args[0] << " " << c.args.back();
  }
  std::filesystem::remove_all(dir);
}

TEST(cblank99_languages, an_unknown_language_is_a_usage_error_that_names_them) {
  for (const std::vector<std::string> &args :
       {std::vector<std::string>{"--language=cobol"}, {"-l", "Cobol"}, {"--language="}, {"-lg"}}) {
    const program_result run = run_program(CBLANK99_PATH, {.args = args, .input = "a"});
    EXPECT_EQ(run.status, 2) << args[0];
    EXPECT_EQ(run.output, "") << args[0];
    EXPECT_NE(run.errors.find(
                  "the languages are c, go, css, json5, protobuf, python, javascript, "
                  "typescript, java, csharp, kotlin, rust, php, swift, scala, dart, shell, toml, lua, "
                  "xml, html, sql, cmake, make, dockerfile, yaml\n"),
              std::string::npos)
        << run.errors;
  }
  // Two languages, as two views, are a usage error, whatever names them.
  const program_result two =
      run_program(CBLANK99_PATH, {.args = {"-l", "go", "-lpy"}, .input = "a"});
  EXPECT_EQ(two.status, 2);
  EXPECT_EQ(two.output, "");
  EXPECT_EQ(two.errors, "cblank99: --language=go and --language=py cannot be given together; try "
                        "'cblank99 --help'\n");
  const program_result missing = run_program(CBLANK99_PATH, {.args = {"-l"}});
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.errors.find("an argument is required for '-l'"), std::string::npos)
      << missing.errors;
}

TEST(cblank99_languages, list_languages_lists_each_with_its_suffixes) {
  const program_result run = run_program(CBLANK99_PATH, {.args = {"--list-languages"}});
  EXPECT_EQ(run.status, 0);
  std::string expected;
  for (const language &l : languages) {
    char line[128];
    std::snprintf(line, sizeof line, "%-12s%s%s%s\n", l.name, l.suffixes,
                  *l.file_names != '\0' ? " " : "", l.file_names);
    expected += line;
  }
  EXPECT_EQ(run.output, expected);
  EXPECT_NE(run.output.find("go          .go\n"), std::string::npos);
  // Whole file names after the suffixes.
  EXPECT_NE(run.output.find("\ntoml        .toml Cargo.lock Pipfile"), std::string::npos);
  EXPECT_NE(run.output.find("javascript  .js "), std::string::npos);
}

// The program as built, with each language named, on random inputs of its
// alphabet: the model's bytes, in the default view and the comments view.
TEST(cblank99_languages, random_inputs_match_the_model_with_the_language_named) {
  const std::uint64_t seed = base_seed() + 13, count = random_count(40);
  for (const language_case &l : language_cases())
    for (const test_view *view : {&l.views[0], &l.views[1]})
      for (std::uint64_t n = 0; n < count; ++n) {
        const std::string input = random_input(seed, n, l.extra, l.words);
        std::vector<std::string> args = {std::string("--language=") + l.name};
        if (*view->option != '\0') args.emplace_back(view->option);
        const blanked model = view->model(input);
        const program_result run =
            run_program_patiently(CBLANK99_PATH, {.args = args, .input = input, .seconds = 40}, 3);
        ASSERT_EQ(run.output, model.output) << l.name << ", " << replay(seed, n, input);
        ASSERT_EQ(run.status, model.status == 0 ? 1 : 0)
            << l.name << ", " << replay(seed, n, input);
      }
}

} // namespace
