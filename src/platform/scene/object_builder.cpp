/*
 * Builds scene objects from expanded JSON or from an existing object, in two passes. The first
 * makes the whole tree of objects and components and notes in `unread` or `uncopied` which fields
 * are still to be filled. The second fills them, when everything they may refer to in that tree
 * exists, whatever its place in the order.
 */
#include "platform/scene/object_builder.h"

#include "platform/scene/rect_transform.h"
#include "platform/scene/scenes.h"
#include "platform/scene/values.h"

inline namespace Engine {
namespace {

// Keys that start with a capital name components. The others must stand in one of these two lists,
// or `Make` refuses them.
constexpr std::string_view kObjectKeys[] = {"name",     "active",   "tag",   "layer",
                                            "position", "rotation", "scale", "children"};
constexpr std::string_view kRectangleKeys[] = {"anchor", "pivot", "at", "size", "margin"};

bool NamesComponent(std::string_view key) { return !key.empty() && key[0] >= 'A' && key[0] <= 'Z'; }

template <class Keys>
bool IsOneOf(std::string_view key, const Keys& keys) {
  return std::ranges::find(keys, key) != std::end(keys);
}

std::unique_ptr<Component> AsComponent(std::unique_ptr<Tracked> made) {
  // The check comes before `release`, so a refused object still has an owner that frees it.
  if (!dynamic_cast<Component*>(made.get())) Reader::Refuse("it is no component");
  return std::unique_ptr<Component>(static_cast<Component*>(made.release()));
}

/// Minimum and maximum, from a name, a point or four numbers.
Vec4 ReadAnchors(const Json& json, Reader& reader) {
  // The four numbers are minimum x and y, then maximum x and y, with y = 1 at the top. "fill-x"
  // thus spans the full width at half height.
  static const std::map<std::string, Vec4> kNamed = {
      {"top-left", {0, 1, 0, 1}},    {"top", {.5, 1, .5, 1}},       {"top-right", {1, 1, 1, 1}},
      {"left", {0, .5, 0, .5}},      {"center", {.5, .5, .5, .5}},  {"right", {1, .5, 1, .5}},
      {"bottom-left", {0, 0, 0, 0}}, {"bottom", {.5, 0, .5, 0}},    {"bottom-right", {1, 0, 1, 0}},
      {"fill", {0, 0, 1, 1}},        {"fill-x", {0, .5, 1, .5}},    {"fill-y", {.5, 0, .5, 1}},
      {"fill-top", {0, 1, 1, 1}},    {"fill-bottom", {0, 0, 1, 0}}, {"fill-left", {0, 0, 0, 1}},
      {"fill-right", {1, 0, 1, 1}}};
  if (json.IsText()) {
    if (!kNamed.contains(json.AsText())) Reader::Refuse("there is no place called {}", json.Dump());
    return kNamed.at(json.AsText());
  }
  // Two numbers are a point that serves as both corners: [0.2, 0.8] gives 0.2, 0.8, 0.2, 0.8.
  if (json.AsList().size() != 2) return ReadAs<Vec4>(json, reader);
  const Vec2 point = ReadAs<Vec2>(json, reader);
  return {point, point};
}

/// Calls `use` with the member, if the object has it.
template <class Use>
void With(const Json& json, std::string_view key, Use use) {
  if (json.Has(key)) Reader::Within(key, [&] { use(json[key]); });
}

void ReadRectangle(RectTransform& rect, const Json& json, Reader& reader) {
  // With a size the rectangle sits at its parent's centre by default; without one it fills the
  // parent.
  Vec4 anchors = json.Has("size") ? Vec4(0.5f) : Vec4(0, 0, 1, 1);
  With(json, "anchor", [&](const Json& value) { anchors = ReadAnchors(value, reader); });
  rect.SetAnchors({anchors[0], anchors[1]}, {anchors[2], anchors[3]});
  // The pivot accepts the same names as the anchor.
  With(json, "pivot", [&](const Json& value) { rect.SetPivot(ReadAnchors(value, reader)); });
  With(json, "size", [&](const Json& value) { rect.SetSizeDelta(ReadAs<Vec2>(value, reader)); });
  With(json, "at", [&](const Json& value) { rect.SetAnchoredPosition(ReadAs<Vec2>(value, reader)); });
  // The margin comes last, because it shifts the offsets that the members above have produced. Its
  // order is left, bottom, right, top: [10, 5, 20, 0] moves the minimum corner by (10, 5) and the
  // maximum corner by (-20, 0).
  With(json, "margin", [&](const Json& value) {
    const Vec4 margin = ReadAs<Vec4>(value, reader);
    rect.SetOffsets(rect.OffsetMin() + Vec2(margin[0], margin[1]), rect.OffsetMax() - Vec2(margin[2], margin[3]));
  });
}

void ReadObject(SceneObject& object, const Json& json, Reader& reader) {
  Transform& transform = *object.GetTransform();
  With(json, "active", [&](const Json& value) { object.SetActive(value.AsBool()); });
  With(json, "tag", [&](const Json& value) { object.SetTag(value.AsText()); });
  With(json, "layer", [&](const Json& value) { object.SetLayer(Detail::ReadLayer(value)); });
  if (object.GetRectTransform()) ReadRectangle(*object.GetRectTransform(), json, reader);
  With(json, "position", [&](const Json& value) { transform.SetLocalPosition(ReadAs<Vec3>(value, reader)); });
  With(json, "rotation", [&](const Json& value) { transform.SetLocalRotation(ReadAs<Quat>(value, reader)); });
  With(json, "scale", [&](const Json& value) {
    // Two numbers leave the third axis without a scale, so `kForward` is added in that case only.
    const bool flat = value.IsList() && value.AsList().size() == 2;
    transform.SetLocalScale(ReadAs<Vec3>(value, reader) + (flat ? kForward : Vec3()));
  });
}

}  // namespace

void ObjectBuilder::Build(const Json::List& objects, AssetLibrary& assets, Scene& scene) {
  ObjectBuilder builder(scene);
  for (const Json& object : objects) builder.Make(object, nullptr, assets);

  for (const Unread& entry : builder.unread) {
    Component& component = *entry.component;
    // The reader gets the component's object as the starting point for references.
    Reader reader(assets, component.Object().Get());
    const TypeView& view = Types().ViewOf(component);
    try {
      for (const auto& [name, value] : entry.fields->AsObject()) {
        // "enabled" belongs to each component and not to the fields of its type, so it is handled
        // here.
        name == "enabled" ? component.SetEnabled(value.AsBool()) : view.ReadField(component, name, value, reader);
      }
    } catch (const std::exception& error) {
      Reader::Refuse("{}: {}: {}", component.Object()->Path(), entry.type, error.what());
    }
  }
}

void ObjectBuilder::Copy(const SceneObject& original, Scene& scene) {
  ObjectBuilder builder(scene);
  builder.MakeCopy(original, nullptr);
  // By now `copier` knows the twin of each original, so references within the copied tree can lead
  // to the copies.
  for (const auto& [from, to] : builder.uncopied) Types().ViewOf(*from).CopyFields(*from, *to, builder.copier);
}

SceneObject& ObjectBuilder::Add(std::string name, SceneObject* parent, bool isRectangle) {
  // The scene takes ownership first; the parent is set afterwards, keeping the local placement.
  SceneObject& object = scene.Add(std::unique_ptr<SceneObject>(new SceneObject(std::move(name), isRectangle)));
  object.SetParent(parent, Keep::Local);
  return object;
}

void ObjectBuilder::Make(const Json& json, SceneObject* parent, AssetLibrary& assets) {
  const std::string name = json["name"].IsText() ? json["name"].AsText() : "";
  SceneObject* object = nullptr;
  try {
    // The constructor must be told whether the object is a rectangle. That depends on the parent,
    // the keys and the needs of the components, which is why the components are made before their
    // object.
    bool isRectangle = parent && parent->rectTransform;
    std::vector<std::unique_ptr<Component>> components;
    for (const auto& [key, value] : json.AsObject()) {
      isRectangle |= IsOneOf(key, kRectangleKeys);
      if (IsOneOf(key, kObjectKeys) || IsOneOf(key, kRectangleKeys)) continue;
      if (!NamesComponent(key)) Reader::Refuse("an object has no key \"{}\"", key);
      // A list makes one component per item, so two records under one key give two components of
      // that type. Any other value is treated as a list of one.
      for (const Json& fields : value.IsList() ? std::span(value.AsList()) : std::span(&value, 1)) {
        Component& component = *components.emplace_back(AsComponent(Types().Make(key)));
        isRectangle |= Types().ViewOf(component).NeedsRectangle();
        // The fields are kept by address, so the JSON must stay where it is until `Build` has read
        // them.
        unread.push_back({&component, key, &fields});
      }
    }

    object = &Add(name, parent, isRectangle);
    for (auto& component : components) object->Attach(std::move(component));
    Reader reader(assets);
    ReadObject(*object, json, reader);
  } catch (const std::exception& error) {
    Reader::Refuse("{}{}: {}", parent ? parent->Path() + "/" : "", name, error.what());
  }

  // Children are made outside the `try`, since their errors already carry the full path and would
  // otherwise get it a second time.
  if (!json.Has("children")) return;
  for (const Json& child : json["children"].AsList()) Make(child, object, assets);
}

void ObjectBuilder::MakeCopy(const SceneObject& original, SceneObject* parent) {
  SceneObject& copy = Add(original.name, parent, original.rectTransform != nullptr);
  copy.tag = original.tag;
  copy.layer = original.layer;
  copy.active = original.active;
  copy.transform->CopyFrom(*original.transform);
  copier.Pair(original, copy);
  copier.Pair(*original.transform, *copy.transform);

  for (const auto& component : original.components) {
    // `Add` has already made the transform, and its values were copied above.
    if (component.get() == original.transform) continue;
    copy.Attach(AsComponent(Types().ViewOf(*component).MakeAnother()));
    // `Attach` puts the new component at the end of the list.
    Component& twin = *copy.components.back();
    twin.SetEnabled(component->IsEnabled());
    copier.Pair(*component, twin);
    // Only noted here: its fields may refer to objects whose copies are made later in this walk.
    uncopied.emplace_back(component.get(), &twin);
  }
  for (const auto& child : original.children) MakeCopy(*child, &copy);
}

}  // namespace Engine
