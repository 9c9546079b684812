#include "check/asset_check.h"

#include "app/types.h"
#include "packages/packaging.h"
#include "platform/assets/asset_source.h"
#include "platform/base/strings.h"
#include "platform/graphics/material.h"
#include "platform/graphics/mesh.h"
#include "platform/graphics/picture.h"
#include "platform/scene/data_asset.h"
#include "platform/scene/template.h"
#include "platform/storage/package.h"

namespace AssetCompiler {
namespace {

namespace fs = std::filesystem;

/// Gives one pixel for every picture, since decoding them would take most of the time and prove nothing.
class WithTinyPictures final : public AssetSource {
 public:
  explicit WithTinyPictures(Shared<AssetSource> source) : source(std::move(source)) {}

  bool Contains(const std::string& path) const override { return source->Contains(path); }
  std::vector<std::string> List(const std::string& folder) const override { return source->List(folder); }
  std::optional<Bytes> Read(const std::string& path) const override {
    return path.ends_with(".png") ? pixel : source->Read(path);
  }

 private:
  Shared<AssetSource> source;
  Bytes pixel = Picture(1, 1).EncodePng();
};

template <Asset T>
bool Is(const Place& place) {
  return place.path.ends_with(T::kExtensions.front());
}

class Checker final {
 public:
  Checker(const Folders& folders, const std::vector<SceneRule>& rules, Problems& problems)
      : folders(folders), rules(rules), problems(problems) {
    AddAllTypes(Types());
    for (const Path& data : {folders.base, folders.output}) {
      if (data.empty()) continue;
      Resources().Mount(std::make_shared<WithTinyPictures>(std::make_shared<FolderSource>(data / "resources")));
    }
  }
  ~Checker() { AssetLibrary::UnloadUnused(); }

  void Check(const Place& place, const Path& source) {
    try {
      if (Is<SceneFile>(place)) ApplyRules(*Load<SceneFile>(place), place, source);
      if (Is<Template>(place)) ApplyRules(*Load<Template>(place), place, source);
      if (Is<DataAsset>(place)) Load<DataAsset>(place);
      if (Is<Material>(place)) Load<Material>(place);
      if (Is<Mesh>(place)) Load<Mesh>(place);
      if (place == Place{"scenes/scenelist.json"}) CheckSceneList();
    } catch (const std::exception& error) {
      // The source's name says more than the resource path that the engine puts first.
      const std::string message = ReplaceAll(error.what(), PackageRoot(), "");
      problems.Add(source, message.starts_with(place.path + ": ") ? message.substr(place.path.size() + 2) : message);
    }
  }

 private:
  template <Asset T>
  Shared<T> Load(const Place& place) {
    if (place.package.empty()) return Resources().Require<T>(place.path);
    Shared<AssetLibrary>& library = packages[place.package];
    if (!library) {
      const Path file = folders.output / "streaming" / PackagePath(place.package);
      library = AssetLibrary::Create(std::make_shared<WithTinyPictures>(*Package::Open(file)), PackageRoot());
    }
    return library->Require<T>(place.path);
  }

  void ApplyRules(const Blueprint& blueprint, const Place& place, const Path& source) {
    const std::unique_ptr<Scene> scene = blueprint.Build();
    SceneCheck check{*scene, place.path, place.package};
    for (const SceneRule rule : rules) rule(check);
    for (const std::string& fault : check.faults) problems.Add(source, fault);
  }

  static void CheckSceneList() {
    for (const std::string& name : Scenes::Names()) {
      if (!Resources().Contains<SceneFile>("Scenes/" + name)) Refuse("there is no scene \"{}\"", name);
    }
  }

  const Folders& folders;
  const std::vector<SceneRule>& rules;
  Problems& problems;
  std::map<std::string, Shared<AssetLibrary>> packages;
};

/// The schemas are spread over the whole program, so here, unlike in a step, any new link counts as a change.
std::string StampOf(const Products& products, const Folders& folders) {
  std::string state = std::to_string(fs::last_write_time("/proc/self/exe").time_since_epoch().count());
  for (const auto& [place, product] : products) state += place.package + place.path + product.artefact.hash;
  if (!folders.base.empty()) state += AsText(ReadFile(folders.base / "resources.receipt"));
  return HashOf(AsBytes(state));
}

}  // namespace

void CheckAssets(const Products& products, const Folders& folders, const std::vector<SceneRule>& rules,
                 Problems& problems) {
  const Path stampFile = folders.output / "checked.receipt";
  const std::string stamp = StampOf(products, folders);
  if (fs::exists(stampFile) && AsText(ReadFile(stampFile)) == stamp) return;

  Checker checker(folders, rules, problems);
  for (const auto& [place, product] : products) checker.Check(place, product.source);
  if (problems.Empty()) WriteFile(stampFile, AsBytes(stamp));
}

}  // namespace AssetCompiler
