// Blanker and blankingStream: chunks of any size give the bytes of one call.
import assert from 'node:assert/strict';
import { createReadStream, readFileSync } from 'node:fs';
import { Readable } from 'node:stream';
import { test } from 'node:test';
import { cblank, command_line_files, header_files, random_inputs, random_sizes, run_command_line_status, usable, views } from './command_line.mjs';

const { blank, Blanker, blankingStream } = cblank;
const encoder = new TextEncoder();

function fed(blanker, text, cuts) {
  const parts = [];
  let from = 0;
  for (const cut of [...cuts, text.length]) {
    parts.push(blanker.feed(text.subarray(from, cut)));
    from = cut;
  }
  parts.push(blanker.finish());
  return new Uint8Array(Buffer.concat(parts));
}

const short_texts = ['a/*b*/c', 'x//y\nz', '"/*"/*c*/', 'a/', '/', '//', '/*/', '/ /', "'/'/*'*/", 'a\\\n//b', '\xff/*x*/']
  .map((text) => (text.startsWith('\xff') ? new Uint8Array([0xff, ...encoder.encode(text.slice(1))]) : encoder.encode(text)));

test('every split of the short texts gives one call\'s bytes, in every view', () => {
  const texts = [...short_texts, ...random_inputs().filter(usable).slice(0, 60)];
  for (const keep of views) {
    const blanker = new Blanker({ keep });
    for (const text of texts) {
      const whole = blank(text, { keep });
      for (let cut = 0; cut <= text.length; ++cut) assert.deepEqual(fed(blanker, text, [cut]), whole, `keep ${keep}, cut ${cut}`);
      // And a byte at a time, and every pair of cuts of the short ones.
      assert.deepEqual(fed(blanker, text, [...text.keys()].slice(1)), whole);
      if (text.length <= 12)
        for (let a = 0; a <= text.length; ++a)
          for (let b = a; b <= text.length; ++b) assert.deepEqual(fed(blanker, text, [a, b]), whole);
    }
  }
});

test('a "/" at the end of a chunk is held for the next', () => {
  const blanker = new Blanker();
  assert.deepEqual(blanker.feed(encoder.encode('a /')), encoder.encode('a '));
  assert.deepEqual(blanker.feed(encoder.encode('/ b\nc /')), encoder.encode('    \nc '));
  assert.deepEqual(blanker.finish(), encoder.encode('/'));
});

test('the headers in random chunks are the command line\'s', () => {
  const files = header_files();
  const expected = command_line_files(files, 'code,strings');
  const next = random_sizes(5);
  const blanker = new Blanker();
  files.forEach((file, i) => {
    const text = new Uint8Array(readFileSync(file));
    const cuts = [];
    for (let at = next(4096); at < text.length; at += next(i % 2 ? 16 : 65536)) cuts.push(at);
    if (!Buffer.from(fed(blanker, text, cuts)).equals(Buffer.from(expected[i]))) assert.fail(file);
  });
});

async function streamed(chunks, options) {
  const out = [];
  const readable = new ReadableStream({
    start(controller) {
      for (const chunk of chunks) controller.enqueue(chunk);
      controller.close();
    },
  }).pipeThrough(blankingStream(options));
  for await (const chunk of readable) out.push(chunk);
  return new Uint8Array(Buffer.concat(out));
}

test('blankingStream gives one call\'s bytes', async () => {
  const files = header_files().slice(0, 400);
  const expected = command_line_files(files, 'comments');
  const next = random_sizes(11);
  for (const [i, file] of files.entries()) {
    const text = new Uint8Array(readFileSync(file));
    const chunks = [];
    for (let at = 0; at < text.length; ) {
      const size = next(2048);
      chunks.push(text.subarray(at, at + size));
      at += size;
    }
    assert.ok(Buffer.from(await streamed(chunks, { keep: 'comments' })).equals(Buffer.from(expected[i])), file);
  }
  // From a file, through Node's stream made a web stream.
  const file = files.reduce((a, b) => (readFileSync(a).length > readFileSync(b).length ? a : b));
  const out = [];
  for await (const chunk of Readable.toWeb(createReadStream(file)).pipeThrough(blankingStream({ keep: 'comments' })))
    out.push(chunk);
  assert.ok(Buffer.concat(out).equals(Buffer.from(expected[files.indexOf(file)])));
});

test('a NUL byte ends the text: feed gives what came before it, and the next call raises', () => {
  const blanker = new Blanker();
  assert.deepEqual(blanker.feed(encoder.encode('a /* x */ b')), encoder.encode('a         b'));
  assert.deepEqual(blanker.feed(encoder.encode(' c\0d')), encoder.encode(' c'));
  assert.throws(() => blanker.feed(encoder.encode('e')), (error) => error.offset === 13 && /offset 13;/.test(error.message));
  // The text is past its end: a feed never takes it.
  assert.throws(() => blanker.feed(encoder.encode('e')), (error) => error.offset === 13);
  // Thrown once: finish then takes a new text, quietly.
  assert.deepEqual(blanker.finish(), new Uint8Array(0));
  assert.deepEqual(fed(blanker, encoder.encode('x/*y*/'), [3]), encoder.encode('x     '));
  // Where finish is the next call, it throws, and the Blanker takes a new text.
  assert.deepEqual(blanker.feed(encoder.encode('a/\0')), encoder.encode('a/'));
  assert.throws(() => blanker.finish(), (error) => error.offset === 2);
  assert.deepEqual(blanker.finish(), new Uint8Array(0));
  assert.deepEqual(blanker.feed(encoder.encode('/**/a')), encoder.encode('    a'));
});

