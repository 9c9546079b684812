#pragma once

#include "build/runner.h"

namespace AssetCompiler {

/// Makes the folder hold these products, each at the path of its place, and nothing else. Files that are right already
/// are not touched. What it wrote is remembered in a file beside the folder.
void Install(const Products& products, const Cache& cache, const Path& folder, Problems& problems);

}  // namespace AssetCompiler
