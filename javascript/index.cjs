// The package for require() in Node: the module compiled at once, as Node
// allows for any size, so that require() gives the interface whole.
'use strict';
const { readFileSync } = require('node:fs');
const { join } = require('node:path');
const { make_blanking, wasm_file } = require('./blanking.cjs');

const module_bytes = readFileSync(join(__dirname, wasm_file()));
const instance = new WebAssembly.Instance(new WebAssembly.Module(module_bytes), {});

module.exports = make_blanking(instance.exports);
// require('cblank').default, as a module compiled from `import cblank from 'cblank'` asks.
Object.defineProperty(module.exports, 'default', { value: module.exports });
