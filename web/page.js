// The page: the text of the input pane, blanked in the chosen view, beside
// it; both with line numbers, scrolling together. Files dropped or opened
// are read here; nothing leaves the page.
import { blank, languageOf, languages, scan, titles } from './cblank/index.js';

const $ = (id) => document.getElementById(id);
const input = $('input');
const output = $('output');
const view = $('view');
const language = $('language');
for (const name of languages) language.add(new Option(titles[name], name, name === 'c', name === 'c'));

// What a first visitor sees, in each language: its comments beside the
// markers its strings hold, which stay.
const samples = {
  c: `#include <stdio.h>

/* A block comment,
   over two lines. */
int main(void) {
  const char *s = "/* not a comment */"; // a line comment
  char slash = '/'; /* the quotes' contents stay */
  printf("%s %c // kept\\n", s, slash);
  return 0;
}
`,
  go: `package main

// A raw string keeps its markers.
var pattern = \`^/\\*.*\\*/$\` // a block comment, whole
var url = "https://example.org/*" /* any page */
`,
  css: `/* A stylesheet */
a { background: url("//cdn.example/x.png"); } /* a quoted URL stays */
p::before { content: "/* not a comment */"; }
`,
  json5: `{
  // a line comment
  url: 'https://example.org/*', /* a block comment */
  glob: "src/**/*.c",
}
`,
  protobuf: `syntax = "proto3"; // a line comment
/* A message */
message Path {
  string glob = 1 [json_name = "src/**//*.c"]; // the string stays
}
`,
  python: `#!/usr/bin/env python3
# A comment
url = "http://example.org/#top"  # the "#" in the string stays
doc = """a string over
# two lines"""
half = 7 // 2  # floor division, no comment
`,
  javascript: `// A line comment
const url = 'https://example.org/*'; /* a block comment */
const re = /\\/\\*.*\\*\\//g; // a regular expression
const t = \`a template // with \${url}\`;
`,
  typescript: `// A line comment
const url: string = 'https://example.org/*'; /* a block comment */
const half = (n: number): number => n / 2; // a division
`,
  java: `/* A block comment */
String json = """
    {"path": "/* not a comment */"}
    """; // a text block stays
char quote = '"'; // a quote in a character
`,
  csharp: `// A line comment
var dir = @"C:\\temp\\"; /* a verbatim string ends at its quote */
var json = """{"a": "/* raw */"}""";
var s = $"{d["k"]} // {{braces}}"; // an interpolated string
`,
  kotlin: `/* Comments /* nest */ in Kotlin */
val raw = """/* not a comment */ "quoted" """
val s = "\${m["k"]} // kept" // a template's string
`,
  rust: `/* Comments /* nest */ in Rust */
let sql = r#"SELECT "a" -- /* not a comment */"#;
fn first<'a>(s: &'a str) -> char { '"' } // a lifetime, a quote
`,
  php: `<p>Text outside PHP: don't, /* kept */</p>
<?php
# A comment
$url = 'https://example.org/#top'; // the "#" in the string stays
$sql = <<<SQL
  SELECT 1 -- the heredoc stays
  SQL;
?>
`,
  swift: `/* Comments /* nest */ in Swift */
let raw = #"a "quote" and // no comment"#
let s = "\\(d["k"]) // kept" // an interpolation's string
`,
  scala: `/* Comments /* nest */ in Scala */
val raw = """/* not a comment */ "quoted" """
val s = s"\${m("k")} // kept" // an interpolation's string
`,
  dart: `/* Comments /* nest */ in Dart */
var path = r'C:\\temp\\'; // a raw string ends at its quote
var s = "\${m['k']} // kept"; // a hole's string
`,
  shell: `#!/bin/sh
curl -s http://example.com/a#top  # fetch: the "#" in the URL stays
echo "$# arguments, \${1#-}" # a comment
cat <<EOF
# heredoc text, not a comment
EOF
`,
  toml: `# A comment
url = "https://example.org/#top" # the "#" in the string stays
notes = '''
# not a comment
'''
`,
  lua: `#!/usr/bin/env lua
--[==[ A long comment, which holds ]] ]==]
local s = [[-- a long string, not a comment]]
print("--kept", s) -- a comment
`,
  xml: `<?xml version="1.0"?>
<!-- A comment, which holds "quotes" and <tags> -->
<config url="http://example.com/#top">
  <![CDATA[<!-- the text of a CDATA section, not a comment -->]]>
</config>
`,
  html: `<!DOCTYPE html>
<!-- A comment, which holds "quotes" and <tags> -->
<a href="https://example.com/#top">a < b</a>
<script>let s = "<!-- not a comment: the script's text -->"; // nor this
</script>
`,
  sql: `-- A comment
CREATE TABLE t (note text DEFAULT 'it''s -- not a comment');
CREATE FUNCTION f() RETURNS int AS $$
  SELECT 1; -- the function's text, not a comment
$$ LANGUAGE sql; /* comments /* nest */ in PostgreSQL */
`,
  cmake: `# A comment
set(PATTERN "*.c#1") #[[ a bracket
comment ]]
string(REGEX MATCH [[^#[0-9]+]] n "\${v}") # the regex keeps its #
`,
  make: `# A comment
CFLAGS = -O2 # tuned
all: x.o ; cc -o x x.o # a recipe: the shell's
\techo "#" # the shell's too
H := $(subst #,%,$(X)) # no comment in a reference
`,
  dockerfile: `# A comment
FROM debian:bookworm AS build
RUN apt-get update \\
# a comment inside a continued instruction
 && echo "#1" # the shell's, not a comment
RUN <<EOF
# a heredoc's text: the script's, not a comment
make
EOF
`,
  yaml: `# A comment
url: https://example.com/a/*.json # the URL keeps its "#" and "/*"
name: "quoted # not a comment"
steps:
  - run: |
      # the script's, not YAML's
      make
`,
};
const status = $('status');
const decoder = new TextDecoder();
const encoder = new TextEncoder();

