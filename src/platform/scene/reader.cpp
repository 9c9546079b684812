/*
 * Resolves the text paths of a file to live objects and components, and looks up copies by their
 * originals. FindTarget cuts a path at "@", lets FindObject walk the object part from the holder,
 * and then picks among that object's components. A path that leads nowhere, or to equally near
 * namesakes, throws through Refuse, while CopyOf answers null.
 */
#include "platform/scene/reader.h"

#include "platform/base/names.h"
#include "platform/base/strings.h"
#include "platform/scene/scenes.h"

inline namespace Engine {
namespace {

/// The object of that name which lies least deep under the given ones.
SceneObject* FindNearest(const std::vector<std::unique_ptr<SceneObject>>& tops, std::string_view name) {
  std::vector<SceneObject*> level;
  for (const auto& top : tops) level.push_back(top.get());
  while (!level.empty()) {
    SceneObject* found = nullptr;
    std::vector<SceneObject*> below;
    for (SceneObject* object : level) {
      if (object->Name() == name) {
        // Two matches on one level are refused, but a namesake deeper down is no rival, as the
        // search returns before reaching it.
        if (found) Reader::Refuse("\"{}\" may be \"{}\" or \"{}\"", name, found->Path(), object->Path());
        found = object;
      }
      for (const auto& child : object->OwnedChildren()) below.push_back(child.get());
    }
    if (found) return found;
    level = std::move(below);
  }
  return nullptr;
}

// Widens the scope step by step: what lies below the holder, the holder itself, the same for each
// ancestor, and at last the trees of all roots.
SceneObject* FindOutwards(SceneObject& holder, std::string_view name) {
  for (SceneObject* scope = &holder; scope; scope = scope->Parent().Get()) {
    if (SceneObject* inside = FindNearest(scope->OwnedChildren(), name)) return inside;
    if (scope->Name() == name) return scope;
  }
  return FindNearest(holder.GetScene().OwnedRoots(), name);
}

}  // namespace

SceneObject& Reader::FindObject(std::string_view path) const {
  if (!holder) Refuse("a data asset cannot refer to the object \"{}\"", path);
  SceneObject* object = holder;
  bool first = true;
  for (const std::string& step : Split(path, '/')) {
    if (step == "..") {
      object = object->Parent().Get();
    } else if (step != ".") {
      // Only a first step searches outwards. "Lamp" may thus be found anywhere in the scene, while
      // "./Lamp" must lie below the holder, though at any depth.
      object = first ? FindOutwards(*object, step) : FindNearest(object->OwnedChildren(), step);
    }
    if (!object) Refuse("there is no object \"{}\"", path);
    first = false;
  }
  return *object;
}

Tracked& Reader::FindTarget(std::string_view path, bool (*accepts)(Tracked&), const std::type_info& wanted) const {
  const size_t at = path.find('@');
  const std::string_view choice = at == path.npos ? "" : path.substr(at + 1);
  SceneObject& object = FindObject(path.substr(0, at));
  if (choice.empty() && accepts(object)) return object;

  const std::optional<int> index = ParseNumber<int>(choice);
  // The index counts accepted components only, from 0: "Door@1" is the second one that `accepts`
  // takes. Without an index the first match wins.
  int skip = index.value_or(0);
  for (const auto& owned : object.OwnedComponents()) {
    Component& component = *owned;
    const std::string type = FullTypeName(typeid(component));
    // A type may be given without its namespace, but only in whole parts: "Door" fits "Game.Door"
    // and not "Game.TrapDoor".
    const bool named = type == choice || (type.ends_with(choice) && type[type.size() - choice.size() - 1] == '.');
    const bool chosen = choice.empty() || index || named;
    if (chosen && accepts(component) && skip-- == 0) return component;
  }
  Refuse("\"{}\" has no {}", path, ShortTypeName(wanted));
}

void Reader::RefuseAt(std::string_view place, const std::exception& error) { Refuse("{}: {}", place, error.what()); }

// Null for anything outside the copied subtree, which makes Map keep the original reference.
Tracked* Copier::CopyOf(const Tracked* original) const {
  const auto pair = copies.find(original);
  return pair == copies.end() ? nullptr : pair->second;
}

}  // namespace Engine
