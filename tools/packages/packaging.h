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

/// Blames the catalogue for each package of `streaming` that has changed since it was published and has no higher
/// version, or whose version has fallen. Throws when a table cannot be read.
void CheckVersions(const Path& streaming, const Path& publishedTable, const Path& catalogue, Problems& problems);

}  // namespace AssetCompiler
