#pragma once

#include <cstddef>
#include <functional>
#include <map>

#include "build/cache.h"

namespace AssetCompiler {

/// A compiled file and the source that it comes from.
struct Product {
  Artefact artefact;
  Path source;
};
using Products = std::map<Place, Product>;

/// Calls `work` with every index below `count`, on all cores. The call must not throw.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& work);

/// Gets the result of every step. A step that throws, or that writes to another's place, is a problem of the plan.
Products RunSteps(const Plan& plan, const Cache& cache);

}  // namespace AssetCompiler
