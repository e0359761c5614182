// The package as an ES module, for browsers and Node alike: the module is
// read from beside this file, by fetch or, for a file URL, from the file
// system.
import { make_blanking, wasm_file } from './blanking.js';

const wasm_url = new URL(`./${wasm_file()}`, import.meta.url);

async function wasm_bytes() {
  // Node's fetch takes no file URL; its file system does.
  if (wasm_url.protocol === 'file:') {
    const { readFile } = await import('node:fs/promises');
    return readFile(wasm_url);
  }
  const response = await fetch(wasm_url);
  if (!response.ok) throw new Error(`cblank: ${wasm_url}: ${response.status} ${response.statusText}`);
  return response.arrayBuffer();
}

const { instance } = await WebAssembly.instantiate(await wasm_bytes(), {});

const cblank = make_blanking(instance.exports);
export const { blank, Blanker, blankingStream, languageOf, languages, scan, titles } = cblank;
export default cblank;
