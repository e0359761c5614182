// The comments of Dockerfiles, and the texts of their heredocs, as the
// parser of the Dockerfile language server (npm's dockerfile-ast) reads
// them, for judge_languages.py: one line of JSON a file, with the spans of
// its comments and parser directives and of each heredoc's text, in UTF-16
// code units.
//
//     node dockerfile_spans.js NODE_MODULES FILE...
//
// NODE_MODULES is a folder holding dockerfile-ast and the two packages it
// needs, vscode-languageserver-types and vscode-languageserver-textdocument.
'use strict';
const fs = require('fs');
const path = require('path');

const [modules, ...files] = process.argv.slice(2);
const { DockerfileParser } = require(path.resolve(modules, 'dockerfile-ast'));

for (const file of files) {
  const text = new TextDecoder('utf-8', { ignoreBOM: true }).decode(fs.readFileSync(file));
  // Where each line begins, as the parser counts lines: at each line feed.
  const starts = [0];
  for (let i = text.indexOf('\n'); i >= 0; i = text.indexOf('\n', i + 1)) starts.push(i + 1);
  const offset = (position) => starts[position.line] + position.character;
  const span = (range) => [offset(range.start), offset(range.end)];
  const dockerfile = DockerfileParser.parse(text);
  const comments = [...dockerfile.getComments(), ...dockerfile.getDirectives()].map((c) => span(c.getRange()));
  const raw = [];
  for (const instruction of dockerfile.getInstructions())
    for (const heredoc of instruction.getHeredocs ? instruction.getHeredocs() : []) {
      const range = heredoc.getContentRange();
      if (range) raw.push(span(range));
    }
  comments.sort((a, b) => a[0] - b[0]);
  console.log(JSON.stringify({ file, comments, raw, errors: 0 }));
}
