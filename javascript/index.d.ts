// The package's types. They need no DOM library: the web streams that
// blankingStream gives are declared below as far as it uses them, and merge
// with the DOM's or Node's declarations where a program has those.

/** A kind of text that a view keeps. */
export type Kind = 'code' | 'comments' | 'strings';

export interface Options {
  /**
   * The kinds of text kept, every other character becoming a space (but for
   * control characters, which are kept): a comma-separated string such as
   * "code,strings", or an array of the words. The default is "code,strings",
   * which blanks the comments.
   */
  keep?: string | readonly string[];
  /** The language of the text, one of `languages`; the default is "c". */
  language?: Language;
  /**
   * "compiled", the default: the rows' compiled form, which the interpreter
   * made from them; or "interpreter": the rows read as text for every byte.
   * Both give the same bytes.
   */
  engine?: 'compiled' | 'interpreter';
}

/**
 * A language's name: C (C99, C++ and JSON with comments), Go, CSS, JSON5,
 * protobuf, Python, JavaScript, TypeScript, Java, C#, Kotlin, Rust, PHP, Swift,
 * Scala, Dart, shell, TOML, Lua, XML, HTML, SQL, CMake, make, Dockerfiles or YAML.
 */
export type Language =
  'c' | 'go' | 'css' | 'json5' | 'protobuf' | 'python' | 'javascript' | 'typescript' |
  'java' | 'csharp' | 'kotlin' | 'rust' | 'php' | 'swift' | 'scala' | 'dart' | 'shell' | 'toml' |
  'lua' | 'xml' | 'html' | 'sql' | 'cmake' | 'make' | 'dockerfile' | 'yaml';

/** The names of the languages, "c" first. */
export const languages: readonly Language[];

/** Each language's name as people write it, for menus: "C / C++", "TypeScript". */
export const titles: Readonly<Record<Language, string>>;

/**
 * The language of a file, as cblank99 chooses it: the one its name names,
 * whole ("Makefile") or by its suffix; where that names none, the one whose
 * interpreter a "#!" first line of `text` names ("python" for
 * "#!/usr/bin/env python3"); else "c". null where the name or that line
 * names a kind of file that cblank99 does not read and refuses ("notes.md",
 * "#!/usr/bin/perl"). `name` may be null for a text with no name.
 */
export function languageOf(name: string | null | undefined, text?: string | Uint8Array | null): Language | null;

/** The error for a NUL byte, or for bytes that begin with a UTF-16 mark. */
export interface BlankError extends Error {
  /** The offset of the NUL byte (in bytes, or in UTF-16 units for a string); 0 for a UTF-16 mark. */
  offset: number;
}

/** The scan the module runs: WebAssembly's SIMD where the engine has it. */
export const scan: 'simd128' | 'plain';

/**
 * Blanks a text. A string gives a string of the same length, each blanked
 * character made as many spaces as it has UTF-16 units; a Uint8Array gives
 * a Uint8Array of the same length, the bytes the command line writes.
 * @throws {TypeError} for a bad argument, or an option of another name.
 * @throws {RangeError} for an unknown kind or language.
 * @throws {BlankError} for a NUL byte, or a UTF-16 mark at the start of bytes.
 */
export function blank(text: string, options?: Options): string;
export function blank(text: Uint8Array, options?: Options): Uint8Array;
export function blank(text: string | Uint8Array, options?: Options): string | Uint8Array;

/**
 * A blanker for a text of any size, fed in chunks of bytes. Its memory, in
 * the WebAssembly instance, is freed by `free()` (or `[Symbol.dispose]`,
 * for `using`, where the engine has it), or else once it is unreachable.
 */
export class Blanker {
  constructor(options?: Options);
  /**
   * Blanks the next chunk; a byte or two at its end (a "/" that may open a
   * comment) may be held for the next. At a NUL byte the text ends: this
   * gives what came before it, and the next call throws a BlankError, once:
   * a `finish()` after a feed that threw gives nothing and takes a new text.
   */
  feed(chunk: Uint8Array): Uint8Array;
  /**
   * Ends the text, giving what was held; the Blanker then takes a new text.
   * @throws {BlankError} where the text held a NUL byte that no feed threw.
   */
  finish(): Uint8Array;
  /** Frees the blanker's memory now; any later call throws. */
  free(): void;
}

/**
 * A web TransformStream of bytes that blanks what passes through it. At a
 * NUL byte it gives what came before, then errors with a BlankError.
 */
export function blankingStream(options?: Options): TransformStream<Uint8Array, Uint8Array>;

/** The whole interface as one object, for `import cblank from 'cblank'`. */
declare const cblank: {
  blank: typeof blank;
  Blanker: typeof Blanker;
  blankingStream: typeof blankingStream;
  languageOf: typeof languageOf;
  languages: typeof languages;
  scan: typeof scan;
  titles: typeof titles;
};
export default cblank;

declare global {
  interface ReadableStream<R = any> {}
  interface WritableStream<W = any> {}
  interface TransformStream<I = any, O = any> {
    readonly readable: ReadableStream<O>;
    readonly writable: WritableStream<I>;
  }
}