function numbers(text) {
  let lines = 1;
  for (let at = text.indexOf('\n'); at >= 0; at = text.indexOf('\n', at + 1)) ++lines;
  return Array.from({ length: lines }, (_, i) => i + 1).join('\n');
}

// A file's own bytes and name, while the input shows it: a text area makes
// every CR LF of its value a line feed, so a file's CRs would be lost in it.
let file = null;
// Whether the user chose the language from the menu: a pasted text is then
// read in it, and else in the language of its "#!" line.
let language_chosen = false;

const options = () => ({ keep: view.value, language: language.value });
const message = (error) => error.message.replace(/^cblank: /, '');

// The blanked text, with each run of blanked characters in a <mark>. A
// blanked space is a space still; one between two blanked characters of a
// line is marked with them.
function marked(text, out) {
  const fragment = document.createDocumentFragment();
  const blanked = (i) => out[i] !== text[i];
  const gap = (c) => c === ' ' || c === '\t';
  let from = 0;
  let marking = false;
  const close = (to) => {
    if (to <= from) return;
    const run = document.createTextNode(out.slice(from, to));
    if (marking) fragment.appendChild(document.createElement('mark')).appendChild(run);
    else fragment.appendChild(run);
    from = to;
  };
  for (let i = 0; i < out.length; ) {
    if (blanked(i) !== marking) {
      close(i);
      marking = !marking;
    }
    if (marking) {
      // A run of kept spaces within the blanked run stays marked.
      let end = i + 1;
      while (end < out.length && !blanked(end) && gap(out[end])) ++end;
      i = end < out.length && blanked(end) ? end : i + 1;
    } else ++i;
  }
  close(out.length);
  return fragment;
}

function fit_input() {
  // The text area as tall and as wide as its text, so that its pane
  // scrolls it, with its numbers, as the output's pane scrolls the output.
  input.style.height = '0';
  input.style.width = '0';
  input.style.height = `${input.scrollHeight}px`;
  input.style.width = `${input.scrollWidth}px`;
}

function show_error(text) {
  output.textContent = '';
  $('output-lines').textContent = '';
  status.textContent = text;
}

