/*
 * Loads the installed products through the engine's own loaders and reports what fails. A stamp of
 * the products, the program and the base decides first whether there is anything to do. If there
 * is, one Checker mounts the resource folders and goes through the products, opening a package
 * when the first asset of it comes up. Scenes and templates are also built and put to the rules,
 * and their source files are searched for names from other worlds. The output must be installed
 * before this runs, because assets are read from there and not from the cache.
 */
#include "check/asset_check.h"

#include "app/types.h"
#include "content/data/manifests.h"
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

/// The world whose folder holds the path, by the first folder of every playset record's template: "Carnival/Midway"
/// and "Audio/Carnival/owl" are the carnival's. Empty for a path of no world.
std::string WorldOf(std::string_view path, const std::set<std::string>& worlds) {
  std::string folder = ToLower(path.substr(0, path.find('/')));
  // "Audio/Carnival/owl" first gives "audio"; with those 6 characters...wait
  if (folder == "audio" && path.find('/') != path.npos) {
    path.remove_prefix(folder.size() + 1);
    folder = ToLower(path.substr(0, path.find('/')));
  }
  // A slash must remain, so "Carnival" alone belongs to no world, and neither does "Audio/owl", of
  // which "owl" is left.
  return path.find('/') != path.npos && worlds.contains(folder) ? folder : "";
}

std::set<std::string> WorldFolders() {
  std::set<std::string> worlds;
  for (const auto& playset : Vantel::Data::PlaysetManifest::LoadEmbedded().playsets) {
    const std::string& path = playset->playsetTemplate;
    // A template that lies in no folder adds no world. Names are kept in lower case, as WorldOf
    // looks them up.
    if (path.find('/') != path.npos) worlds.insert(ToLower(path.substr(0, path.find('/'))));
  }
  return worlds;
}

/// Every text in the file that lies in a world's folder, with that world.
void FindWorldNames(const Json& json, const std::set<std::string>& worlds, std::map<std::string, std::string>& named) {
  if (json.IsText()) {
    // The first text found for a world is kept as its example; later ones are dropped by emplace.
    // Further down, objects are searched by their values, not their keys.
    if (std::string world = WorldOf(json.AsText(), worlds); !world.empty())
      named.emplace(std::move(world), json.AsText());
  } else if (json.IsList()) {
    for (const Json& item : json.AsList()) FindWorldNames(item, worlds, named);
  } else if (json.IsObject()) {
    for (const auto& [key, value] : json.AsObject()) FindWorldNames(value, worlds, named);
  }
}

