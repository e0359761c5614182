// One JavaScript blanker over a corpus, in this one process: each file read
// into memory first, then blanked as its users would blank it, a file at a
// time, in rounds; prints the median time and the process's peak memory as
// JSON, and writes the last round's outputs, each ended by a NUL byte, to OUTPUT.
//     node javascript_bench.mjs TOOL FILE-LIST ROUNDS OUTPUT PACKAGE
// The peers are resolved from this script's folder, where npm installed them.
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';

const [tool, list, rounds_text, output, package_path] = process.argv.slice(2);
const require = createRequire(import.meta.url);
const files = readFileSync(list, 'utf8').split('\n').filter(Boolean);
const buffers = files.map((file) => readFileSync(file));
// Byte for character, so that places and lengths are the command line's.
const strings = buffers.map((bytes) => bytes.toString('latin1'));
// As its users read a file, for the strings beyond U+00FF: places in UTF-16 units.
const utf8_strings = buffers.map((bytes) => bytes.toString('utf8'));
const bytes = buffers.map((b) => new Uint8Array(b.buffer, b.byteOffset, b.length));

async function blanker() {
  if (tool.startsWith('cblank')) {
    const { blank } = await import(pathToFileURL(package_path).href);
    if (tool === 'cblank, bytes') return { inputs: bytes, run: (text) => blank(text) };
    if (tool === 'cblank, string from UTF-8') return { inputs: utf8_strings, run: (text) => blank(text) };
    if (tool === 'cblank, javascript')
      return { inputs: bytes, run: (text) => blank(text, { language: 'javascript' }) };
    return { inputs: strings, run: (text) => blank(text) };
  }
  if (tool === 'strip-comments') {
    const strip = require('strip-comments');
    return { inputs: strings, run: (text) => strip(text, { preserveNewlines: true }) };
  }
  if (tool === 'decomment') {
    const decomment = require('decomment');
    return { inputs: strings, run: (text) => decomment(text, { space: true }) };
  }
  if (tool === 'typescript scanner') {
    // TypeScript's own scanner, its comments made spaces, line ends kept.
    const ts = require(process.env.TYPESCRIPT || '/usr/share/nodejs/typescript');
    const scanner = ts.createScanner(ts.ScriptTarget.Latest, false);
    const comment = [ts.SyntaxKind.SingleLineCommentTrivia, ts.SyntaxKind.MultiLineCommentTrivia];
    return {
      inputs: strings,
      run: (text) => {
        scanner.setText(text);
        const parts = [];
        let at = 0;
        for (let token = scanner.scan(); token !== ts.SyntaxKind.EndOfFileToken; token = scanner.scan()) {
          if (!comment.includes(token)) continue;
          const start = scanner.getTokenPos(), end = scanner.getTextPos();
          parts.push(text.slice(at, start), text.slice(start, end).replace(/[^\n\r\t]/g, ' '));
          at = end;
        }
        parts.push(text.slice(at));
        return parts.join('');
      },
    };
  }
  if (tool === 'strip-json-comments') {
    const { default: strip } = await import('strip-json-comments');
    return { inputs: strings, run: (text) => strip(text, { whitespace: true }) };
  }
  throw new Error(`no tool ${tool}`);
}

const { inputs, run } = await blanker();
const before = process.memoryUsage().rss;
let outputs = [];
let failed = 0;
const times = [];
for (let round = 0; round < Number(rounds_text); ++round) {
  outputs = [];
  failed = 0;
  const start = performance.now();
  for (const text of inputs) {
    try {
      outputs.push(run(text));
    } catch {
      // A file the tool cannot read: its output stands empty.
      ++failed;
      outputs.push(typeof text === 'string' ? '' : new Uint8Array(0));
    }
  }
  times.push((performance.now() - start) / 1000);
}
times.sort((a, b) => a - b);
// Each file's output, and a NUL byte, which no file of the corpus holds.
const nul = Buffer.from([0]);
writeFileSync(output, Buffer.concat(outputs.flatMap((out) => [typeof out === 'string' ? Buffer.from(out, 'latin1') : out, nul])));
const size = buffers.reduce((sum, b) => sum + b.length, 0);
console.log(JSON.stringify({
  tool, files: files.length, bytes: size, seconds: times[Math.floor(times.length / 2)], failed,
  // maxRSS in KiB; the corpus, read before the runs, is in `before`.
  peak_kib: process.resourceUsage().maxRSS, before_kib: Math.round(before / 1024),
}));
