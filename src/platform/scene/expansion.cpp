/*
 * Turns object descriptions that build on templates into plain ones. `ExpandObjects` starts from
 * the template's root or an empty record, and `Apply` lays the description's own members over it.
 * Both call each other for nested children, so templates may appear at any depth.
 */
#include "platform/scene/expansion.h"

#include "platform/base/strings.h"
#include "platform/scene/reader.h"
#include "platform/scene/template.h"
#include "platform/scene/type_list.h"

inline namespace Engine {
namespace {

/// Records are merged member by member; any other value replaces the old one.
void Merge(Json& value, const Json& change) {
  // Changing {"a": 1, "b": 2} by {"b": 3} gives {"a": 1, "b": 3}. A null inside a record replaces
  // the value; it removes nothing, unlike a null that `Apply` meets directly.
  if (!value.IsObject() || !change.IsObject()) {
    value = change;
    return;
  }
  for (const auto& [key, member] : change.AsObject()) Merge(value.Member(key), member);
}

/// The key of a member that names the same type as this key does, by more or less of its namespace. Itself otherwise.
std::string KeyOfType(const Json& object, const std::string& key) {
  const auto namesType = [](const std::string& name) { return !name.empty() && name[0] >= 'A' && name[0] <= 'Z'; };
  if (object.Has(key) || !namesType(key) || !object.IsObject()) return key;
  const std::type_info* type = nullptr;
  for (const auto& [name, member] : object.AsObject()) {
    const std::type_info* other = namesType(name) ? Types().Find(name) : nullptr;
    if (!other) continue;
    // The key's own type is looked up only once the object has a member that names a type. An
    // unknown key is returned as it is.
    if (!type && !(type = Types().Find(key))) return key;
    if (*other == *type) return name;
  }
  return key;
}

/// The descendant of that name which lies least deep.
Json* FindDescendant(Json& object, const std::string& name) {
  // The queue makes the search go level by level: all children are compared before the first
  // grandchild.
  std::deque<Json*> queue{&object};
  for (; !queue.empty(); queue.pop_front()) {
    if (!queue.front()->Has("children")) continue;
    for (Json& child : queue.front()->Member("children").AsList()) {
      if (child["name"] == Json(name)) return &child;
      queue.push_back(&child);
    }
  }
  return nullptr;
}

void Apply(Json& object, const Json& changes, AssetLibrary& assets) {
  for (const auto& [key, value] : changes.AsObject()) {
    // "with" is handled below, the other two by `ExpandObjects`.
    if (key == "template" || key == "with" || key == "copies") continue;
    if (key == "children") {
      // Children are added to those of the template and do not replace them. To change an existing
      // child, a description uses "with".
      for (Json& child : ExpandObjects(value.AsList(), assets)) object.Member(key).Append(std::move(child));
    } else if (value.IsNull()) {
      if (!object.Has(KeyOfType(object, key))) Reader::Refuse("there is no \"{}\" to remove", key);
      object.Remove(KeyOfType(object, key));
    } else {
      Merge(object.Member(KeyOfType(object, key)), value);
    }
  }

  // This comes after the other members, so a path can also reach children that the same
  // description has just added.
  if (!changes.Has("with")) return;
  for (const auto& change : changes["with"].AsObject()) {
    Json* target = &object;
    // Each step searches the whole subtree of the one before: "Body/Hand" finds `Hand` even when
    // it lies several levels below `Body`.
    for (const std::string& step : Split(change.first, '/')) {
      target = FindDescendant(*target, step);
      if (!target) Reader::Refuse("with: there is no object \"{}\"", change.first);
    }
    Reader::Within(change.first, [&] { Apply(*target, change.second, assets); });
  }
}

}  // namespace

Json::List ExpandObjects(const Json::List& objects, AssetLibrary& assets) {
  Json::List expanded;
  for (const Json& source : objects) {
    Reader::Within(source["name"].IsText() ? source["name"].AsText() : "(unnamed)", [&] {
      Json object = Json::Members();
      if (source.Has("template")) object = assets.Require<Template>(source["template"].AsText())->Root();
      Apply(object, source, assets);
      if (!source.Has("copies")) return expanded.push_back(std::move(object));
      // Each copy starts from the finished object, which is not itself added: a list of three
      // gives three objects, an empty list none.
      for (const Json& changes : source["copies"].AsList()) Apply(expanded.emplace_back(object), changes, assets);
    });
  }
  return expanded;
}

}  // namespace Engine
