// blank() against the command line: the same bytes in every view, on the
// exactness suites' random inputs and on every header; a string's offsets
// in UTF-16 units; and every error.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import { join } from 'node:path';
import { cblank, command_line_files, command_line_views, header_files, package_folder, random_inputs, random_sizes, run_command_line, usable, views } from './command_line.mjs';

const { blank, Blanker } = cblank;
const encoder = new TextEncoder();
const decoder = new TextDecoder();

const hand_texts = [
  'a/*b*/c',
  'x//y\nz',
  '"/*"/*c*/',
  "'/*'//c",
  'a/',
  '/',
  '',
  "/'/*'*/",
  '//a\\\nb\nc',
  '"a\\"b" /**/ x',
  '/*\u00e9*/\u00e9',
  'a\r\n//b\r\n/*\tc*/',
].map((text) => encoder.encode(text));

test('bytes are the command line\'s in every view', () => {
  const texts = [...hand_texts, ...random_inputs().filter(usable)];
  assert.ok(texts.length > 1000, `${texts.length} texts`);
  for (const keep of views) {
    const expected = command_line_views(texts, keep);
    texts.forEach((text, i) => {
      assert.deepEqual(blank(text, { keep }), expected[i], `keep ${keep}, text ${JSON.stringify(decoder.decode(text))}`);
      assert.deepEqual(blank(text, { keep: keep.split(',') }), expected[i]);
    });
  }
});

test('every header is the command line\'s in every view', () => {
  const files = header_files();
  assert.ok(files.length > 1000, `${files.length} headers`);
  for (const keep of views) {
    const expected = command_line_files(files, keep);
    files.forEach((file, i) => {
      const out = blank(new Uint8Array(readFileSync(file)), { keep });
      assert.ok(Buffer.from(out).equals(Buffer.from(expected[i])), `keep ${keep}: ${file}`);
    });
  }
});

// What a string must give, from the command line's bytes: each character
// whose bytes it left alone is kept, and each other becomes as many spaces
// as it has UTF-16 units.
function expected_string(text, blanked) {
  const bytes = encoder.encode(text);
  if (bytes.length === text.length) return decoder.decode(blanked);
  let out = '';
  let at = 0;
  for (const character of text) {
    const point = character.codePointAt(0);
    // A lone surrogate is encoded as U+FFFD, of three bytes.
    const size = point < 0x80 ? 1 : point < 0x800 ? 2 : point < 0x10000 ? 3 : 4;
    let same = true;
    for (let k = 0; k < size; ++k) same &&= blanked[at + k] === bytes[at + k];
    out += same ? character : ' '.repeat(character.length);
    at += size;
  }
  return out;
}

// Random strings of the characters the rows react to, and of characters of
// two, three and four UTF-8 bytes, and lone surrogates; a quarter of them of
// characters below U+0100 alone, which Node's strings take a byte each, and
// a quarter of those and the first characters past them.
function random_strings(count) {
  const next = random_sizes(20261225);
  const palette = ['/', '*', '/', '*', "'", '"', '\\', '\n', '\r', '\t', 'a', 'x', ' ', ';',
    '\u00e9', '\u65e5', '\u672c', '\u{1f600}', '\u{10ffff}', '\u{10000}', '\ud800', '\udfff', '\u0080',
    '\u07ff', '\u0800', '\uffff'];
  // Half of them without the lone surrogates, which take a path of their own.
  const well_formed = palette.filter((c) => !/\p{Surrogate}/u.test(c));
  const latin1 = [...palette.filter((c) => c < '\u0100'), '\u00ff', '\u00fe', '\u00a0'];
  const strings = [];
  for (let n = 0; n < count; ++n) {
    const from = [palette, well_formed, latin1, [...latin1, '\u0100', '\u017f']][n % 4];
    let text = '';
    for (let length = next(200) - 1; length > 0; --length) text += from[next(from.length) - 1];
    strings.push(text);
  }
  return strings;
}

