/*
 * Runs the steps of a plan on all cores, then merges their results on the calling thread.
 */
#include "build/runner.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace AssetCompiler {

void InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::atomic<std::size_t> next = 0;
  // No more threads than indices, so a count of zero starts none. The core count may be reported
  // as 0, hence the 1.
  std::vector<std::jthread> threads(std::min<std::size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
  for (std::jthread& thread : threads) {
    thread = std::jthread([&] {
      // The atomic increment hands each index to one thread. The threads join when the vector is
      // destroyed, before `next` goes.
      for (std::size_t index = next++; index < count; index = next++) work(index);
    });
  }
}

Products RunSteps(const Plan& plan, const Cache& cache) {
  const std::vector<Step>& steps = plan.Steps();
  Problems& problems = plan.GetProblems();
  std::vector<Artefacts> results(steps.size());
  InParallel(steps.size(), [&](std::size_t index) {
    // Each call writes its own slot, so no lock is needed.
    problems.Guard(steps[index].source, [&] { results[index] = cache.ResultOf(steps[index]); });
  });

  Products products;
  for (std::size_t index = 0; index < steps.size(); ++index) {
    for (const Artefact& artefact : results[index]) {
      // Going in plan order lets the earlier step keep the place, whichever finished first.
      const auto [product, isNew] = products.try_emplace(artefact.place, artefact, steps[index].source);
      if (isNew) continue;
      problems.Add(steps[index].source,
                   fmt::format("\"{}\" is also made from {}", artefact.place.path, product->second.source.string()));
    }
  }
  return products;
}

}  // namespace AssetCompiler
