// Where the time of blank() on strings beyond U+00FF goes, against blank()
// on the same files' bytes: the files of a folder that, read as UTF-8, hold
// a character beyond U+00FF; each measure the best of 31 rounds, in ms.
//   node bench/javascript_utf16_parts.mjs PACKAGE FOLDER [LANGUAGE]
// PACKAGE is the package's index.mjs (in build/wasm/javascript/package);
// `bench/run --javascript` makes bench/work/jsonc.
import { readFileSync, readdirSync } from 'node:fs';
import { resolve } from 'node:path';

const [package_file, folder, language = 'javascript'] = process.argv.slice(2);
if (folder === undefined) {
  console.error('usage: node bench/javascript_utf16_parts.mjs PACKAGE FOLDER [LANGUAGE]');
  process.exit(2);
}
const { blank } = await import(resolve(package_file));
const texts = readdirSync(folder)
  .map((name) => readFileSync(`${folder}/${name}`, 'utf8'))
  .filter((text) => /[^\0-\xff]/.test(text));
const bytes = texts.map((text) => Buffer.from(text, 'utf8'));
const memory = new WebAssembly.Memory({ initial: 1, maximum: 65536 });
const largest = Math.max(...texts.map((text) => text.length));
memory.grow(Math.ceil((2 * largest) / 65536));

function best(run) {
  let least = Infinity;
  for (let round = 0; round < 31; ++round) {
    const start = performance.now();
    run();
    least = Math.min(least, performance.now() - start);
  }
  return least;
}

const options = { language };
const strings = best(() => texts.forEach((text) => blank(text, options)));
const as_bytes = best(() => bytes.forEach((b) => blank(b, options)));
const write = best(() =>
  texts.forEach((text) => Buffer.from(memory.buffer).write(text, 0, 2 * text.length, 'utf16le')),
);
const read = best(() =>
  texts.forEach((text) => Buffer.from(memory.buffer, 0, 2 * text.length).toString('utf16le')),
);
const units = texts.reduce((sum, text) => sum + text.length, 0);
console.log(`${texts.length} files, ${units} UTF-16 units, ${bytes.reduce((sum, b) => sum + b.length, 0)} bytes`);
console.log(`blank, strings: ${strings.toFixed(1)}`);
console.log(`blank, bytes: ${as_bytes.toFixed(1)}`);
console.log(`their units written by Buffer: ${write.toFixed(1)}`);
console.log(`as many units read by toString('utf16le'): ${read.toFixed(1)}`);
