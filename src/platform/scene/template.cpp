/*
 * Builds objects out of parsed files or live objects and hands them to the running scene. Each
 * build goes into a scene of its own that is not loaded; Instantiate then moves the root from
 * there into the active scene. Templates are expanded once, when a Blueprint is constructed, so
 * that it can be built repeatedly from the same list.
 */
#include "platform/scene/template.h"

#include <filesystem>

#include "platform/scene/expansion.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/object_builder.h"
#include "platform/scene/reader.h"
#include "platform/scene/scenes.h"
#include "platform/scene/transform.h"

inline namespace Engine {
namespace {

/// Makes the object and moves it to its place, with its hooks held back until `place` has run.
template <class Place>
Ref<SceneObject> Make(const Original& original, const Ref<SceneObject>& parent, Place place) {
  const std::unique_ptr<Scene> workshop = original.Build();
  SceneObject& object = *workshop->OwnedRoots().front();
  const bool active = object.IsActive();
  // Switched off before the move, so that no hook runs while the object is not yet under its
  // parent and in its place. The state that it was built with returns at the end, so an object
  // built inactive stays inactive.
  object.SetActive(false);
  Scenes::Active().TakeRootsOf(*workshop);
  object.SetParent(parent, Keep::Local);
  place(*object.GetTransform());
  object.SetActive(active);
  return &object;
}

}  // namespace

Blueprint::Blueprint(const AssetFile& file, const Json::List& objects)
    : path(file.path),
      name(std::filesystem::path(file.path).stem()),
      library(file.library),
      objects(ExpandObjects(objects, *file.library)) {}

std::unique_ptr<Scene> Blueprint::Build(std::string sceneName) const {
  auto scene = std::make_unique<Scene>(std::move(sceneName));
  Reader::Within(path, [&] { ObjectBuilder::Build(objects, *library, *scene); });
  return scene;
}

Result<Shared<Template>> Template::Decode(const AssetFile& file) {
  Shared<Template> made(new Template(file, Json::List(1, *Json::ParseStrictly(file.Text()))));
  if (made->Objects().size() != 1) return Fail("a template is one object");
  return made;
}

Result<Shared<SceneFile>> SceneFile::Decode(const AssetFile& file) {
  const Json json = *Json::ParseStrictly(file.Text());
  if (!json.IsList()) return Fail("a scene is a list of objects");
  return Shared<SceneFile>(new SceneFile(file, json.AsList()));
}

std::unique_ptr<Scene> Original::Build() const {
  // A stored template is tried first; the live object counts only without one.
  if (stored) return stored->Build();
  if (!live) throw std::logic_error("There is no template or object to instantiate");
  auto scene = std::make_unique<Scene>("");
  ObjectBuilder::Copy(*live, *scene);
  return scene;
}

Ref<SceneObject> Instantiate(const Original& original, const Ref<SceneObject>& parent) {
  return Make(original, parent, [](Transform&) {});
}

Ref<SceneObject> Instantiate(const Original& original, const Vec3& position, const Quat& rotation,
                             const Ref<SceneObject>& parent) {
  // The parent is already set when this runs, so both setters convert the world values into its
  // space.
  return Make(original, parent, [&](Transform& transform) {
    transform.SetPosition(position);
    transform.SetRotation(rotation);
  });
}

}  // namespace Engine
