/*
 * Builds the tree of objects, moves objects within it and searches it. Each object is owned by its
 * parent's list of children or, as a root, by its scene's list, and Siblings picks the right one
 * of the two. Moves take the owning pointer out with Detach and put it into another list. Changes
 * that can affect activity end in Lifecycle::Refresh, and newly adopted components go through
 * Lifecycle::Synchronise.
 */
#include "platform/scene/scene_object.h"

#include <atomic>

#include "platform/scene/layers.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"

inline namespace Engine {
namespace {

std::uint64_t NextId() {
  static std::atomic<std::uint64_t> made = 1;
  return made++;
}

}  // namespace

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
  std::unique_ptr<SceneObject> made(new SceneObject(std::move(name), parent && parent->rectTransform));
  // It becomes a root first even when it has a parent, since SetParent needs a scene and a list of
  // siblings to take it from.
  SceneObject& object = Scenes::Active().Add(std::move(made));
  if (parent) object.SetParent(parent, Keep::Local);
  Lifecycle::Refresh(object);
  return &object;
}

void SceneObject::Describe(Schema<SceneObject>& schema) { schema.Method("SetActive", &SceneObject::SetActive); }

SceneObject::SceneObject(std::string name, bool isRectangle) : id(NextId()), name(std::move(name)) {
  // For a rectangle both pointers lead to the same component. Attach takes ownership of it, and
  // being called first puts the transform at the front of the components.
  rectTransform = isRectangle ? new RectTransform : nullptr;
  transform = isRectangle ? rectTransform : new Transform;
  Attach(std::unique_ptr<Component>(transform));
}

SceneObject::~SceneObject() { Expire(); }

std::string SceneObject::Path() const { return parent ? parent->Path() + "/" + name : name; }

void SceneObject::SetLayer(int value) {
  if (value < 0 || value >= kLayerCount) throw std::out_of_range(fmt::format("there is no layer {}", value));
  layer = value;
}

void SceneObject::SetActive(bool value) {
  // Setting the value that it already has does not refresh anything.
  if (std::exchange(active, value) != value) Lifecycle::Refresh(*this);
}

Ref<Transform> SceneObject::GetTransform() const { return transform; }
Ref<RectTransform> SceneObject::GetRectTransform() const { return rectTransform; }

void SceneObject::SetParent(const Ref<SceneObject>& newParent, Keep keep) {
  // With the same parent the object also keeps its place among its siblings.
  if (newParent == parent) return;
  // This covers the object itself as well. A cycle would leave the objects owning each other, and
  // the walks up to the root would not end.
  if (newParent && newParent->IsInside(*this)) {
    throw std::logic_error(fmt::format("\"{}\" cannot become a child of \"{}\"", Path(), newParent->Path()));
  }
  // The world values have to be read while the old parent is still in place.
  const Vec3 position = transform->Position();
  const Quat rotation = transform->Rotation();
  const Vec3 scale = transform->WorldScale();

  // Detach clears the scene, so it is noted beforehand; an object that loses its parent becomes a
  // root of that same scene.
  Scene& home = const_cast<Scene&>(GetScene());
  std::unique_ptr<SceneObject> self = Detach();
  if (newParent) {
    parent = newParent.Get();
    parent->children.push_back(std::move(self));
  } else {
    home.Add(std::move(self));
  }

  // Called once the new parent is set, because a RectTransform lays itself out against it here.
  transform->OnParentChanged();
  if (keep == Keep::World) {
    transform->SetRotation(rotation);
    transform->SetWorldScale(scale);
    transform->SetPosition(position);
  }
  Lifecycle::Refresh(*this);
}

bool SceneObject::IsBeingDestroyed() const {
  // The flag is looked for all the way up, so a child needs no flag of its own.
  for (const SceneObject* object = this; object; object = object->parent) {
    if (object->doomed) return true;
  }
  return false;
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
  return this == &ancestor || (parent && parent->IsInside(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
  std::vector<Ref<SceneObject>> all;
  for (const auto& child : children) all.push_back(child.get());
  return all;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children) {
    if (child->name != path.substr(0, slash)) continue;
    if (slash == path.npos) return child.get();
    // A namesake without the rest of the path does not end the search: if the first "Arm" has no
    // "Hand", the next "Arm" is tried.
    if (const Ref<SceneObject> found = child->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

int SceneObject::SiblingIndex() const {
  const auto& siblings = Siblings();
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  const auto old = siblings.begin() + SiblingIndex();
  std::unique_ptr<SceneObject> self = std::move(*old);
  siblings.erase(old);
  // The index applies to the list without this object: in A, B, C, moving A to 1 gives B, A, C,
  // and moving it to 5 gives B, C, A. A negative index makes it the first.
  siblings.insert(siblings.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(siblings)), std::move(self));
}

// Only a root holds a scene pointer, so children that move along with it need no update.
const Scene& SceneObject::GetScene() const { return parent ? parent->GetScene() : *scene; }

void SceneObject::KeepAcrossScenes() {
  // A root that is persistent already is left alone and keeps its place.
  if (!parent && scene != &Scenes::Persistent()) Scenes::Persistent().Add(Detach());
}

void SceneObject::Adopt(Component* component) {
  Attach(std::unique_ptr<Component>(component));
  Lifecycle::Synchronise(*component);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  static std::atomic<std::uint64_t> made = 0;
  component->object = this;
  // The running count tells components of equal priority apart by the order in which they were
  // attached.
  component->order = {Types().ViewOf(*component).Priority(), made++};
  components.push_back(std::move(component));
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
  // Not to be called between Detach and the next placement, when both parent and scene are null.
  return parent ? parent->children : scene->roots;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
  const auto place = Siblings().begin() + SiblingIndex();
  std::unique_ptr<SceneObject> self = std::move(*place);
  // The parent and scene are cleared only after this, since Siblings reads them. From here on the
  // returned pointer is the sole owner, and dropping it destroys the object.
  Siblings().erase(place);
  parent = nullptr;
  scene = nullptr;
  return self;
}

bool SceneObject::Search(Reach reach, Inactive inactive, Visitor visit, void* result) const {
  for (const auto& component : components) {
    if (visit(*component, result)) return true;
  }
  if (reach == Reach::Parents) return parent && parent->Search(reach, inactive, visit, result);
  if (reach == Reach::Self) return false;
  // An inactive child is passed over with its whole subtree. The object on which the search began
  // is never tested.
  return std::ranges::any_of(children, [&](const auto& child) {
    return (child->active || inactive == Inactive::Include) && child->Search(reach, inactive, visit, result);
  });
}

void Destroy(const Ref<SceneObject>& object, float delay) { Lifecycle::Doom(object, delay); }

}  // namespace Engine