// Tells the kind of a product by the first extension of the type, minding letter case.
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
    // The first exception ends the checks of this product, and the caller goes on with the next
    // one.
    try {
      if (Is<SceneFile>(place)) ApplyRules(*Load<SceneFile>(place), place, source);
      if (Is<Template>(place)) ApplyRules(*Load<Template>(place), place, source);
      if (Is<SceneFile>(place) || Is<Template>(place)) CheckWorldsApart(place, source);
      if (Is<DataAsset>(place)) Load<DataAsset>(place);
      if (Is<Material>(place)) Load<Material>(place);
      if (Is<Mesh>(place)) Load<Mesh>(place);
      if (place == Place{"scenes/scenelist.json"}) CheckSceneList();
    } catch (const std::exception& error) {
      // The source's name says more than the resource path that the engine puts first.
      const std::string message = ReplaceAll(error.what(), PackageRoot(), "");
      // The 2 stands for the colon and the space: for the path "a.mat", the message "a.mat: bad"
      // loses 7 characters and becomes "bad". The package root has to go first, or the message
      // would not start with the path.
      problems.Add(source, message.starts_with(place.path + ": ") ? message.substr(place.path.size() + 2) : message);
    }
  }

 private:
  template <Asset T>
  Shared<T> Load(const Place& place) {
    if (place.package.empty()) return Resources().Require<T>(place.path);
    // The lookup leaves an empty entry for a new package. Once opened, the library stays for the
    // later assets of that package; if opening throws, the entry stays empty and the next asset
    // tries again.
    Shared<AssetLibrary>& library = packages[place.package];
    if (!library) {
      const Path file = folders.output / "streaming" / PackagePath(place.package);
      library = AssetLibrary::Create(std::make_shared<WithTinyPictures>(*Package::Open(file)), PackageRoot());
    }
    return library->Require<T>(place.path);
  }

  void ApplyRules(const Blueprint& blueprint, const Place& place, const Path& source) {
    const std::unique_ptr<Scene> scene = blueprint.Build();
    // The rules share one check, and its faults all become problems of the same source.
    SceneCheck check{*scene, place.path, place.package};
    for (const SceneRule rule : rules) rule(check);
    for (const std::string& fault : check.faults) problems.Add(source, fault);
  }

  /// A world's file names no other world's assets, the kit's none, and a scene those of one world at most.
  void CheckWorldsApart(const Place& place, const Path& source) {
    // A template can also be made from a source that is not JSON, such as a cutout's SVG, and the
    // parser below needs JSON.
    if (source.extension() != ".prefab" && source.extension() != ".scene") return;
    // The manifest is read when the first such file comes up, and the result is kept for the rest.
    if (!worlds) worlds = WorldFolders();
    std::map<std::string, std::string> named;
    FindWorldNames(*Json::Parse(AsText(ReadFile(source))), *worlds, named);
    const std::string own = WorldOf(place.path, *worlds);
    // What is left are foreign worlds. For a file of no world the name is empty and nothing is
    // erased.
    named.erase(own);
    if (named.empty()) return;
    // The map is sorted, so the message names the alphabetically first world, and a file gets one
    // such problem at most.
    const auto& [world, text] = *named.begin();
    if (!own.empty()) {
      problems.Add(source,
                   fmt::format("a file of the world \"{}\" names \"{}\" of the world \"{}\"", own, text, world));
    } else if (place.path.starts_with("playset/kit/")) {
      // A scene outside all worlds may draw on one world; the second makes it a problem.
      problems.Add(source, fmt::format("the kit names \"{}\" of the world \"{}\"", text, world));
    } else if (Is<SceneFile>(place) && named.size() > 1) {
      problems.Add(source, fmt::format("a scene names the assets of two worlds, \"{}\" and \"{}\"", text,
                                       std::next(named.begin())->second));
    }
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
  std::optional<std::set<std::string>> worlds;
};

/// The schemas are spread over the whole program, so here, unlike in a step, any new link counts as a change.
std::string StampOf(const Products& products, const Folders& folders) {
  std::string state = std::to_string(fs::last_write_time("/proc/self/exe").time_since_epoch().count());
  // The map gives the products in a fixed order, so equal products give an equal stamp.
  for (const auto& [place, product] : products) state += place.package + place.path + product.artefact.hash;
  // The receipt that Install left beside the base's resources stands for their content.
  if (!folders.base.empty()) state += AsText(ReadFile(folders.base / "resources.receipt"));
  return HashOf(AsBytes(state));
}

}  // namespace

void CheckAssets(const Products& products, const Folders& folders, const std::vector<SceneRule>& rules,
                 Problems& problems) {
  // It lies beside the two installed folders, not in them, where Install would remove it as a
  // stray.
  const Path stampFile = folders.output / "checked.receipt";
  const std::string stamp = StampOf(products, folders);
  if (fs::exists(stampFile) && AsText(ReadFile(stampFile)) == stamp) return;

  Checker checker(folders, rules, problems);
  for (const auto& [place, product] : products) checker.Check(place, product.source);
  // Problems from earlier stages of the same build count too, so a stamp is left only when nothing
  // at all has been reported so far.
  if (problems.Empty()) WriteFile(stampFile, AsBytes(stamp));
}

}  // namespace AssetCompiler
