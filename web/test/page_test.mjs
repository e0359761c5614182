// The page in a real browser: headless Chromium, driven over its DevTools
// pipe, loads the page from python3 -m http.server, pastes a text, chooses
// each view, and reads back what the page shows, which must be the command
// line's; it marks what was blanked, copies and downloads it, refuses what
// cblank99 refuses, and keeps its panes side by side on long lines and long
// files, scrolling together. It takes a screenshot of the sample, and of
// each long file beside it (SCREENSHOT_long_line.png, _long_file.png).
//   node page_test.mjs WEB-FOLDER CBLANK99 CHROMIUM SCREENSHOT.png
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const [web, cblank99, chromium, screenshot] = process.argv.slice(2);
if (!chromium || chromium.endsWith('-NOTFOUND')) {
  console.log('no chromium: install Debian\'s chromium');
  process.exit(1);
}

// A text area holds its lines ended by line feeds alone, as a paste gives them.
const text = (readFileSync(new URL('../../examples/sample.c', import.meta.url), 'utf8') +
  'const char *url = "http://example.com"; // a URL in a string\n').replace(/\r\n?/g, '\n');

// The static server, on a port the system picks.
const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', web], {
  stdio: ['ignore', 'pipe', 'ignore'], // its log of requests on standard error
});
const port = await new Promise((resolve, reject) => {
  let seen = '';
  server.stdout.on('data', (data) => {
    seen += data;
    const found = /port (\d+)/.exec(seen);
    if (found) resolve(Number(found[1]));
  });
  server.on('exit', () => reject(new Error(`the server stopped: ${seen}`)));
});

