#pragma once

#include "build/runner.h"

namespace AssetCompiler {

/// A package's file, from the top of `streaming/`.
std::string PackagePath(const std::string& name);

/// What stands before every resource path inside a package, in lower case.
std::string PackageRoot();

/// Zips the products that belong to packages, and adds the version table. Gives the files of `streaming/`. `plan` is an
/// empty plan of the same sources.
Products BuildPackages(const Products& products, const Cache& cache, Plan plan);

}  // namespace AssetCompiler
