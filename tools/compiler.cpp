/*
 * Runs the whole build in order: plan, run the steps, install, check. Products without a package
 * go to `resources`, and what BuildPackages makes of the full set goes to `streaming`.
 */
#include "compiler.h"

#include "build/install.h"
#include "check/asset_check.h"
#include "check/shader_check.h"
#include "packages/packaging.h"
#include "pages/page_steps.h"
#include "plain/resource_steps.h"
#include "plain/text_steps.h"
#include "sound/sound_steps.h"

namespace AssetCompiler {

void Compile(const Folders& folders, const std::vector<SceneRule>& rules, Problems& problems) {
  Plan plan(folders.sources, problems);
  PlanResources(plan);
  PlanPages(plan);
  PlanTexts(plan, folders.base.empty() ? Path() : folders.base / "resources");
  PlanSounds(plan);
  ReportUnusedRecordings(plan);

  const Cache cache(folders.cache);
  const Products products = RunSteps(plan, cache);
  Products embedded = products;
  // Install expects places without a package, so the others are taken out of this copy; the full
  // set is still needed below.
  std::erase_if(embedded, [](const auto& product) { return !product.first.package.empty(); });
  Install(embedded, cache, folders.output / "resources", problems);
  const Products served = BuildPackages(products, cache, {folders.sources, problems});
  Install(served, cache, folders.output / "streaming", problems);
  if (!folders.published.empty()) {
    problems.Guard(folders.published, [&] {
      CheckVersions(folders.output / "streaming", folders.published, folders.sources / "catalogue.json", problems);
    });
  }

  // Shaders are read from the cache, but the assets are loaded from the output, so both installs
  // must come first.
  CheckShaders(products, cache, problems);
  CheckAssets(products, folders, rules, problems);
}

}  // namespace AssetCompiler