test('strings keep every offset in UTF-16 units, in every view', () => {
  const strings = random_strings(2000);
  for (const keep of views) {
    const expected = command_line_views(strings.map((s) => encoder.encode(s)), keep);
    strings.forEach((text, i) => {
      const out = blank(text, { keep });
      assert.equal(out, expected_string(text, expected[i]), `keep ${keep}, text ${JSON.stringify(text)}`);
    });
  }
});

test('a string beyond U+00FF, read 8,192 units at a time, holds a "/" across each block\'s end', () => {
  // A "/" held at each place about a block's end, before a comment, a
  // division, a character beyond ASCII and a NUL byte, in every view.
  const strings = [];
  for (const wide of ['\u65e5', '\u{1f600}', '\ud800'])
    for (const end of [1 << 13, 2 << 13])
      for (let at = end - 3; at < end + 3; ++at)
        for (const after of [`*${wide}*/x`, ' y', `${wide}z`])
          strings.push(wide + 'a'.repeat(at - wide.length) + '/' + after);
  for (const keep of views) {
    const expected = command_line_views(strings.map((s) => encoder.encode(s)), keep);
    strings.forEach((text, i) => assert.equal(blank(text, { keep }), expected_string(text, expected[i]), `keep ${keep}, ${i}`));
  }
  for (const at of [(1 << 13) - 1, 1 << 13, (1 << 13) + 1])
    assert.throws(() => blank('\u65e5'.repeat(at) + '\0/*'), (error) => error.offset === at);
});

test('comments of accented, CJK and astral characters blank to their length', () => {
  const cases = [
    ['int a; /* \u00e9t\u00e9 */', 'int a;          '],
    ['x /* \u65e5\u672c */ y', 'x          y'],
    ['s = 1; // \u{1f600} smile\nt', 's = 1;            \nt'],
    ['"\u{1f600}" /* \u{1f600} */ \u{1f600}', '"\u{1f600}"          \u{1f600}'],
    ['\ud800 /* \ud800 */ \udc00x', '\ud800         \udc00x'],
    ['a /* \u00e9\n\u65e5 */ b\n\u{1f600} c', 'a     \n     b\n\u{1f600} c'],
  ];
  for (const [text, expected] of cases) {
    const out = blank(text);
    assert.equal(out, expected, JSON.stringify(text));
    assert.equal(out.length, text.length);
    assert.deepEqual(out.split('\n').map((line) => line.length), text.split('\n').map((line) => line.length));
  }
});

test('the headers as strings are the command line\'s', () => {
  const files = header_files();
  const texts = files.map((file) => decoder.decode(readFileSync(file)));
  const expected = command_line_views(texts.map((t) => encoder.encode(t)), 'code,strings');
  texts.forEach((text, i) => {
    const out = blank(text);
    if (out !== expected_string(text, expected[i])) assert.fail(files[i]);
  });
});

test('a text larger than the instance\'s memory grows it', () => {
  const next = random_sizes(7);
  const piece = random_inputs().filter(usable).slice(0, 200);
  const parts = [];
  for (let size = 0; size < 80 << 20; ) {
    const part = piece[next(piece.length) - 1];
    parts.push(part);
    size += part.length;
  }
  const text = new Uint8Array(Buffer.concat(parts));
  for (const keep of ['code,strings', 'comments']) {
    const expected = run_command_line([`--keep=${keep}`], text);
    assert.ok(Buffer.from(blank(text, { keep })).equals(Buffer.from(expected)), `keep ${keep}`);
  }
  const string = 'x = 1; /* \u{1f600} */\n'.repeat(4 << 20);
  assert.equal(blank(string), `x = 1; ${' '.repeat(8)}\n`.repeat(4 << 20));
});

test('a text too large for the instance is a RangeError, not a text cut short', () => {
  // No bytes are read: only the length is looked at before the room is made.
  const huge = new Proxy(new Uint8Array(4), { get: (target, key) => (key === 'length' ? 2 ** 31 : target[key]) });
  assert.throws(() => blank(huge), RangeError);
  assert.equal(blank('x /* y */'), 'x        ');
});

