// The comments and literals of JavaScript and TypeScript files as
// TypeScript's own parser and scanner read them, for judge_languages.py:
// one line of JSON a file, with the byte spans of its comments and of what
// stands between the delimiters of its strings, templates (a template's
// substitutions included) and regular expressions; a script's "#!" line is
// a comment. Also where each regular expression starts, and whether JSX
// text holds a quote or a comment's mark.
//
//     node javascript_spans.js FILE...
'use strict';
const fs = require('fs');
const path = require('path');
const ts = require(process.env.TYPESCRIPT || '/usr/share/nodejs/typescript');

const kinds = {
  '.js': ts.ScriptKind.JS, '.mjs': ts.ScriptKind.JS, '.cjs': ts.ScriptKind.JS,
  '.jsx': ts.ScriptKind.JSX, '.ts': ts.ScriptKind.TS, '.mts': ts.ScriptKind.TS,
  '.cts': ts.ScriptKind.TS, '.tsx': ts.ScriptKind.TSX,
};

// The byte offset in the UTF-8 file of each UTF-16 unit of its text.
function byte_offsets(text) {
  const offsets = new Uint32Array(text.length + 1);
  let at = 0;
  for (let i = 0; i < text.length; ++i) {
    offsets[i] = at;
    const unit = text.charCodeAt(i);
    if (unit >= 0xd800 && unit < 0xdc00 && i + 1 < text.length) {
      offsets[++i] = at + 2;
      at += 4;
    } else {
      at += unit < 0x80 ? 1 : unit < 0x800 ? 2 : 3;
    }
  }
  offsets[text.length] = at;
  return offsets;
}

function spans_of(file) {
  const bytes = fs.readFileSync(file);
  const text = bytes.toString('utf8');
  if (Buffer.from(text, 'utf8').compare(bytes) !== 0) return { file, unreadable: 'not UTF-8' };
  const kind = kinds[path.extname(file).toLowerCase()] ?? ts.ScriptKind.JS;
  const source = ts.createSourceFile(file, text, ts.ScriptTarget.Latest, true, kind);
  if (source.parseDiagnostics.length > 0) return { file, unreadable: 'not parsed' };
  // Literals, by where they start: [end, interior start, interior end].
  const literals = new Map();
  const regexes = [];
  let jsx = false;
  const visit = (node) => {
    const start = node.getStart(source);
    switch (node.kind) {
      case ts.SyntaxKind.StringLiteral:
        literals.set(start, [node.end, start + 1, node.end - 1]);
        return;
      case ts.SyntaxKind.NoSubstitutionTemplateLiteral:
      case ts.SyntaxKind.TemplateExpression:
      case ts.SyntaxKind.TemplateLiteralType:
        literals.set(start, [node.end, start + 1, node.end - 1]);
        return; // substitutions are the template's text here
      case ts.SyntaxKind.RegularExpressionLiteral: {
        const close = node.getText(source).lastIndexOf('/');
        literals.set(start, [node.end, start + 1, start + close]);
        regexes.push(start);
        return;
      }
      case ts.SyntaxKind.JsxText:
        jsx = jsx || /['"`]|\/\*|\/\//.test(node.getText(source));
        return;
      default:
        ts.forEachChild(node, visit);
    }
  };
  visit(source);
  const offsets = byte_offsets(text);
  const comments = [];
  const strings = [];
  const scanner = ts.createScanner(ts.ScriptTarget.Latest, false,
    kind === ts.ScriptKind.JSX || kind === ts.ScriptKind.TSX ? ts.LanguageVariant.JSX
                                                              : ts.LanguageVariant.Standard, text);
  for (;;) {
    const at = scanner.getTextPos();
    const literal = literals.get(at);
    if (literal !== undefined) {
      strings.push([offsets[literal[1]], offsets[literal[2]]]);
      scanner.setTextPos(literal[0]);
      continue;
    }
    const token = scanner.scan();
    if (token === ts.SyntaxKind.EndOfFileToken) break;
    if (token === ts.SyntaxKind.SingleLineCommentTrivia ||
        token === ts.SyntaxKind.MultiLineCommentTrivia || token === ts.SyntaxKind.ShebangTrivia)
      comments.push([offsets[scanner.getTokenPos()], offsets[scanner.getTextPos()]]);
  }
  return { file, comments, strings, jsx, regexes: regexes.map((at) => offsets[at]) };
}

for (const file of process.argv.slice(2)) {
  let record;
  try {
    record = spans_of(file);
  } catch (error) {
    record = { file, unreadable: String(error) };
  }
  process.stdout.write(JSON.stringify(record) + '\n');
}
