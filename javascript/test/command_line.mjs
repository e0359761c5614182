// What the package's tests compare with: cblank99, the command line, on the
// same bytes; and the package under test, as the build made it.
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

// The package's folder, as the build made it; cblank is what Node's import
// of it gives.
export const package_folder = process.env.CBLANK_PACKAGE;
if (!package_folder) throw new Error('no package to test: set CBLANK_PACKAGE to its folder');
export const cblank = await import(pathToFileURL(join(package_folder, 'index.mjs')).href);

export const views = [
  'code,strings',
  'comments',
  'code',
  'strings',
  'comments,strings',
  'code,comments',
  'code,comments,strings',
];

function command_line() {
  const program = process.env.CBLANK99;
  if (!program) throw new Error('no cblank99 to compare with: set CBLANK99');
  return program;
}

export function run_command_line(args, input = new Uint8Array(0)) {
  return new Uint8Array(execFileSync(command_line(), args, { input, maxBuffer: 1 << 30 }));
}

// What the command line writes, whatever its status: for a text it refuses.
export function run_command_line_status(args, input) {
  return new Uint8Array(spawnSync(command_line(), args, { input, maxBuffer: 1 << 30 }).stdout);
}

// Each text blanked by the command line in `keep`'s view, all in one run,
// each text a file of its own and so blanked from the start. The texts hold
// no NUL byte and begin with no UTF-16 mark, so that each gives its length.
export function command_line_views(texts, keep) {
  const folder = mkdtempSync(join(tmpdir(), 'cblank-js-'));
  try {
    const names = texts.map((text, i) => {
      const name = join(folder, `${i}.c`);
      writeFileSync(name, text);
      return name;
    });
    return split(run_command_line([`--keep=${keep}`, ...names]), texts);
  } finally {
    rmSync(folder, { recursive: true });
  }
}

// Files blanked as C, as blank() reads them by default, whatever their names.
export function command_line_files(files, keep) {
  return split(run_command_line(['--language=c', `--keep=${keep}`, ...files]),
    files.map((f) => ({ length: statSync(f).size })));
}

function split(output, texts) {
  const outputs = [];
  let at = 0;
  for (const text of texts) {
    outputs.push(output.subarray(at, at + text.length));
    at += text.length;
  }
  if (at !== output.length) throw new Error(`the command line wrote ${output.length} bytes, not ${at}`);
  return outputs;
}

// The exactness suites' random inputs, as the build wrote them.
export function random_inputs() {
  const file = process.env.CBLANK_RANDOM_INPUTS;
  if (!file) throw new Error('no random inputs: set CBLANK_RANDOM_INPUTS');
  const bytes = readFileSync(file);
  const inputs = [];
  for (let at = 0; at < bytes.length; ) {
    const size = bytes.readUInt32LE(at);
    inputs.push(new Uint8Array(bytes.buffer, bytes.byteOffset + at + 4, size));
    at += 4 + size;
  }
  return inputs;
}

export function usable(bytes) {
  return !bytes.includes(0) && !(bytes.length >= 2 && ((bytes[0] === 0xff && bytes[1] === 0xfe) || (bytes[0] === 0xfe && bytes[1] === 0xff)));
}

// Every file below /usr/include that the command line reads whole.
export function header_files() {
  const files = [];
  const walk = (folder) => {
    for (const entry of readdirSync(folder, { withFileTypes: true }).sort((a, b) => (a.name < b.name ? -1 : 1))) {
      const path = join(folder, entry.name);
      if (entry.isDirectory()) walk(path);
      else if (entry.isFile()) files.push(path);
    }
  };
  walk('/usr/include');
  return files.filter((file) => usable(readFileSync(file)));
}

// The same seeded sizes in every run.
export function random_sizes(seed) {
  let state = seed >>> 0;
  return (limit) => {
    state = (Math.imul(state, 1103515245) + 12345) >>> 0;
    return 1 + (state % limit);
  };
}
