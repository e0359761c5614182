// Each language through blank(), Blanker and blankingStream against the
// command line with --language; the language named by a file's name; and
// an unknown language refused.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { cblank, random_inputs, run_command_line, usable } from './command_line.mjs';

const { blank, Blanker, blankingStream, languages, languageOf } = cblank;
const encoder = new TextEncoder();
const decoder = new TextDecoder();

const language_texts = [
  's := `/* raw */ // x` // c\n',
  "r := '/' /* c */",
  'a{b:url(//x/y.png)} /*c*/',
  "{a: 'x\\\r\n//y', // c\n}",
  'm = "a\\\n// c',
  '`\n/*',
  '/',
  "s = '''a\n'' # b''' # c\n",
  '"""x""',
  'x = a / b // c\ny = /[/*]/ // d',
].map((text) => encoder.encode(text));

// The random inputs, with each language's own delimiters among their bytes.
function texts_of(language) {
  const swap = { go: 0x60, css: 0x0c, json5: 0x27, protobuf: 0x22, python: 0x23, javascript: 0x60,
    typescript: 0x2f, java: 0x22, csharp: 0x40, kotlin: 0x24, rust: 0x72, php: 0x23,
    swift: 0x23, scala: 0x27, dart: 0x72, shell: 0x23, toml: 0x27, lua: 0x2d, xml: 0x3c, html: 0x3c, sql: 0x24,
    cmake: 0x23, make: 0x23, dockerfile: 0x23, yaml: 0x23 }[language] ?? 0x78;
  const random = random_inputs().filter(usable).slice(0, 120).map((text) => text.map((b) => (b === 0x78 ? swap : b)));
  return [...language_texts, ...random];
}

for (const language of ['go', 'css', 'json5', 'protobuf', 'python', 'javascript', 'typescript', 'java',
  'csharp', 'kotlin', 'rust', 'php', 'swift', 'scala', 'dart', 'shell', 'toml', 'lua', 'xml', 'html', 'sql',
  'cmake', 'make', 'dockerfile', 'yaml']) {
  test(`${language}: blank and Blanker are the command line's`, async () => {
    for (const keep of ['code,strings', 'comments', 'code']) {
      for (const text of texts_of(language)) {
        const expected = run_command_line([`--language=${language}`, `--keep=${keep}`], text);
        assert.deepEqual(blank(text, { keep, language }), expected, decoder.decode(text));
        if (text.every((b) => b < 0x80))
          assert.equal(blank(decoder.decode(text), { keep, language }), decoder.decode(expected));
        const b = new Blanker({ keep, language });
        const parts = [];
        for (let i = 0; i < text.length; i += 3) parts.push(...b.feed(text.subarray(i, i + 3)));
        parts.push(...b.finish());
        assert.deepEqual(new Uint8Array(parts), expected, decoder.decode(text));
      }
    }
    const text = language_texts[0];
    const stream = new Blob([text]).stream().pipeThrough(blankingStream({ language }));
    const out = new Uint8Array(await new Response(stream).arrayBuffer());
    assert.deepEqual(out, run_command_line([`--language=${language}`], text));
  });
}

test('the language is c unless named, and an unknown one is a RangeError', () => {
  assert.deepEqual(languages,
    ['c', 'go', 'css', 'json5', 'protobuf', 'python', 'javascript', 'typescript', 'java', 'csharp',
      'kotlin', 'rust', 'php', 'swift', 'scala', 'dart', 'shell', 'toml', 'lua', 'xml', 'html', 'sql', 'cmake', 'make',
      'dockerfile', 'yaml']);
  const text = 's := `/* raw */`';
  assert.equal(blank(text), 's := `         `');
  assert.equal(blank(text, { language: 'c' }), blank(text));
  assert.equal(blank(text, { language: 'go' }), text);
  assert.throws(() => blank(text, { language: 'cobol' }), {
    name: 'RangeError',
    message: "cblank: unknown language 'cobol'; the languages are c, go, css, json5, protobuf, "
      + 'python, javascript, typescript, java, csharp, kotlin, rust, php, swift, scala, dart, shell, toml, lua, xml, html, sql, cmake, make, dockerfile, yaml',
  });
  assert.throws(() => new Blanker({ language: 'Go' }), RangeError);
  assert.throws(() => blank(text, { language: 7 }), TypeError);
});

