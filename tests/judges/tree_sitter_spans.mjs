// Prints, for each file named on the command line, the spans of the
// comments that a tree-sitter grammar finds in it: a line of JSON a file,
// with offsets in UTF-16 code units, and whether the grammar found an error.
//
//     node tree_sitter_spans.mjs WEB_TREE_SITTER_DIR GRAMMAR.wasm FILE...
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const [runtime, grammar, ...files] = process.argv.slice(2);
const { Parser, Language } = await import(pathToFileURL(join(runtime, 'web-tree-sitter.js')).href);
await Parser.init();
const parser = new Parser();
parser.setLanguage(await Language.load(grammar));
for (const file of files) {
  const text = new TextDecoder('utf-8', { ignoreBOM: true }).decode(readFileSync(file));
  const tree = parser.parse(text);
  const comments = [];
  const walk = (cursor) => {
    do {
      const node = cursor.currentNode;
      if (node.type.includes('comment')) comments.push([node.startIndex, node.endIndex]);
      else if (cursor.gotoFirstChild()) {
        walk(cursor);
        cursor.gotoParent();
      }
    } while (cursor.gotoNextSibling());
  };
  walk(tree.walk());
  console.log(JSON.stringify({ file, comments, errors: tree.rootNode.hasError ? 1 : 0 }));
  tree.delete();
}
