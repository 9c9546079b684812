#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/ref.h"

inline namespace Engine {

class Component;
class RectTransform;
class Scene;
class Transform;
template <class T>
class Schema;

/// Whether a search passes over inactive objects.
enum class Inactive { Skip, Include };

/// What an object keeps when it changes its parent.
enum class Keep { World, Local };

/// A named place in a scene, which owns its components and its children.
/// Searches go depth first, in sibling order, and find components by class, base class or interface.
class SceneObject final : public Tracked {
 public:
  /// An empty, active object; a root of the active scene when there is no parent. Under a canvas it is a rectangle.
  static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = nullptr);
  static void Describe(Schema<SceneObject>& schema);
  ~SceneObject() override;

  /// Its own number for the whole run, which no other object has had, and later objects have larger ones.
  std::uint64_t Id() const { return id; }
  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  /// The names from the root down, joined by "/".
  std::string Path() const;
  const std::string& Tag() const { return tag; }
  void SetTag(std::string value) { tag = std::move(value); }
  int Layer() const { return layer; }
  void SetLayer(int value);

  bool IsActive() const { return active; }
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool value);
  /// It, or an object that holds it, is to be destroyed at the end of this frame. Such an object no longer starts,
  /// and the searches over the scenes pass it over, while it and its hooks are still there.
  bool IsBeingDestroyed() const;

  Ref<Transform> GetTransform() const;
  /// False when the object is not part of a canvas.
  Ref<RectTransform> GetRectTransform() const;

  Ref<SceneObject> Parent() const { return parent; }
  /// Makes it the last child, or without a parent a root of its scene. Throws for a parent inside the object itself.
  void SetParent(const Ref<SceneObject>& newParent, Keep keep = Keep::World);
  /// True for the object itself too.
  bool IsInside(const SceneObject& ancestor) const;
  int ChildCount() const { return static_cast<int>(children.size()); }
  Ref<SceneObject> Child(int index) const { return children.at(index).get(); }
  std::vector<Ref<SceneObject>> Children() const;
  /// The descendant at a path of child names, such as "Arm/Hand"; active or not.
  Ref<SceneObject> FindChild(std::string_view path) const;
  int SiblingIndex() const;
  /// An index beyond the last sibling makes it the last.
  void SetSiblingIndex(int index);

  const Scene& GetScene() const;
  /// Lets a root object live through scene loads. It does nothing for a child.
  void KeepAcrossScenes();

  /// On an active object the component is created and enabled inside this call.
  template <class T, class... Args>
  Ref<T> AddComponent(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Adopt(component);
    return component;
  }

  template <class T>
  Ref<T> GetComponent() const {
    return First<T>(Reach::Self, Inactive::Include);
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    return All<T>(Reach::Self, Inactive::Include);
  }
  // These three look at the object itself first, whether it is active or not.
  template <class T>
  Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    return First<T>(Reach::Children, inactive);
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
    return All<T>(Reach::Children, inactive);
  }
  template <class T>
  Ref<T> GetComponentInParent() const {
    return First<T>(Reach::Parents, Inactive::Include);
  }

  // For the engine's walks over a whole tree, during which nothing may be added or moved.
  const std::vector<std::unique_ptr<SceneObject>>& OwnedChildren() const { return children; }
  const std::vector<std::unique_ptr<Component>>& OwnedComponents() const { return components; }

 private:
  friend class Lifecycle;
  friend class ObjectBuilder;
  friend class Scene;
  friend class Transform;

  enum class Reach { Self, Children, Parents };
  using Visitor = bool (*)(Component&, void* result);  // Returns true to end the search.

  SceneObject(std::string name, bool isRectangle);

  void Adopt(Component* component);
  void Attach(std::unique_ptr<Component> component);
  std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
  std::unique_ptr<SceneObject> Detach();
  bool Search(Reach reach, Inactive inactive, Visitor visit, void* result) const;

  template <class T>
  Ref<T> First(Reach reach, Inactive inactive) const {
    T* found = nullptr;
    const Visitor visit = [](auto& component, void* result) {
      return (*static_cast<T**>(result) = dynamic_cast<T*>(&component)) != nullptr;
    };
    Search(reach, inactive, visit, &found);
    return found;
  }

  template <class T>
  std::vector<Ref<T>> All(Reach reach, Inactive inactive) const {
    std::vector<Ref<T>> found;
    const Visitor visit = [](auto& component, void* result) {
      if (T* match = dynamic_cast<T*>(&component)) static_cast<std::vector<Ref<T>>*>(result)->push_back(match);
      return false;
    };
    Search(reach, inactive, visit, &found);
    return found;
  }

  std::uint64_t id;
  std::string name;
  std::string tag;
  int layer = 0;
  bool doomed = false;
  bool active = true;
  bool activeInHierarchy = false;
  SceneObject* parent = nullptr;
  Scene* scene = nullptr;  // of a root
  Transform* transform = nullptr;
  RectTransform* rectTransform = nullptr;
  std::vector<std::unique_ptr<Component>> components;  // the transform first
  std::vector<std::unique_ptr<SceneObject>> children;
};

/// Destroys the object with its children at the end of the frame, or of the one in which `delay` seconds of game time
/// have passed. Nothing happens for one that is already gone.
void Destroy(const Ref<SceneObject>& object, float delay = 0);

}  // namespace Engine
