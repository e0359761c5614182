// cblank for JavaScript: cblank99's blanking, run by its interpreter compiled
// to WebAssembly. Each byte of the text that a view does not keep becomes a
// space, but for control characters, which are kept; so every offset, line
// and column stays true.
//
// This file is the whole of the interface, made from an instance of the
// module: index.js loads it for ES modules (browsers among them), index.cjs
// for require() in Node, from blanking.cjs, which the build makes from this
// file by its last line alone. It uses no API of Node's: only WebAssembly,
// TextEncoder and TextDecoder, and TransformStream for blankingStream.

// A module whose one function makes a 128-bit vector: an engine that
// validates it has WebAssembly's SIMD, and runs the module built for it.
const simd_probe = new Uint8Array([
  0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00, // magic and version
  0x01, 0x05, 0x01, 0x60, 0x00, 0x01, 0x7b, // a type: () -> v128
  0x03, 0x02, 0x01, 0x00, // one function of it
  0x0a, 0x08, 0x01, 0x06, 0x00, 0x41, 0x00, 0xfd, 0x0f, 0x0b, // i32.const 0, i8x16.splat
]);

/** The file of the module this engine runs: the SIMD build where it validates. */
function wasm_file() {
  return WebAssembly.validate(simd_probe) ? 'cblank-simd128.wasm' : 'cblank.wasm';
}

