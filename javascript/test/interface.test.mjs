// The package as programs reach it: a default export for import and
// require alike; a Blanker's memory freed once, by free() or by the
// finalizer, never both; and, as in a browser, strings without Node's Buffer.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { cblank, package_folder } from './command_line.mjs';

const names = ['blank', 'Blanker', 'blankingStream', 'languageOf', 'languages', 'scan', 'titles'];

test('the default export is the interface, for import and require', async () => {
  const imported = await import(pathToFileURL(join(package_folder, 'index.mjs')).href);
  const required = createRequire(import.meta.url)(join(package_folder, 'index.cjs'));
  for (const api of [imported.default, required, required.default]) {
    for (const name of names) assert.equal(api[name], imported[name], name);
    assert.equal(api.blank('a /* b */'), 'a        ');
  }
  // The browsers' module gives it too, as its own instance.
  const browser = await import(pathToFileURL(join(package_folder, 'index.js')).href);
  assert.deepEqual(Object.keys(browser.default).sort(), [...names].sort());
  assert.equal(browser.default.blank('a /* b */'), 'a        ');
});

test('a freed Blanker is never freed again by the finalizer', () => {
  // Freed, then collected: were its finalizer left, it would free the
  // memory the next Blanker was given, and that one's text would be lost.
  const script = `
    const cblank = require(${JSON.stringify(join(package_folder, 'index.cjs'))});
    const turn = () => new Promise((resolve) => setTimeout(resolve, 0));
    (async () => {
      const bytes = (text) => new TextEncoder().encode(text);
      const live = [];
      for (let round = 0; round < 20; ++round) {
        (() => { const b = new cblank.Blanker(); b.feed(bytes('x')); b.free(); })();
        // The next is given the memory just freed; then the freed one is collected.
        const b = new cblank.Blanker();
        b.feed(bytes('a /* open'));
        live.push(b);
        for (let i = 0; i < 3; ++i) { global.gc(); await turn(); }
        // Others made now would be given memory freed twice.
        const others = Array.from({ length: 4 }, () => new cblank.Blanker({ keep: 'comments' }));
        for (const o of others) o.feed(bytes('"s" x'));
        const out = new TextDecoder().decode(new Uint8Array([...b.feed(bytes(' */ b')), ...b.finish()]));
        if (out !== '    b') throw new Error('round ' + round + ': ' + JSON.stringify(out));
        for (const o of others) o.free();
      }
      for (const b of live) b.free();
    })().catch((error) => { console.error(error.message); process.exit(1); });`;
  const run = spawnSync(process.execPath, ['--expose-gc', '-e', script], { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
});

test('without Buffer, as in a browser, strings and their NUL offsets are in UTF-16 units', async () => {
  const { make_blanking, wasm_file } = await import(pathToFileURL(join(package_folder, 'blanking.js')).href);
  const module_bytes = readFileSync(join(package_folder, wasm_file()));
  const saved = Object.getOwnPropertyDescriptor(globalThis, 'Buffer');
  let browser;
  delete globalThis.Buffer;
  try {
    assert.equal(typeof globalThis.Buffer, 'undefined');
    const { instance } = await WebAssembly.instantiate(module_bytes, {});
    browser = make_blanking(instance.exports);
  } finally {
    Object.defineProperty(globalThis, 'Buffer', saved);
  }
  for (const [text, offset] of [['\u00e9\0', 1], ['a\u{1f600}\0', 3], ['\u65e5/*\u00e9*/\0x', 6], ['\ud800\0', 1]])
    assert.throws(() => browser.blank(text), (error) => error.offset === offset, JSON.stringify(text));
  for (const text of ['\u00e9 /* \u00e9 */ x', '\u{1f600}/*\u{1f600}*/"\u65e5"', 'a\ud800/*\udc00*/', 'plain /* c */'])
    for (const keep of ['code,strings', 'comments', 'strings'])
      assert.equal(browser.blank(text, { keep }), cblank.blank(text, { keep }), `${JSON.stringify(text)}, ${keep}`);
});
