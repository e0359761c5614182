// The types as an ES module sees them, with no library but ES2022's.
import { blank, Blanker, blankingStream, languageOf, languages } from 'cblank';
import type { BlankError, Kind, Language, Options } from 'cblank';

const text: string = blank('int a; /* b */');
const bytes: Uint8Array = blank(new Uint8Array([0x61]), { keep: 'comments' });
declare const either: string | Uint8Array;
const same: string | Uint8Array = blank(either, { language: 'go' });
const words: string[] = ['code', 'strings'];
blank(text, { keep: words });
const kinds: readonly Kind[] = ['comments'];
blank(text, { keep: kinds, language: languageOf('a.py') ?? 'c' });
const first: Language = languages[0];
const options: Options = { keep: 'code', language: first };

const blanker = new Blanker(options);
const out: Uint8Array = blanker.feed(bytes);
blanker.finish();
blanker.free();
try {
  blank('\0');
} catch (error) {
  const offset: number = (error as BlankError).offset;
  void offset;
}
const stream = blankingStream();
const ends: [unknown, unknown] = [stream.readable, stream.writable];

// @ts-expect-error: an option of another name
blank(text, { kep: 'comments' });
// @ts-expect-error: a language of no table
blank(text, { language: 'cobol' });
// @ts-expect-error: neither a string nor bytes
blank(5);
// @ts-expect-error: bytes give bytes
const wrong: string = blank(bytes);

void [same, out, ends, wrong];