/** The interface, on the exports of an instance of the module. */
function make_blanking(wasm) {
  const scan = ['plain', 'sse2', 'avx2', 'simd128'][wasm.cblank_wasm_scan()];

  // The kinds of text a view keeps, as the library numbers them.
  const kinds = { code: 1, comments: 2, strings: 4 };
  const default_keep = kinds.code | kinds.strings;
  const option_names = ['keep', 'language', 'engine'];
  // The rows' compiled form, made from them by the interpreter, or the rows
  // read as text for every byte (CBLANK_INTERPRETER): the same bytes.
  const engines = { compiled: 0, interpreter: 0x100 };
  const held_max = 2; // the most bytes a blanker holds from one feed for the next (CBLANK_HELD_MAX)

  // The languages, as the library lists them: each name, and where the
  // instance holds it, for cblank_new.
  const language_names = [];
  const language_at = new Map();
  {
    const view = () => new DataView(wasm.memory.buffer);
    const list = wasm.cblank_languages();
    for (let i = 0; ; i += 4) {
      const at = view().getUint32(list + i, true);
      if (at === 0) break;
      let end = at;
      while (view().getUint8(end) !== 0) ++end;
      const name = new TextDecoder().decode(new Uint8Array(wasm.memory.buffer, at, end - at));
      language_names.push(name);
      language_at.set(name, at);
    }
  }
  const languages = Object.freeze([...language_names]);
  // Each language's name as people write it, for menus: "C / C++", "TypeScript".
  const titles = Object.freeze(
    Object.fromEntries(
      language_names.map((name) => {
        const at = language_at.get(name);
        const title = wasm.cblank_wasm_language_title(at);
        const bytes = memory();
        let end = title;
        while (bytes[end] !== 0) ++end;
        return [name, new TextDecoder().decode(bytes.subarray(title, end))];
      }),
    ),
  );

  // A view of a language, as one number: the language's place in the list,
  // times sixteen, the engine's bit (8) and the kinds it keeps.
  function view_of(options) {
    if (options === undefined) return default_keep;
    if (options === null || typeof options !== 'object')
      throw new TypeError('cblank: options must be an object, such as { keep: "code,strings" }');
    for (const key of Object.keys(options))
      if (!option_names.includes(key))
        throw new TypeError(`cblank: unknown option '${key}'; the options are ${option_names.join(' and ')}`);
    const language = options.language ?? 'c';
    if (typeof language !== 'string') throw new TypeError('cblank: language must be a string');
    const place = language_names.indexOf(language);
    if (place < 0)
      throw new RangeError(`cblank: unknown language '${language}'; the languages are ${language_names.join(', ')}`);
    const engine = options.engine ?? 'compiled';
    if (typeof engine !== 'string') throw new TypeError('cblank: engine must be a string');
    if (!Object.hasOwn(engines, engine))
      throw new RangeError(`cblank: unknown engine '${engine}'; the engines are compiled and interpreter`);
    return place * 16 + (engines[engine] ? 8 : 0) + keep_of(options.keep);
  }

  function keep_of(keep) {
    if (keep === undefined) return default_keep;
    let words;
    if (typeof keep === 'string') words = keep.split(',');
    else if (Array.isArray(keep)) words = keep;
    else throw new TypeError('cblank: keep must be a string or an array of words');
    if (words.length === 0 || (words.length === 1 && words[0] === ''))
      throw new RangeError('cblank: keep names no kind of text');
    let mask = 0;
    for (const word of words) {
      if (typeof word !== 'string') throw new TypeError('cblank: each kind of text is a string');
      if (!Object.hasOwn(kinds, word))
        throw new RangeError(`cblank: unknown kind of text '${word}'; the kinds are code, comments and strings`);
      mask |= kinds[word];
    }
    return mask;
  }

  function new_blanker(view) {
    const b = wasm.cblank_new(language_at.get(language_names[view >> 4]), (view & 7) | (view & 8 ? engines.interpreter : 0));
    if (b === 0) throw new Error('cblank: out of memory in the WebAssembly instance');
    return b;
  }

  // One region of the instance's memory for the text and its output, grown
  // as a larger text needs it. malloc may grow the memory, which replaces
  // its buffer: views of it are taken after each allocation. A guard byte
  // after the room asked for shows a call that wrote past it.
  let scratch = 0;
  let scratch_size = 0;
  let guard_at = 0;
  const guard = 0xa5;

  // The most a 32-bit instance can hold, less room for the rest of it.
  const reserve_max = 2 ** 32 - 2 ** 26;

  function reserve(size) {
    if (size + 1 > scratch_size) {
      if (size > reserve_max)
        throw new RangeError('cblank: too large a text for the WebAssembly instance; feed it to a Blanker in chunks');
      const room = Math.max(size + 1, 1 << 16);
      // What the region holds is kept: a string's bytes, encoded before its
      // output's room is known.
      const at = wasm.realloc(scratch, room);
      if (at === 0) throw new Error('cblank: out of memory in the WebAssembly instance');
      scratch = at;
      scratch_size = room;
    }
    guard_at = scratch + size;
    memory()[guard_at] = guard;
    return scratch;
  }

  function check_guard() {
    if (memory()[guard_at] !== guard) throw new Error('cblank: a call wrote past its room in the WebAssembly instance');
  }

  function memory() {
    return new Uint8Array(wasm.memory.buffer);
  }

  // The error of a text that was not read to its end, with the offset that
  // names where.
  function blank_error(message, offset) {
    const error = new Error(`cblank: ${message}`);
    error.offset = offset;
    return error;
  }

  const nul_error = (offset) => blank_error(`a NUL byte at offset ${offset}; the rest was not read`, offset);
  const utf16_error = () => blank_error('UTF-16 text, which is not read; save it as UTF-8', 0);

  function is_utf16_mark(first, second) {
    return (first === 0xff && second === 0xfe) || (first === 0xfe && second === 0xff);
  }

  // One blanker of each view for whole texts, made on first use: finishing
  // a text readies it for the next.
  const whole_text_blankers = new Map();

  // Blanks the `size` bytes at `input` into the place after them, from a
  // new blanker's start to the text's end; the output's length is the
  // input's, or the NUL byte's offset where one ends the text.
  function whole_text_blanker(mask) {
    let b = whole_text_blankers.get(mask);
    if (b === undefined) {
      b = new_blanker(mask);
      whole_text_blankers.set(mask, b);
    }
    return b;
  }

  function blank_in_place(mask, input, size) {
    const output = input + size;
    const b = whole_text_blanker(mask);
    let written = wasm.cblank_feed(b, input, size, output);
    written += wasm.cblank_finish(b, output + written);
    check_guard();
    // A text that a NUL byte did not cut short comes out at its length.
    const nul = written === size ? -1 : Number(wasm.cblank_nul_offset(b));
    return { output, written, nul };
  }

  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  // A U+FEFF at the start is a character of the text, kept as it is.
  const utf16_decoder = new TextDecoder('utf-16le', { ignoreBOM: true });
  // Whether a string holds a surrogate that is half of no pair: by the
  // engine's own check where it has one (ES2024), else by a u regular
  // expression, which takes several times as long.
  const lone_surrogate = /\p{Surrogate}/u;
  const has_lone_surrogate =
    typeof String.prototype.isWellFormed === 'function'
      ? (text) => !text.isWellFormed()
      : (text) => lone_surrogate.test(text);

  // Node's Buffer writes and reads a string of characters below U+0100 a
  // byte each, and any other in its UTF-16 units, as fast as a copy. Each
  // such character is then its own byte: those from 0x80 up step alike in
  // every table, so that each is written back as itself or blanked as one
  // space, as a character of any other string is, and every offset is in
  // characters. Any other string's units are read a unit to a byte in the
  // instance, and each unit blanked is a space.
  const node_buffer = typeof globalThis.Buffer === 'function' ? globalThis.Buffer : null;
  const beyond_latin1 = /[^\0-\xff]/;

  function blank_utf16(text, mask) {
    // The units, and the output's after them.
    const size = 2 * text.length;
    const input = reserve(2 * size);
    node_buffer.from(wasm.memory.buffer).write(text, input, size, 'utf16le');
    const written = wasm.cblank_wasm_blank_utf16(whole_text_blanker(mask), input, text.length, input + size);
    check_guard();
    if (written < text.length) throw nul_error(written);
    return node_buffer.from(wasm.memory.buffer, input + size, size).toString('utf16le');
  }

  function blank_latin1(text, mask) {
    const input = reserve(2 * text.length + held_max);
    node_buffer.from(wasm.memory.buffer).latin1Write(text, input);
    const { output, written, nul } = blank_in_place(mask, input, text.length);
    if (nul >= 0) throw nul_error(nul);
    return node_buffer.from(wasm.memory.buffer, output, written).toString('latin1');
  }

  function blank_bytes(bytes, mask) {
    if (bytes.length >= 2 && is_utf16_mark(bytes[0], bytes[1])) throw utf16_error();
    const input = reserve(2 * bytes.length + held_max);
    memory().set(bytes, input);
    const { output, written, nul } = blank_in_place(mask, input, bytes.length);
    if (nul >= 0) throw nul_error(nul);
    return memory().slice(output, output + written);
  }

  // Whether the UTF-16 units `unit` and `next` are a surrogate pair, of one
  // character of four bytes in UTF-8.
  function is_pair(unit, next) {
    return (unit & 0xfc00) === 0xd800 && (next & 0xfc00) === 0xdc00;
  }

  // The string of `text` with each character that the blanking changed, in
  // any of its bytes, made as many spaces as it has UTF-16 units. A lone
  // surrogate was made U+FFFD by TextEncoder, of three bytes.
  function map_back(text, bytes, input, output) {
    const parts = [];
    let kept_from = 0; // the first unit of the kept run that is open
    let blanked = 0; // the units of the blanked run that is open
    let at = 0; // the byte of the character at `i`
    for (let i = 0; i < text.length; ) {
      const unit = text.charCodeAt(i);
      let units = 1;
      let size;
      if (unit < 0x80) size = 1;
      else if (unit < 0x800) size = 2;
      else if (is_pair(unit, text.charCodeAt(i + 1))) {
        size = 4;
        units = 2;
      } else size = 3;
      let same = bytes[output + at] === bytes[input + at];
      for (let k = 1; k < size && same; ++k) same = bytes[output + at + k] === bytes[input + at + k];
      if (same) {
        if (blanked > 0) {
          parts.push(' '.repeat(blanked));
          blanked = 0;
          kept_from = i;
        }
      } else {
        if (blanked === 0 && i > kept_from) parts.push(text.slice(kept_from, i));
        blanked += units;
      }
      at += size;
      i += units;
    }
    if (blanked > 0) parts.push(' '.repeat(blanked));
    else if (kept_from < text.length) parts.push(text.slice(kept_from));
    return parts.join('');
  }

  function blank_string(text, mask) {
    if (node_buffer !== null) return beyond_latin1.test(text) ? blank_utf16(text, mask) : blank_latin1(text, mask);
    // At most three bytes a unit, and the output's room after them.
    const room = reserve(3 * text.length);
    const { read, written: size } = encoder.encodeInto(text, memory().subarray(room, room + 3 * text.length));
    if (read !== text.length) throw new Error('cblank: the text did not fit in the WebAssembly instance');
    // Room for the output after the input, and for its UTF-16 units after it.
    const input = reserve(4 * size + held_max + 2);
    const { output, written, nul } = blank_in_place(mask, input, size);
    const bytes = memory();
    if (nul >= 0) {
      // The offset in UTF-16 units: those of the characters before the NUL byte.
      let units = 0;
      for (let at = 0; at < nul; ++units) {
        const unit = text.charCodeAt(units);
        if (unit < 0x80) at += 1;
        else if (unit < 0x800) at += 2;
        else if (is_pair(unit, text.charCodeAt(units + 1))) {
          at += 4;
          ++units;
        } else at += 3;
      }
      throw nul_error(units);
    }
    // Every character of one byte is ASCII, and so is its output.
    if (size === text.length) return decoder.decode(bytes.subarray(output, output + written));
    // TextEncoder made each lone surrogate U+FFFD; such a text is mapped back
    // from its own units. Any other is made UTF-16 in the instance.
    if (has_lone_surrogate(text)) return map_back(text, bytes, input, output);
    const units = (output + size + held_max + 1) & ~1;
    const count = wasm.cblank_wasm_utf16(input, output, size, units);
    check_guard();
    return utf16_decoder.decode(new Uint16Array(wasm.memory.buffer, units, count));
  }

  function blank(text, options) {
    const mask = view_of(options);
    if (typeof text === 'string') return blank_string(text, mask);
    if (text instanceof Uint8Array) return blank_bytes(text, mask);
    throw new TypeError(`cblank: blank() takes a string or a Uint8Array, not ${describe(text)}`);
  }

  // A file's language by its name, whole or by its suffix, and where that
  // names none, by the "#!" line that begins its text (a string, or bytes):
  // as cblank99 chooses; null for a kind of file that it does not read.
  function languageOf(name, text) {
    if (typeof name !== 'string' && name !== null && name !== undefined)
      throw new TypeError(`cblank: languageOf() takes a file name string, not ${describe(name)}`);
    let first;
    if (text === undefined || text === null) first = new Uint8Array(0);
    else if (typeof text === 'string') {
      const end = text.indexOf('\n');
      first = encoder.encode(end < 0 ? text : text.slice(0, end));
    } else if (text instanceof Uint8Array) first = text.subarray(0, Math.min(text.length, 1 << 12));
    else throw new TypeError(`cblank: languageOf()'s text is a string or a Uint8Array, not ${describe(text)}`);
    const named = typeof name === 'string' ? encoder.encode(name) : null;
    const name_size = named === null ? 0 : named.length + 1;
    const at = reserve(name_size + first.length);
    const bytes = memory();
    if (named !== null) {
      bytes.set(named, at);
      bytes[at + named.length] = 0;
    }
    bytes.set(first, at + name_size);
    const found = wasm.cblank_language_of_text(named === null ? 0 : at, at + name_size, first.length);
    if (found === 0) return null;
    for (const [language, place] of language_at) if (place === found) return language;
    return 'c';
  }

  function describe(value) {
    if (value === null) return 'null';
    if (typeof value !== 'object') return typeof value;
    return value.constructor?.name ?? 'an object';
  }

  // Frees the blanker of a Blanker that is no longer reachable, where its
  // owner did not free it first.
  const blankers = new FinalizationRegistry((b) => wasm.cblank_free(b));

  class Blanker {
    #b;
    #fed = 0; // the bytes of this text fed so far
    #first = -1; // a first byte of FF or FE, held until the next shows a mark
    #utf16 = false; // the text began with a UTF-16 mark, and is refused until finish
    #nul = -1; // the offset of the NUL byte that ended the text, raised by the calls after it until finish
    #raised = false; // a feed raised it, so finish is quiet

    constructor(options) {
      this.#b = new_blanker(view_of(options));
      blankers.register(this, this.#b, this);
    }

    #usable() {
      if (this.#b === 0) throw new Error('cblank: the Blanker was freed');
      return this.#b;
    }

    feed(chunk) {
      const b = this.#usable();
      if (!(chunk instanceof Uint8Array))
        throw new TypeError(`cblank: feed() takes a Uint8Array, not ${describe(chunk)}`);
      if (this.#utf16) throw utf16_error();
      if (this.#nul >= 0) {
        this.#raised = true;
        throw nul_error(this.#nul);
      }
      if (chunk.length === 0) return new Uint8Array(0);
      // A text's first two bytes tell whether it is UTF-16; a first byte
      // alone waits for the second.
      let first = -1;
      if (this.#fed === 0) {
        if (this.#first >= 0) {
          first = this.#first;
          this.#first = -1;
          if (is_utf16_mark(first, chunk[0])) {
            this.#utf16 = true;
            throw utf16_error();
          }
        } else if (chunk[0] === 0xff || chunk[0] === 0xfe) {
          if (chunk.length === 1) {
            this.#first = chunk[0];
            return new Uint8Array(0);
          }
          if (is_utf16_mark(chunk[0], chunk[1])) {
            this.#utf16 = true;
            throw utf16_error();
          }
        }
      }
      const size = chunk.length + (first >= 0 ? 1 : 0);
      // The input, then the output's room: the chunk and what the blanker
      // held from before. What a NUL byte's finish writes fits too, as the
      // output is never longer than the bytes fed.
      const input = reserve(2 * size + held_max);
      const bytes = memory();
      if (first >= 0) bytes[input] = first;
      bytes.set(chunk, input + size - chunk.length);
      const output = input + size;
      let written = wasm.cblank_feed(b, input, size, output);
      this.#fed += size;
      const nul = Number(wasm.cblank_nul_offset(b));
      if (nul >= 0) {
        // The text ends at its NUL byte: what came before it is given now,
        // as the command line writes it, and the next call raises.
        written += wasm.cblank_finish(b, output + written);
        this.#nul = nul;
      }
      check_guard();
      return memory().slice(output, output + written);
    }

    finish() {
      const b = this.#usable();
      const nul = this.#nul;
      const refused = this.#utf16;
      const raised = this.#raised;
      this.#fed = 0;
      this.#utf16 = false;
      this.#nul = -1;
      this.#raised = false;
      if (nul >= 0) {
        // The error is raised once: by this call, or by the feed before it.
        this.#first = -1;
        if (raised) return new Uint8Array(0);
        throw nul_error(nul);
      }
      const input = reserve(2 + 2 * held_max);
      let written = 0;
      if (this.#first >= 0) {
        memory()[input] = this.#first;
        written = wasm.cblank_feed(b, input, 1, input + 1);
      }
      this.#first = -1;
      written += wasm.cblank_finish(b, input + 1 + written);
      check_guard();
      // A UTF-16 text is refused whole.
      return refused ? new Uint8Array(0) : memory().slice(input + 1, input + 1 + written);
    }

    free() {
      if (this.#b === 0) return;
      blankers.unregister(this);
      wasm.cblank_free(this.#b);
      this.#b = 0;
    }
  }
  // `using` frees a Blanker at the end of its block, where the engine has it.
  if (typeof Symbol.dispose === 'symbol') Blanker.prototype[Symbol.dispose] = Blanker.prototype.free;

  function blankingStream(options) {
    const blanker = new Blanker(options);
    return new TransformStream({
      transform(chunk, controller) {
        // After the chunk of a NUL byte, the next is only taken once what
        // came before the byte was read; feed then raises its error.
        const out = blanker.feed(chunk);
        if (out.length > 0) controller.enqueue(out);
      },
      flush(controller) {
        // Called once what came before it was read, as is the next
        // transform: an error here drops no bytes before a NUL byte.
        try {
          const out = blanker.finish();
          if (out.length > 0) controller.enqueue(out);
        } finally {
          blanker.free();
        }
      },
    });
  }

  return { blank, Blanker, blankingStream, languageOf, languages, scan, titles };
}

export { make_blanking, wasm_file };
