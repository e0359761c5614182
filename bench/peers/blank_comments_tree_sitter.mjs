// Blanks every comment that tree-sitter's C or C++ grammar finds, as
// cblank99 blanks them: each byte a space, but for control bytes. A parser
// is what a careful user might reach for instead of a regex.
//     node blank_comments_tree_sitter.mjs c|cpp < in > out
import { readFileSync, writeSync } from 'node:fs';
import Parser from 'tree-sitter';
import C from 'tree-sitter-c';
import Cpp from 'tree-sitter-cpp';

const language = process.argv[2] === 'c' ? C : Cpp;
const input = readFileSync(0);

// The grammar reads text, and the binding gives places in UTF-16 units.
// Input that is not UTF-8 is read a byte to a unit, which keeps places bytes.
let text;
let utf8 = true;
try {
  text = new TextDecoder('utf-8', { fatal: true }).decode(input);
} catch {
  text = input.toString('latin1');
  utf8 = false;
}

const parser = new Parser();
parser.setLanguage(language);
const tree = parser.parse((at) => text.slice(at, at + 65536));
const comments = new Parser.Query(language, '(comment) @comment').captures(tree.rootNode);

// The byte offset of a UTF-16 place, walked on from the place asked before:
// the comments come in the order of the text.
let unit = 0;
let byte = 0;
function byte_at(place) {
  if (!utf8) return place;
  for (; unit < place; ++unit) {
    const c = text.charCodeAt(unit);
    if (c < 0x80) byte += 1;
    else if (c < 0x800) byte += 2;
    else if (c >= 0xd800 && c < 0xdc00) {
      byte += 4;
      ++unit;
    } else byte += 3;
  }
  return byte;
}

for (const { node } of comments) {
  const start = byte_at(node.startIndex);
  const end = byte_at(node.endIndex);
  for (let at = start; at < end; ++at) if (input[at] >= 0x20) input[at] = 0x20;
}
for (let at = 0; at < input.length;) at += writeSync(1, input, at);
