/*
 * Packs the products of each package into one zip and describes the zips in a version table.
 * BuildPackages groups the products by package, plans a step for each zip and runs them, since the
 * table needs the resulting hashes and sizes. The results are keyed by their path on the server.
 * CheckVersions compares such a table with a published one.
 */
#include "packages/packaging.h"

#include "content/packages/utility.h"
#include "content/packages/version_table.h"
#include "platform/base/strings.h"
#include "platform/storage/package.h"

namespace AssetCompiler {
namespace {

using namespace AssetBundles;

constexpr std::string_view kPlatform = "Android";
constexpr int kFirstVersion = 1;

std::string ServerPath(std::string_view fileName) {
  return fmt::format("{}/{}/{}", Utility::AssetBundlesOutputPath, kPlatform, fileName);
}

Step ZipStep(const Path& source, const std::string& name, const Artefacts& contents, const Cache& cache) {
  std::string listing;
  // Hash and path of each entry go into the fingerprint, so a changed, renamed, added or removed
  // product gives a different one.
  for (const Artefact& artefact : contents) listing += artefact.hash + artefact.place.path + '\n';
  return {source, Fingerprint().AddCode("packages").Add(name).Add(PackageRoot()).Add(listing),
          [name, &contents, &cache] {
            // The contents and the cache are held by reference, so both must outlive the running
            // of the step. BuildPackages keeps the contents in a map that it no longer changes
            // once steps are planned.
            Package::Entries entries;
            for (const Artefact& artefact : contents) {
              entries.emplace_back(PackageRoot() + artefact.place.path, cache.Read(artefact));
            }
            return Outputs{{{name}, *Package::Encode(entries)}};
          }};
}

/// Packages that the catalogue does not list are at their first version.
std::map<std::string, int> ReadVersions(const Path& catalogue, const std::map<std::string, Artefacts>& packages) {
  std::map<std::string, int> versions;
  // Without a catalogue the list is null, which counts as empty and leaves each package at its
  // first version.
  const Json listed = std::filesystem::exists(catalogue) ? ReadJson(catalogue)["versions"] : Json();
  for (const auto& [name, version] : listed.IsNull() ? Json::Members() : listed.AsObject()) {
    if (!packages.contains(name)) Refuse("there is no package \"{}\"", name);
    if (version.AsInt() < kFirstVersion) Refuse("the version of \"{}\" is below {}", name, kFirstVersion);
    versions[name] = version.AsInt();
  }
  return versions;
}

}  // namespace

std::string PackagePath(const std::string& name) {
  return ServerPath(name + Utility::GetDefaultAssetBundleExtenssion());
}

std::string PackageRoot() { return ToLower(Utility::AssetBundlesLoadPath); }

Products BuildPackages(const Products& products, const Cache& cache, Plan plan) {
  std::map<std::string, Artefacts> packages;
  for (const auto& [place, product] : products) {
    if (!place.package.empty()) packages[place.package].push_back(product.artefact);
  }
  const Path catalogue = plan.Sources() / "catalogue.json";
  std::map<std::string, int> versions;
  // The assignment happens only after the whole list has been accepted, so a refused entry leaves
  // the map empty and not half filled.
  plan.GetProblems().Guard(catalogue, [&] { versions = ReadVersions(catalogue, packages); });
  for (const auto& [name, contents] : packages) plan.Add(ZipStep(catalogue, name, contents, cache));

  // Unlike resources, these files keep their letter case, so they are put in their places after the cache.
  Products files;
  const auto put = [&](std::string_view fileName, Artefact artefact) {
    artefact.place = {ServerPath(fileName)};
    files[artefact.place] = {artefact, catalogue};
  };
  AssetBundleTargetDataBase table{.buildTarget = std::string(kPlatform)};
  for (const auto& [place, zip] : RunSteps(plan, cache)) {
    // A listed version is kept and a missing one is inserted: with farm listed at 3, farm gets 3
    // and an unlisted package gets 1.
    const AssetBundleInfo info{.assetBundleName = place.path,
                               .hashAssetBundle = zip.artefact.hash,
                               .version = versions.try_emplace(place.path, kFirstVersion).first->second,
                               .size = std::int64_t(zip.artefact.size),
                               .extension = Utility::GetDefaultAssetBundleExtenssion()};
    table.Add(info);
    put(info.FileName(), zip.artefact);
  }
  // Has to come after the loop that fills the table, and be the last step added, because the next
  // line takes its result from the end of the plan.
  plan.Write(catalogue, {"table"}, table.Pack());
  put(Utility::AssetBundlesVersionFileName, cache.ResultOf(plan.Steps().back()).front());
  return files;
}

void CheckVersions(const Path& streaming, const Path& publishedTable, const Path& catalogue, Problems& problems) {
  const auto read = [](const Path& file) { return *AssetBundleTargetDataBase::Unpack(ReadFile(file)); };
  const AssetBundleTargetDataBase built = read(streaming / ServerPath(Utility::AssetBundlesVersionFileName));
  const AssetBundleTargetDataBase published = read(publishedTable);
  for (const auto& old : published.lstAssetBundleInfo) {
    const auto now = built.GetAssetBundleInfo(old->assetBundleName);
    if (!now) continue;
    // The comparison adds 1 when the hashes differ. A package published at version 4 needs at
    // least 4 if it is unchanged, and 5 if it has changed.
    const int needed = old->version + (now->hashAssetBundle != old->hashAssetBundle);
    if (now->version >= needed) continue;
    problems.Add(catalogue, fmt::format("raise the version of \"{}\" to {}, or devices will keep the copy they have",
                                        now->assetBundleName, needed));
  }
}

}  // namespace AssetCompiler
