// What the WebAssembly module exports beside the C interface: which scan
// the module runs, for the package's tests to see that it chose right.
#include "blanker.h"

extern "C" int cblank_wasm_scan() {
  return static_cast<int>(library_scan());
}
