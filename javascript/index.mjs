// The package for import in Node: the one instance that require() gives,
// so that a program that does both has one Blanker class.
import cblank from './index.cjs';

export const { blank, Blanker, blankingStream, languageOf, languages, scan, titles } = cblank;
export default cblank;
