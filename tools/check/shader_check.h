#pragma once

#include "build/runner.h"

namespace AssetCompiler {

/// Parses every shader, and has OpenGL compile it offscreen. On a machine where OpenGL does not start, parsing is all.
/// Main thread only.
void CheckShaders(const Products& products, const Cache& cache, Problems& problems);

}  // namespace AssetCompiler