test('a bad keep or text is a TypeError or a RangeError', () => {
  const cases = [
    [{ keep: 'prose' }, RangeError],
    [{ keep: 'code,' }, RangeError],
    [{ keep: '' }, RangeError],
    [{ keep: [] }, RangeError],
    [{ keep: ['code', 'prose'] }, RangeError],
    [{ keep: 5 }, TypeError],
    [{ keep: [1] }, TypeError],
    ['code', TypeError],
    // An option of another name is no default view, and names of Object's own are no kinds.
    [{ kep: 'comments' }, TypeError, /unknown option 'kep'/],
    [{ keep: 'comments', Language: 'go' }, TypeError, /unknown option 'Language'/],
    [{ keep: 'toString' }, RangeError],
    [{ keep: 'constructor' }, RangeError],
    [{ keep: ['__proto__'] }, RangeError],
    [{ language: 'toString' }, RangeError],
    [{ language: 'constructor' }, RangeError],
  ];
  for (const [options, error, message] of cases) {
    assert.throws(() => blank('a', options), error, JSON.stringify(options));
    assert.throws(() => new Blanker(options), error, JSON.stringify(options));
    if (message) assert.throws(() => blank('a', options), message);
  }
  for (const text of [5, null, undefined, [1, 2], new Uint16Array(2), {}]) assert.throws(() => blank(text), TypeError);
  assert.equal(blank('a /* b */', { keep: ['comments', 'comments'] }), '  /* b */');
  assert.equal(blank('a /* b */', {}), 'a        ');
});

test('a NUL byte is an Error that names its offset', () => {
  const cases = [
    [encoder.encode('ab\0cd'), 2],
    [new Uint8Array([0]), 0],
    [encoder.encode('/* \u00e9 */\0'), 8],
    ['ab\0cd', 2],
    ['\u00e9\u{1f600}\0', 3],
    ['\ud800\0', 1],
    ['\u00e9\u00ff/*\0', 4],
    [encoder.encode('a/\0'), 2],
  ];
  for (const [text, offset] of cases) {
    assert.throws(() => blank(text), (error) => {
      assert.ok(error instanceof Error);
      assert.equal(error.offset, offset);
      assert.match(error.message, new RegExp(`a NUL byte at offset ${offset}; the rest was not read`));
      return true;
    }, JSON.stringify(text));
  }
});

test('bytes that begin with a UTF-16 mark are an Error at offset 0', () => {
  for (const mark of [[0xff, 0xfe], [0xfe, 0xff]]) {
    assert.throws(() => blank(new Uint8Array([...mark, 0x2f, 0])), (error) => error.offset === 0 && /UTF-16 text/.test(error.message));
    assert.throws(() => blank(new Uint8Array(mark)), /UTF-16 text/); // the mark alone
  }
  // A first byte of FF or FE that begins no mark is blanked as any other,
  // and a string's byte-order mark is a character.
  assert.deepEqual(blank(new Uint8Array([0xff, 0x2f, 0x2a, 0x2a, 0x2f])), new Uint8Array([0xff, 32, 32, 32, 32]));
  assert.equal(blank('\ufeffa /* b */'), '\ufeffa        ');
  assert.equal(blank('\u00ff\u00fe/* b */'), '\u00ff\u00fe       ');
});

test('the SIMD scan runs where the engine has it', () => {
  // Every Node from 16.4 has WebAssembly's SIMD.
  assert.equal(cblank.scan, 'simd128');
});

test('in each module, every compiled form is the interpreter\'s on every state and byte', async () => {
  for (const file of ['cblank.wasm', 'cblank-simd128.wasm']) {
    const { instance } = await WebAssembly.instantiate(readFileSync(join(package_folder, file)), {});
    assert.equal(instance.exports.cblank_wasm_compiled_differences(), 0, file);
  }
});
