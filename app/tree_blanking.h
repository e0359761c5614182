// cblank99 -r and -d: files and whole folders, each file blanked in its own
// language by threads of their own, the results written in a fixed order to
// standard output, or each to its own file below a folder.
#pragma once

#include <cstddef>

struct language;

struct tree_options {
  const language *named;  // --language's, or null: each file's own
  unsigned keep;          // the view's kinds, and CBLANK_INTERPRETER for that engine
  const char *engine;     // the engine's name, as --verbose gives it
  unsigned jobs;          // the threads that blank, 1 or more
  const char *output_dir; // -d's folder, or null for standard output
  bool recursive;         // -r: a folder is walked, not refused
  bool verbose;           // name each input's language and engine, and each file skipped
};

// Blanks the inputs, `count` names of files, folders (with -r) or "-" for
// standard input, in the order `find ... | sort` gives each folder's files.
// A file below a folder that names no language it reads (by -l, its suffix
// or its "#!" line) is skipped. Returns whether every input was read whole
// and written; each failure is named on standard error as it comes.
bool blank_trees(const char *const *names, std::size_t count, const tree_options &options);