const profile = mkdtempSync(join(tmpdir(), 'cblank-chromium-'));
const flags = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`, '--remote-debugging-pipe',
  '--window-size=1280,800'];
// Chromium will not start as root with its sandbox.
if (process.getuid?.() === 0) flags.push('--no-sandbox');
// In a process group of its own, so that its helpers end with it.
const browser = spawn(chromium, [...flags, 'about:blank'], {
  stdio: ['ignore', 'ignore', 'ignore', 'pipe', 'pipe'], detached: true,
});
const browser_exited = new Promise((resolve) => browser.once('exit', resolve));

// The DevTools protocol: JSON messages, each ended by a NUL byte, written
// to the browser's fd 3 and read from its fd 4.
let next_id = 0;
const waiting = new Map();
let buffered = '';
browser.stdio[4].on('data', (data) => {
  buffered += data.toString();
  for (let end; (end = buffered.indexOf('\0')) >= 0; ) {
    const message = JSON.parse(buffered.slice(0, end));
    buffered = buffered.slice(end + 1);
    const pending = waiting.get(message.id);
    if (!pending) continue;
    waiting.delete(message.id);
    if (message.error) pending.reject(new Error(JSON.stringify(message.error)));
    else pending.resolve(message.result);
  }
});
function send(method, params = {}, sessionId = undefined) {
  const id = ++next_id;
  browser.stdio[3].write(JSON.stringify({ id, method, params, sessionId }) + '\0');
  return new Promise((resolve, reject) => waiting.set(id, { resolve, reject }));
}

let session;

// The page at a window's size: all of it in view, with no scroll bar of its
// own, the footer shown, the panes filling what is left (side by side where
// the window is wide, one above the other where it is narrow); and its
// screenshot.
async function layout_at(width, height, file) {
  await send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: 1, mobile: false }, session);
  await until(`innerWidth === ${width} && innerHeight === ${height}`);
  const l = await evaluate(`(() => {
    const r = (e) => e.getBoundingClientRect();
    const d = document.documentElement;
    const [a, b] = [...document.querySelectorAll('.scroller')].map(r);
    return { page_width: d.scrollWidth, page_height: d.scrollHeight, footer: r(document.querySelector('footer')).bottom,
      copy: r(document.getElementById('copy')).top, download: r(document.getElementById('download')).top,
      heading: r(document.querySelector('h1')).right, a: [a.left, a.right, a.top, a.bottom], b: [b.left, b.right, b.top, b.bottom] };
  })()`);
  const at = `${width}x${height}: ${JSON.stringify(l)}`;
  assert.ok(l.page_width <= width && l.page_height <= height, `the page scrolls at ${at}`);
  assert.ok(l.footer <= height, `the footer is out of view at ${at}`);
  assert.ok(l.heading <= width, `the heading is cut at ${at}`);
  for (const pane of [l.a, l.b]) {
    assert.ok(pane[1] <= width && pane[3] <= height, `a pane runs past the window at ${at}`);
    assert.ok(pane[1] - pane[0] > Math.min(300, width / 3) && pane[3] - pane[2] > 100, `a pane is a sliver at ${at}`);
  }
  if (width >= 1000) {
    assert.ok(l.a[1] < l.b[0] && l.a[2] === l.b[2], `the panes are not side by side at ${at}`);
    assert.equal(l.copy, l.download, `the buttons wrap at ${at}`);
  } else {
    assert.ok(l.a[3] <= l.b[2], `the panes are not one above the other at ${at}`);
  }
  const { data } = await send('Page.captureScreenshot', { format: 'png' }, session);
  writeFileSync(file, Buffer.from(data, 'base64'));
}
async function evaluate(expression) {
  const { result, exceptionDetails } = await send('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true }, session);
  if (exceptionDetails) throw new Error(`${expression}: ${JSON.stringify(exceptionDetails)}`);
  return result.value;
}
async function until(expression) {
  for (let tries = 0; tries < 200; ++tries) {
    if (await evaluate(expression)) return;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error(`the page never showed ${expression}`);
}

const timer = setTimeout(() => {
  console.log('the browser took too long');
  process.exit(1);
}, 120000);
try {
  const { targetId } = await send('Target.createTarget', { url: `http://127.0.0.1:${port}/index.html` });
  ({ sessionId: session } = await send('Target.attachToTarget', { targetId, flatten: true }));
  await send('Page.enable', {}, session);
  await send('Emulation.setDeviceMetricsOverride', { width: 1280, height: 800, deviceScaleFactor: 1, mobile: false }, session);
  await until("document.body && document.body.dataset.ready === 'true'");
  assert.equal(await evaluate("document.getElementById('scan').textContent"), 'simd128');
  assert.equal(await evaluate("document.getElementById('unserved').hidden"), true);
  assert.equal(await evaluate("document.getElementById('engine').hidden"), false);
  // A first visitor sees a sample, blanked; the menu names the languages as people write them.
  const sample = await evaluate("document.getElementById('input').value");
  assert.match(sample, /"\/\* not a comment \*\/"/);
  assert.equal(await evaluate("document.getElementById('output').textContent"),
    execFileSync(cblank99, [], { input: sample }).toString());
  assert.deepEqual(await evaluate("[...document.getElementById('language').options].map((o) => o.text)"),
    ['C / C++', 'Go', 'CSS', 'JSON5', 'Protocol Buffers', 'Python', 'JavaScript', 'TypeScript', 'Java',
      'C#', 'Kotlin', 'Rust', 'PHP', 'Swift', 'Scala', 'Dart', 'Shell', 'TOML', 'Lua', 'XML', 'HTML', 'SQL', 'CMake', 'Make',
      'Dockerfile', 'YAML']);
  await layout_at(1280, 800, screenshot.replace(/\.png$/, '_1280.png'));

  // Pasted, as a user pastes: into the focused text area.
  await evaluate(`(() => { const i = document.getElementById('input'); i.value = '';
    i.dispatchEvent(new Event('input')); i.focus(); })()`);
  await send('Input.insertText', { text }, session);
  const views = await evaluate("[...document.getElementById('view').options].map((o) => o.value)");
  assert.equal(views.length, 7);
  for (const keep of views) {
    await evaluate(`(() => { const v = document.getElementById('view'); v.value = '${keep}';
      v.dispatchEvent(new Event('change')); })()`);
    const shown = await evaluate("document.getElementById('output').textContent");
    const expected = execFileSync(cblank99, [`--keep=${keep}`], { input: text }).toString();
    assert.equal(shown, expected, `view ${keep}`);
    const lines = await evaluate("document.getElementById('output-lines').textContent.split('\\n').length");
    assert.equal(lines, text.split('\n').length, `line numbers of view ${keep}`);
  }
  // A comment of non-ASCII characters keeps its length on the page too.
  await evaluate(`(() => { const i = document.getElementById('input'); i.value = 'x /* \u00e9 \u{1f600} */ y';
    i.dispatchEvent(new Event('input')); const v = document.getElementById('view'); v.value = 'code,strings';
    v.dispatchEvent(new Event('change')); })()`);
  assert.equal(await evaluate("document.getElementById('output').textContent"), 'x            y');
  // A NUL byte is named, not blanked.
  await evaluate(`(() => { const i = document.getElementById('input'); i.value = 'a\\0b';
    i.dispatchEvent(new Event('input')); })()`);
  assert.match(await evaluate("document.getElementById('status').textContent"), /a NUL byte at offset 1/);

  // A pasted script is read in the language of its "#!" line, until the
  // user chooses one.
  const script = '#!/usr/bin/env python3\ns += x // 2  # half\n';
  await evaluate(`(() => { const i = document.getElementById('input'); i.value = '';
    i.dispatchEvent(new Event('input')); i.focus(); })()`);
  await send('Input.insertText', { text: script }, session);
  assert.equal(await evaluate("document.getElementById('language').value"), 'python');
  assert.equal(await evaluate("document.getElementById('output').textContent"),
    execFileSync(cblank99, ['--language=python'], { input: script }).toString());

  // A file opened takes the language of its name; the file input names it
  // no more once a text is typed.
  await evaluate(`(() => { const d = new DataTransfer(); d.items.add(new File(['x = 1 # c\\n'], 'opened.py'));
    const f = document.getElementById('file'); f.files = d.files; f.dispatchEvent(new Event('change')); })()`);
  await until("document.getElementById('input-title').textContent === 'Input: opened.py'");
  assert.equal(await evaluate("document.getElementById('file').files.length"), 1);
  await evaluate(`(() => { const i = document.getElementById('input'); i.value = 'int a;';
    i.dispatchEvent(new Event('input')); })()`);
  assert.equal(await evaluate("document.getElementById('file').value"), '');
  assert.equal(await evaluate("document.getElementById('input-title').textContent"), 'Input');

  // A file dropped on the page takes the language of its name, which the
  // language menu then shows.
  const go = 's := `/* raw */` // c\n';
  await evaluate(`(() => { const d = new DataTransfer(); d.items.add(new File([${JSON.stringify(go)}], 'x.go'));
    document.dispatchEvent(new DragEvent('drop', { dataTransfer: d, bubbles: true })); })()`);
  await until("document.getElementById('language').value === 'go'");
  await until(`document.getElementById('output').textContent === ${JSON.stringify(
    execFileSync(cblank99, ['--language=go'], { input: go }).toString())}`);
  // Chosen from the menu, a language reads the text as cblank99 --language does.
  const languages = await evaluate("[...document.getElementById('language').options].map((o) => o.value)");
  assert.deepEqual(languages,
    ['c', 'go', 'css', 'json5', 'protobuf', 'python', 'javascript', 'typescript', 'java', 'csharp',
      'kotlin', 'rust', 'php', 'swift', 'scala', 'dart', 'shell', 'toml', 'lua', 'xml', 'html', 'sql', 'cmake', 'make',
      'dockerfile', 'yaml']);
  for (const name of languages) {
    await evaluate(`(() => { const l = document.getElementById('language'); l.value = '${name}';
      l.dispatchEvent(new Event('change')); })()`);
    assert.equal(await evaluate("document.getElementById('output').textContent"),
      execFileSync(cblank99, [`--language=${name}`], { input: go }).toString(), `language ${name}`);
  }
  await evaluate(`(() => { const l = document.getElementById('language'); l.value = 'c';
    l.dispatchEvent(new Event('change')); })()`);

  // The sample again, in the default view.
  await evaluate(`(() => { const i = document.getElementById('input'); i.value = ${JSON.stringify(text)};
    i.dispatchEvent(new Event('input')); })()`);

  // What was blanked is marked, and only that: the marked text is spaces.
  const marks = await evaluate(`[...document.querySelectorAll('#output mark')].map((m) => m.textContent)`);
  assert.ok(marks.length > 5, 'the blanked comments are marked');
  assert.ok(marks.every((m) => /^[ \t]+$/.test(m)), 'only blanked text is marked');
  await evaluate(`(() => { const m = document.getElementById('mark'); m.checked = false;
    m.dispatchEvent(new Event('change')); })()`);
  assert.equal(await evaluate(`document.querySelectorAll('#output mark').length`), 0);
  assert.equal(await evaluate("document.getElementById('output').textContent"),
    execFileSync(cblank99, [], { input: text }).toString());
  await evaluate(`(() => { const m = document.getElementById('mark'); m.checked = true;
    m.dispatchEvent(new Event('change')); })()`);

  // Copy gives the output's text; Download its bytes, named after the file.
  await evaluate(`(() => {
    window.copied = null; window.downloads = [];
    Object.defineProperty(navigator, 'clipboard', { value: { writeText: async (t) => { window.copied = t; } } });
    HTMLAnchorElement.prototype.click = function () { window.downloads.push({ name: this.download, href: this.href }); };
  })()`);
  await evaluate("document.getElementById('copy').click()");
  await until("window.copied !== null");
  assert.equal(await evaluate('window.copied'), execFileSync(cblank99, [], { input: text }).toString());
  const dropped = Buffer.from('int a; /* \u00e9 */\r\nchar *s = "//";\r\n');
  await evaluate(`(() => { const d = new DataTransfer();
    d.items.add(new File([new Uint8Array(${JSON.stringify([...dropped])})], 'main.c'));
    document.dispatchEvent(new DragEvent('drop', { dataTransfer: d, bubbles: true })); })()`);
  await until("document.getElementById('input-title').textContent === 'Input: main.c'");
  await evaluate("document.getElementById('download').click()");
  const download = await evaluate(`(async () => { const d = window.downloads[0];
    return { name: d.name, bytes: [...new Uint8Array(await (await fetch(d.href)).arrayBuffer())] }; })()`);
  assert.equal(download.name, 'main.blanked.c');
  assert.deepEqual(Buffer.from(download.bytes), execFileSync(cblank99, [], { input: dropped }));

  // A file the command line refuses is named with cblank99's words, and
  // neither pane goes on showing the file before it.
  for (const [name, bytes, words] of [['wide.c', [0xff, 0xfe, 0x2f, 0, 0x2a, 0], 'UTF-16 text, which is not read'],
    ['nul.c', [0x61, 0x20, 0, 0x62], 'a NUL byte at offset 2']]) {
    await evaluate(`(() => { const d = new DataTransfer();
      d.items.add(new File([new Uint8Array(${JSON.stringify(bytes)})], '${name}'));
      document.dispatchEvent(new DragEvent('drop', { dataTransfer: d, bubbles: true })); })()`);
    await until(`document.getElementById('status').textContent.startsWith('${name}: ${words}')`);
    assert.equal(await evaluate("document.getElementById('input').value + document.getElementById('output').textContent"), '');
  }
  // A file of a kind that cblank99 refuses is shown, and blanked only once a
  // language is chosen to read it as.
  const notes = '# Notes /* a */ x\n';
  await evaluate(`(() => { const d = new DataTransfer(); d.items.add(new File([${JSON.stringify(notes)}], 'notes.md'));
    document.dispatchEvent(new DragEvent('drop', { dataTransfer: d, bubbles: true })); })()`);
  await until("document.getElementById('status').textContent.startsWith('notes.md: no language cblank reads')");
  assert.equal(await evaluate("document.getElementById('input').value"), notes);
  assert.equal(await evaluate("document.getElementById('output').textContent"), '');
  await evaluate(`(() => { const l = document.getElementById('language'); l.value = 'c';
    l.dispatchEvent(new Event('change')); })()`);
  await until(`document.getElementById('output').textContent === ${JSON.stringify(
    execFileSync(cblank99, ['--language=c'], { input: notes }).toString())}`);

  // Real files: a line of 5,000 characters, and 20,000 lines. The panes
  // stay within the window, side by side, and scroll together.
  const long_line = `{"a": [${Array.from({ length: 700 }, (_, i) => `${i} /*${i}*/`).join(',')}]}\n`.slice(0, 5000) + '\n';
  const long_file = Array.from({ length: 20000 }, (_, i) => `int v${i} = ${i}; /* line ${i + 1} */`).join('\n') + '\n';
  for (const [name, body, left, top] of [['long_line.json', long_line, 3000, 0], ['long_file.c', long_file, 0, 200000]]) {
    await evaluate(`(() => { const d = new DataTransfer(); d.items.add(new File([${JSON.stringify(body)}], '${name}'));
      document.dispatchEvent(new DragEvent('drop', { dataTransfer: d, bubbles: true })); })()`);
    await until(`document.getElementById('input-title').textContent === 'Input: ${name}'`);
    assert.equal(await evaluate("document.getElementById('output').textContent"),
      execFileSync(cblank99, [], { input: body }).toString(), name);
    const layout = await evaluate(`(() => {
      const [a, b] = [...document.querySelectorAll('.scroller')].map((p) => p.getBoundingClientRect());
      return { a: [a.left, a.right, a.top], b: [b.left, b.right, b.top], width: innerWidth,
        page: document.documentElement.scrollWidth }; })()`);
    assert.ok(layout.a[1] < layout.b[0] && layout.a[2] === layout.b[2], `${name}: side by side: ${JSON.stringify(layout)}`);
    assert.ok(layout.b[1] <= layout.width && layout.page <= layout.width, `${name}: within the window: ${JSON.stringify(layout)}`);
    assert.ok(layout.a[1] - layout.a[0] > layout.width / 3, `${name}: neither pane a sliver: ${JSON.stringify(layout)}`);
    await evaluate(`(() => { const p = document.getElementById('input-pane'); p.scrollLeft = ${left}; p.scrollTop = ${top}; })()`);
    await until(`(() => { const [a, b] = [...document.querySelectorAll('.scroller')];
      return (a.scrollLeft > 0 || a.scrollTop > 0) && a.scrollLeft === b.scrollLeft && a.scrollTop === b.scrollTop; })()`);
    // And back, from the output's pane.
    await evaluate(`(() => { const p = document.getElementById('output-pane'); p.scrollLeft = ${left >> 1}; p.scrollTop = ${top >> 1}; })()`);
    await until(`(() => { const [a, b] = [...document.querySelectorAll('.scroller')];
      return a.scrollLeft === ${left >> 1} && a.scrollTop === b.scrollTop && b.scrollTop === ${top >> 1}; })()`);
    const { data: shot } = await send('Page.captureScreenshot', { format: 'png' }, session);
    writeFileSync(screenshot.replace(/\.png$/, `_${name.replace(/\..*/, '')}.png`), Buffer.from(shot, 'base64'));
  }

  // The sample once more, for the page's own screenshot, and at 420 px wide.
  await evaluate(`(() => { const i = document.getElementById('input'); i.value = ${JSON.stringify(text)};
    i.dispatchEvent(new Event('input')); })()`);
  await layout_at(1280, 800, screenshot);
  await layout_at(420, 800, screenshot.replace(/\.png$/, '_420.png'));

  // Opened from the disk, the page cannot load its module, and says how to serve it.
  const { targetId: from_disk } = await send('Target.createTarget', { url: pathToFileURL(join(web, 'index.html')).href });
  ({ sessionId: session } = await send('Target.attachToTarget', { targetId: from_disk, flatten: true }));
  await until("document.readyState === 'complete'");
  await new Promise((resolve) => setTimeout(resolve, 500));
  assert.equal(await evaluate("document.body.dataset.ready === undefined && !document.getElementById('unserved').hidden"), true);
  assert.match(await evaluate("document.getElementById('unserved').textContent"), /python3 -m http\.server --bind 127\.0\.0\.1/);
  assert.equal(await evaluate("document.getElementById('engine').hidden"), true);
  console.log(`the page shows the command line's views; screenshots in ${screenshot} and beside it`);
} finally {
  clearTimeout(timer);
  try {
    await Promise.race([send('Browser.close'), new Promise((resolve) => setTimeout(resolve, 3000))]);
  } catch {}
  // The profile is removed once the browser and its helpers have gone: a
  // helper still writing there makes the removal fail (ENOTEMPTY).
  try {
    process.kill(-browser.pid, 'SIGTERM');
  } catch {}
  await Promise.race([browser_exited, new Promise((resolve) => setTimeout(resolve, 10000))]);
  try {
    process.kill(-browser.pid, 'SIGKILL');
  } catch {}
  server.kill();
  rmSync(profile, { recursive: true, force: true, maxRetries: 20, retryDelay: 200 });
}
