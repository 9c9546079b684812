#pragma once

#include "platform/base/json.h"
#include "platform/scene/reader.h"
#include "platform/scene/scene_object.h"

inline namespace Engine {

/// Makes objects in a scene that is not loaded. All of them exist before the first field is filled, so references can
/// point in any direction.
class ObjectBuilder {
 public:
  /// From expanded objects of a file.
  static void Build(const Json::List& objects, AssetLibrary& assets, Scene& scene);
  static void Copy(const SceneObject& original, Scene& scene);

 private:
  struct Unread {
    Component* component;
    std::string_view type;
    const Json* fields;
  };

  explicit ObjectBuilder(Scene& scene) : scene(scene) {}

  SceneObject& Add(std::string name, SceneObject* parent, bool isRectangle);
  void Make(const Json& json, SceneObject* parent, AssetLibrary& assets);
  void MakeCopy(const SceneObject& original, SceneObject* parent);

  Scene& scene;
  std::vector<Unread> unread;
  Copier copier;
  std::vector<std::pair<Component*, Component*>> uncopied;
};

}  // namespace Engine
