#pragma once

#include "platform/assets/resources.h"
#include "platform/base/json.h"
#include "platform/math/math.h"
#include "platform/scene/scene_object.h"

inline namespace Engine {

/// Objects as a file describes them, with the templates that they place already worked in.
class Blueprint {
 public:
  /// The file's name in lower case, without folder and extension.
  const std::string& Name() const { return name; }

  /// Makes the objects in a scene of their own that is not loaded, so no hook runs. Throws for anything in the file
  /// that does not fit the schemas, and names the place.
  std::unique_ptr<Scene> Build(std::string sceneName = {}) const;

 protected:
  Blueprint(const AssetFile& file, const Json::List& objects);

  const Json::List& Objects() const { return objects; }

 private:
  std::string path;
  std::string name;
  Shared<AssetLibrary> library;
  Json::List objects;
};

/// One object with its children, to be made any number of times.
class Template final : public Blueprint {
 public:
  static constexpr std::array kExtensions{".prefab"};
  static Result<Shared<Template>> Decode(const AssetFile& file);

  const Json& Root() const { return Objects().front(); }

 private:
  using Blueprint::Blueprint;
};

class SceneFile final : public Blueprint {
 public:
  static constexpr std::array kExtensions{".scene"};
  static Result<Shared<SceneFile>> Decode(const AssetFile& file);

 private:
  using Blueprint::Blueprint;
};

/// What `Instantiate` makes: a template, or a copy of a live object. A copy has the described fields of the original,
/// and its references into the original lead into the copy.
class Original {
 public:
  Original(Shared<Template> stored) : stored(std::move(stored)) {}
  Original(Ref<SceneObject> live) : live(std::move(live)) {}

  /// Throws when the original is missing.
  std::unique_ptr<Scene> Build() const;

 private:
  Shared<Template> stored;
  Ref<SceneObject> live;
};

/// Makes an object that keeps its local place under the parent, or in the active scene. Its created and enabled hooks
/// run inside this call, once it is in place.
Ref<SceneObject> Instantiate(const Original& original, const Ref<SceneObject>& parent = nullptr);
/// The same at a place in the world.
Ref<SceneObject> Instantiate(const Original& original, const Vec3& position, const Quat& rotation,
                             const Ref<SceneObject>& parent = nullptr);

}  // namespace Engine
