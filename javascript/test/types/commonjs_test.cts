// The types as a CommonJS module sees them, through the package's require
// condition.
import cblank = require('cblank');

const text: string = cblank.blank('int a; /* b */');
const blanker = new cblank.Blanker({ keep: ['comments'] });
const out: Uint8Array = blanker.feed(new Uint8Array([0x2f]));
// @ts-expect-error: bytes give bytes
const wrong: string = cblank.blank(out);
void [text, wrong];
