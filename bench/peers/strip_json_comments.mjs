// strip-json-comments with whitespace: true, the npm package people reach for
// to blank comments while keeping positions. Bytes pass as latin1, one
// character each, so that offsets are bytes.
import { readFileSync, writeSync } from 'node:fs';
import stripJsonComments from 'strip-json-comments';

const text = readFileSync(0, 'latin1');
const out = Buffer.from(stripJsonComments(text, { whitespace: true }), 'latin1');
for (let at = 0; at < out.length;) at += writeSync(1, out, at);
