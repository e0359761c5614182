// Which scan finds the entries: the widest that the processor has, chosen
// once when the program starts.
#pragma once

#include "vector_scans.h"

// simd128 is WebAssembly's, in a module built for engines that have it.
enum class scan_path { plain, sse2, avx2, simd128 };

// The widest scan this processor has, up to `widest`.
inline scan_path fastest_scan(scan_path widest) {
#ifdef CBLANK_VECTOR_SCANS
  __builtin_cpu_init(); // may run before the C library's own start-up code
  if (widest >= scan_path::avx2 && __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi"))
    return scan_path::avx2;
  if (widest >= scan_path::sse2) return scan_path::sse2;
#endif
#ifdef __wasm_simd128__
  if (widest == scan_path::simd128) return scan_path::simd128;
#endif
  (void)widest;
  return scan_path::plain;
}

inline const char *scan_name(scan_path path) {
  return path == scan_path::avx2      ? "avx2"
         : path == scan_path::sse2    ? "sse2"
         : path == scan_path::simd128 ? "simd128"
                                      : "plain";
}