test('languageOf names a file\'s language by its suffix', () => {
  const cases = [
    ['a/b.proto', 'protobuf'], ['x.GO', 'go'], ['C:\\site\\s.css', 'css'], ['f.json5', 'json5'],
    ['a.c', 'c'], ['a.json', 'c'], ['a.inc', 'c'], ['Makefile', 'make'], ['Dockerfile', 'dockerfile'], ['Dockerfile.dev', 'dockerfile'], ['Gemfile', null], ['ci.yml', 'yaml'], ['notes.md', null],
    ['fetch.sh', 'shell'], ['.go', 'c'], ['dir.go/file', 'c'], ['café.go', 'go'],
    ['Main.java', 'java'], ['a/B.cs', 'csharp'], ['a.kt', 'kotlin'], ['build.gradle.kts', 'kotlin'],
    ['lib.rs', 'rust'], ['index.php', 'php'], ['App.swift', 'swift'], ['Main.scala', 'scala'],
    ['build.sc', 'scala'], ['main.dart', 'dart'], ['Cargo.toml', 'toml'], ['a/Cargo.lock', 'toml'],
  ];
  for (const [name, language] of cases) assert.equal(languageOf(name), language, name);
  assert.throws(() => languageOf(7), TypeError);
});

test('languageOf reads the "#!" line where the name has no suffix', () => {
  const cases = [
    ['script', '#!/usr/bin/env python3\n', 'python'],
    ['script', encoder.encode('#!/usr/bin/env python3\nx = 1'), 'python'],
    [null, '#!/usr/bin/node\n', 'javascript'],
    [undefined, encoder.encode('#!node'), 'javascript'],
    ['script', '#python\n/**/x', 'c'],
    ['script', '#!/bin/sh\npython', 'shell'],
    ['script', encoder.encode('#!/usr/bin/perl\npython'), null],
    ['a.go', '#!/usr/bin/env python3\n', 'go'],
    ['script', '', 'c'],
    ['script', null, 'c'],
    [null, undefined, 'c'],
    ['caf\u00e9', '#!/usr/bin/python3 -\u00e9\n', 'python'],
  ];
  for (const [name, text, language] of cases) assert.equal(languageOf(name, text), language, `${name}, ${text}`);
  assert.throws(() => languageOf('x', 7), TypeError);
});

test('each language has a title, for menus', () => {
  assert.deepEqual(Object.keys(cblank.titles), [...languages]);
  assert.equal(cblank.titles.c, 'C / C++');
  assert.equal(cblank.titles.typescript, 'TypeScript');
  assert.equal(cblank.titles.json5, 'JSON5');
});

test('both engines give the same bytes and strings, in every language', () => {
  for (const language of languages)
    for (const keep of ['code,strings', 'comments', 'code', 'strings']) {
      for (const text of texts_of(language)) {
        const compiled = blank(text, { keep, language });
        assert.deepEqual(blank(text, { keep, language, engine: 'interpreter' }), compiled, `${language}, ${keep}`);
        const string = decoder.decode(text);
        assert.equal(blank(string, { keep, language, engine: 'interpreter' }), blank(string, { keep, language }));
      }
      const blanker = new Blanker({ keep, language, engine: 'interpreter' });
      const long = texts_of(language).slice(10, 40).reduce((a, b) => new Uint8Array([...a, ...b]));
      const out = Buffer.concat([blanker.feed(long.subarray(0, 333)), blanker.feed(long.subarray(333)), blanker.finish()]);
      assert.deepEqual(new Uint8Array(out), blank(long, { keep, language }));
    }
  for (const [engine, error] of [['Compiled', RangeError], ['toString', RangeError], [1, TypeError]])
    assert.throws(() => blank('a', { engine }), error);
});
