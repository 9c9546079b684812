/*
 * Walks `resources` and the folders of `packages`, and plans a plain copy of each file or, for an
 * SVG, its cutouts, at the file's path relative to its folder.
 */
#include "plain/resource_steps.h"

#include "cutouts/cutout_steps.h"
#include "platform/base/strings.h"

namespace AssetCompiler {
namespace {

void PlanFile(Plan& plan, Path file, Path resourcePath, const std::string& package) {
  // Links are resolved first, so that "a.svg.link" becomes "a.svg" and still goes to the cutouts.
  // An absolute path in the link replaces the sources' path when joined.
  if (resourcePath.extension() == ".link") {
    file = plan.Sources() / Trim(AsText(ReadFile(file)));
    resourcePath.replace_extension();
  }
  if (resourcePath.extension() == ".svg") {
    PlanCutouts(plan, file, {resourcePath.replace_extension(), package});
  } else {
    plan.Copy(file, {resourcePath, package});
  }
}

void PlanFolder(Plan& plan, const Path& folder, const std::string& package) {
  for (const Path& file : FilesUnder(folder)) {
    if (file.filename().native().starts_with('.')) continue;
    plan.GetProblems().Guard(file, [&] { PlanFile(plan, file, file.lexically_relative(folder), package); });
  }
}

}  // namespace

void PlanResources(Plan& plan) {
  PlanFolder(plan, plan.Sources() / "resources", "");
  const Path packages = plan.Sources() / "packages";
  if (!std::filesystem::is_directory(packages)) return;
  // The set sorts the folders, as a directory iterator gives them in no fixed order.
  for (const Path& folder : std::set<Path>(std::filesystem::directory_iterator(packages), {})) {
    PlanFolder(plan, folder, folder.filename());
  }
}

}  // namespace AssetCompiler