function show() {
  const text = file?.text ?? input.value;
  $('input-lines').textContent = numbers(text);
  $('input-title').textContent = file ? `Input: ${file.name}` : 'Input';
  $('output-title').textContent = `Blanked: ${view.selectedOptions[0].text}`;
  fit_input();
  let out;
  try {
    out = blank(text, options());
  } catch (error) {
    show_error(error.message);
    return;
  }
  status.textContent = '';
  if ($('mark').checked) output.replaceChildren(marked(text, out));
  else output.textContent = out;
  $('output-lines').textContent = numbers(out);
}

async function open(chosen) {
  const bytes = new Uint8Array(await chosen.arrayBuffer());
  try {
    // A NUL byte, or a UTF-16 mark, refuses the file as cblank99 does.
    blank(bytes, options());
  } catch (error) {
    file = null;
    input.value = '';
    $('input-lines').textContent = '';
    $('input-title').textContent = `Input: ${chosen.name}`;
    fit_input();
    show_error(`${chosen.name}: ${message(error)}`);
    return;
  }
  file = { name: chosen.name, bytes, text: decoder.decode(bytes) };
  input.value = file.text;
  // The language of its name, or else of its "#!" line, as cblank99 reads a file;
  // none for a kind of file it does not read, which the menu then names.
  const found = languageOf(chosen.name, bytes.subarray(0, 256));
  if (found === null) {
    show();
    show_error(`${chosen.name}: no language cblank reads; choose one from the menu to read it as`);
    return;
  }
  language.value = found;
  show();
}

// The output as a file: the bytes cblank99 writes, for a file's own bytes
// or for the UTF-8 of a pasted text, named after the file.
function download() {
  let bytes;
  try {
    bytes = blank(file?.bytes ?? encoder.encode(input.value), options());
  } catch (error) {
    show_error(message(error));
    return;
  }
  const dot = file ? file.name.lastIndexOf('.') : -1;
  const name = !file ? 'blanked.txt' : dot > 0 ? `${file.name.slice(0, dot)}.blanked${file.name.slice(dot)}` : `${file.name}.blanked`;
  const link = document.createElement('a');
  link.download = name;
  link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

async function copy() {
  const button = $('copy');
  try {
    await navigator.clipboard.writeText(output.textContent);
    button.textContent = 'Copied';
  } catch {
    button.textContent = 'Copy failed';
  }
  setTimeout(() => (button.textContent = 'Copy'), 1500);
}

// The two panes scroll together, down and across, so that each line of the
// input stands beside its line of the output.
const panes = [$('input-pane'), $('output-pane')];
for (const [pane, other] of [panes, [...panes].reverse()])
  pane.addEventListener('scroll', () => {
    if (other.scrollTop !== pane.scrollTop) other.scrollTop = pane.scrollTop;
    if (other.scrollLeft !== pane.scrollLeft) other.scrollLeft = pane.scrollLeft;
  });

input.addEventListener('input', () => {
  file = null;
  $('file').value = ''; // the file input names the file no more
  if (!language_chosen) language.value = languageOf(null, input.value);
  show();
});
view.addEventListener('change', show);
language.addEventListener('change', () => {
  language_chosen = true;
  // The sample, untouched, is the chosen language's.
  if (!file && Object.values(samples).includes(input.value)) input.value = samples[language.value];
  show();
});
$('mark').addEventListener('change', show);
$('copy').addEventListener('click', copy);
$('download').addEventListener('click', download);
$('file').addEventListener('change', (event) => {
  if (event.target.files.length > 0) open(event.target.files[0]);
});
document.addEventListener('dragover', (event) => {
  event.preventDefault();
  document.body.classList.add('dragging');
});
document.addEventListener('dragleave', () => document.body.classList.remove('dragging'));
document.addEventListener('drop', (event) => {
  event.preventDefault();
  document.body.classList.remove('dragging');
  if (event.dataTransfer.files.length > 0) open(event.dataTransfer.files[0]);
});
$('scan').textContent = scan;
$('engine').hidden = false;
$('unserved').hidden = true;
input.value = samples[language.value];
show();
document.body.dataset.ready = 'true';
