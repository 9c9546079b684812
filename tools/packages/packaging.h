#pragma once

#include "build/runner.h"

namespace AssetCompiler {

/// Inside a package, this stands before every resource path.
inline constexpr std::string_view kPackageRoot = "assets/vantel_main/resources/";

/// A package's file, from the top of `streaming/`.
std::string PackagePath(const std::string& name);

/// Zips the products that belong to packages, and adds the version table. Gives the files of `streaming/`. `plan` is an
/// empty plan of the same sources.
Products BuildPackages(const Products& products, const Cache& cache, Plan plan);

}  // namespace AssetCompiler