test('a NUL byte at every offset of a chunk keeps the command line\'s bytes before it', () => {
  const base = encoder.encode('x = \'/\'; /* c */ a/ "s" //d\n/');
  for (const keep of views)
    for (let cut = 0; cut <= base.length; ++cut) {
      const text = new Uint8Array([...base.subarray(0, cut), 0, ...base.subarray(cut)]);
      const expected = run_command_line_status([`--keep=${keep}`], text);
      for (const first of new Set([0, cut >> 1, cut])) {
        const blanker = new Blanker({ keep });
        const got = Buffer.concat([blanker.feed(text.subarray(0, first)), blanker.feed(text.subarray(first))]);
        assert.deepEqual(new Uint8Array(got), expected, `keep ${keep}, NUL at ${cut}, cut at ${first}`);
        assert.throws(() => blanker.finish(), (error) => error.offset === cut);
      }
    }
});

test('blankingStream gives the bytes before a NUL byte, then errors', async () => {
  for (const chunks of [['a /* x */ b', ' c\0d', 'e'], ['a /* x */ b', ' c\0d']]) {
    const reader = new ReadableStream({
      start(controller) {
        for (const chunk of chunks) controller.enqueue(encoder.encode(chunk));
        controller.close();
      },
    })
      .pipeThrough(blankingStream())
      .getReader();
    const got = [];
    await assert.rejects(async () => {
      for (;;) {
        // A slow reader: the stream meets its end, and its error, before the
        // bytes before the NUL byte are read.
        await new Promise((resolve) => setTimeout(resolve, 10));
        const { done, value } = await reader.read();
        if (done) break;
        got.push(value);
      }
    }, (error) => error.offset === 13);
    assert.equal(Buffer.concat(got).toString(), 'a         b c');
  }
});

test('a UTF-16 mark split between chunks is refused until finish', () => {
  const blanker = new Blanker();
  assert.deepEqual(blanker.feed(new Uint8Array([0xff])), new Uint8Array(0));
  assert.throws(() => blanker.feed(new Uint8Array([0xfe, 0x2f, 0])), (error) => error.offset === 0 && /UTF-16/.test(error.message));
  assert.throws(() => blanker.feed(new Uint8Array([0x2f])), /UTF-16/);
  assert.deepEqual(blanker.finish(), new Uint8Array(0));
  // A held FF that begins no mark is text, and so is one that ends it.
  assert.deepEqual(fed(blanker, new Uint8Array([0xff, 0x2f, 0x2a, 0x2a, 0x2f]), [1]), new Uint8Array([0xff, 32, 32, 32, 32]));
  assert.deepEqual(fed(blanker, new Uint8Array([0xfe]), []), new Uint8Array([0xfe]));
});

test('a UTF-16 mark is seen across empty chunks, and in each new text', () => {
  const blanker = new Blanker();
  for (const first_text of [[0x61, 0x62], [0], [0xff]])
    for (const chunks of [[[0xff], [0xfe]], [[0xff], [], [0xfe]], [[0xfe], [], [], [0xff, 0x61]]]) {
      try {
        blanker.feed(new Uint8Array(first_text));
        blanker.finish();
      } catch {}
      assert.throws(() => chunks.forEach((chunk) => blanker.feed(new Uint8Array(chunk))), /UTF-16/, `after ${first_text}`);
      assert.deepEqual(blanker.finish(), new Uint8Array(0));
    }
});

test('held bytes fill the output\'s room, and nothing is written past it', () => {
  // Two quotes inside a triple-quoted string, held until the next byte shows
  // they do not close it: a chunk of one byte gives three.
  for (const keep of ['code', 'strings']) {
    const blanker = new Blanker({ keep, language: 'python' });
    const text = encoder.encode("'''a''x''");
    const outs = [blanker.feed(text.subarray(0, 6)), blanker.feed(text.subarray(6, 7))];
    assert.equal(outs[1].length, 3, keep);
    outs.push(blanker.feed(text.subarray(7)), blanker.finish());
    assert.deepEqual(new Uint8Array(Buffer.concat(outs)), blank(text, { keep, language: 'python' }));
  }
});

test('free() frees a Blanker at once, and a freed one is refused', () => {
  const blanker = new Blanker();
  assert.deepEqual(blanker.feed(encoder.encode('a/')), encoder.encode('a'));
  blanker.free();
  blanker.free(); // twice is no fault
  assert.throws(() => blanker.feed(encoder.encode('x')), /was freed/);
  assert.throws(() => blanker.finish(), /was freed/);
  if (typeof Symbol.dispose === 'symbol') assert.equal(Blanker.prototype[Symbol.dispose], Blanker.prototype.free);
  // Many made and freed in one turn, without yielding to the finalizer.
  const text = new Uint8Array(1 << 16).fill(0x61);
  for (let i = 0; i < 2000; ++i) {
    const b = new Blanker({ keep: views[i % views.length] });
    assert.equal(b.feed(text).length, text.length);
    b.free();
  }
});

test('a bad chunk or keep is a TypeError or a RangeError', () => {
  assert.throws(() => new Blanker({ keep: 'prose' }), RangeError);
  assert.throws(() => blankingStream({ keep: 7 }), TypeError);
  const blanker = new Blanker();
  for (const chunk of ['a', null, [1], new ArrayBuffer(2)]) assert.throws(() => blanker.feed(chunk), TypeError);
});
