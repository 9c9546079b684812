#pragma once

#include "build/runner.h"

namespace AssetCompiler {

/// Zips the products that belong to packages, and adds the version table. Gives the files of `streaming/`. `plan` is an
/// empty plan of the same sources.
Products BuildPackages(const Products& products, const Cache& cache, Plan plan);

}  // namespace AssetCompiler
