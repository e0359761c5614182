// Prints, for each file named on the command line, the spans of the
// comments that a tree-sitter grammar finds in it: a line of JSON a file,
// with offsets in UTF-16 code units, and whether the grammar found an error.
//
//     node tree_sitter_spans.mjs WEB_TREE_SITTER_DIR GRAMMAR.wasm FILE...
//
// The folder is web-tree-sitter's package of 0.25 or later, or of 0.20 for
// a grammar built by tree-sitter 0.20, whose .wasm the later ones refuse.
import { existsSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const [runtime, grammar, ...files] = process.argv.slice(2);
// The later packages export Parser and Language; 0.20's exports Parser,
// with Language on it, and has methods where the later ones have fields.
const later = existsSync(join(runtime, 'web-tree-sitter.js'));
const { Parser, Language } = later
  ? await import(pathToFileURL(join(runtime, 'web-tree-sitter.js')).href)
  : (() => {
      const old = createRequire(import.meta.url)(resolve(runtime, 'tree-sitter.js'));
      return { Parser: old, Language: null };
    })();
const field = (object, name) =>
  typeof object[name] === 'function' ? object[name]() : object[name];
await Parser.init();
const parser = new Parser();
parser.setLanguage(await (Language ?? Parser.Language).load(grammar));
for (const file of files) {
  const text = new TextDecoder('utf-8', { ignoreBOM: true }).decode(readFileSync(file));
  const tree = parser.parse(text);
  const comments = [];
  const walk = (cursor) => {
    do {
      const node = field(cursor, 'currentNode');
      if (node.type.includes('comment')) comments.push([node.startIndex, node.endIndex]);
      else if (cursor.gotoFirstChild()) {
        walk(cursor);
        cursor.gotoParent();
      }
    } while (cursor.gotoNextSibling());
  };
  walk(tree.walk());
  console.log(JSON.stringify({ file, comments, errors: field(tree.rootNode, 'hasError') ? 1 : 0 }));
  tree.delete();
}
