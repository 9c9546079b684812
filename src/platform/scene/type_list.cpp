/*
 * Looks up described types by name and joins the descriptions of a class and its listed bases into
 * one view. Insert files a type under each ending of its name, which Make and Find search. ViewOf
 * builds a view on first request and keeps it until another type is inserted, so a reference to a
 * view must not be held beyond that.
 */
#include "platform/scene/type_list.h"

#include "platform/base/names.h"
#include "platform/base/strings.h"
#include "platform/scene/reader.h"

inline namespace Engine {

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
  for (const auto& field : fields) {
    if (field->name == fieldName) return field.get();
  }
  return nullptr;
}

void TypeView::ReadField(Tracked& object, std::string_view name, const Json& json, Reader& reader) const {
  for (const TypeInfo* layer : layers) {
    // The class itself is the first layer, so its field hides one of the same name in a base. The
    // cast gives the pointer to the very type that the field belongs to.
    if (const FieldInfo* field = layer->FindField(name)) {
      return Reader::Within(name, [&] { field->Read(layer->cast(object), json, reader); });
    }
  }
  Reader::Refuse("there is no field \"{}\"", name);
}

void TypeView::CopyFields(Tracked& from, Tracked& to, const Copier& copier) const {
  // Both objects must have the type of every layer, as one from MakeAnother does.
  for (const TypeInfo* layer : layers) {
    for (const auto& field : layer->fields) field->Copy(layer->cast(from), layer->cast(to), copier);
  }
}

BoundMethod TypeView::FindMethod(std::string_view name) const {
  for (const TypeInfo* layer : layers) {
    for (const auto& method : layer->methods) {
      if (method->name == name) return {layer, method.get()};
    }
  }
  return {};
}

std::unique_ptr<Tracked> TypeView::MakeAnother() const {
  // For a class that is not listed, the first layer can be a listed base, and making that would
  // give an object of the wrong class.
  if (layers.empty() || *layers[0]->type != *type || !layers[0]->make) {
    throw std::logic_error(fmt::format("{} cannot be copied, because no type list has it", FullTypeName(*type)));
  }
  return std::unique_ptr<Tracked>(layers[0]->make());
}

int TypeView::Priority() const {
  for (const TypeInfo* layer : layers) {
    // Tests whether a priority was set, not its value, so a class can return to 0 over a base that
    // sets another.
    if (layer->priority) return *layer->priority;
  }
  return 0;
}

bool TypeView::NeedsRectangle() const { return std::ranges::any_of(layers, &TypeInfo::needsRectangle); }

std::vector<const TypeInfo*> TypeList::Candidates(std::string_view name) const {
  std::vector<const TypeInfo*> candidates;
  for (auto [entry, end] = byEnding.equal_range(name); entry != end; ++entry) {
    // An exact full name wins alone, even if it is also the ending of longer names.
    if (FullTypeName(*entry->second->type) == name) return {entry->second};
    candidates.push_back(entry->second);
  }
  return candidates;
}

std::unique_ptr<Tracked> TypeList::Make(std::string_view name) const {
  const std::vector<const TypeInfo*> candidates = Candidates(name);
  if (candidates.empty()) Reader::Refuse("there is no type \"{}\"", name);
  if (candidates.size() > 1) {
    std::vector<std::string> names;
    for (const TypeInfo* candidate : candidates) names.push_back(FullTypeName(*candidate->type));
    Reader::Refuse("\"{}\" may be {}: name it in full", name, Join(names, " or "));
  }
  if (!candidates[0]->make) Reader::Refuse("\"{}\" is only a base of other types", name);
  return std::unique_ptr<Tracked>(candidates[0]->make());
}

const std::type_info* TypeList::Find(std::string_view name) const {
  // A single candidate is enough here, even a type that is only a base.
  const std::vector<const TypeInfo*> candidates = Candidates(name);
  return candidates.size() == 1 ? candidates[0]->type : nullptr;
}

const TypeView& TypeList::ViewOf(Tracked& object) {
  const std::scoped_lock guard(lock);
  TypeView& view = views[typeid(object)];
  if (view.type) return view;
  view.type = &typeid(object);
  for (const TypeInfo& info : types) {
    // The cast gives null unless the object has this type. The bases follow the class in the order
    // in which they were inserted.
    if (info.cast(object))
      view.layers.insert(*info.type == *view.type ? view.layers.begin() : view.layers.end(), &info);
  }
  return view;
}

void TypeList::Insert(TypeInfo info) {
  const std::scoped_lock guard(lock);
  const std::string name = FullTypeName(*info.type);
  for (auto [entry, end] = byEnding.equal_range(name); entry != end; ++entry) {
    if (*entry->second->type == *info.type) return;
  }
  // A deque that grows at its end leaves its elements in place, so the pointers in byEnding and in
  // each BoundMethod stay valid.
  const TypeInfo& listed = types.emplace_back(std::move(info));
  byEnding.emplace(name, &listed);
  // "A.B.C" is also filed under "B.C" and "C". Dots after a "<" belong to template arguments and
  // do not start an ending.
  for (size_t dot = name.find('.'); dot < name.find('<'); dot = name.find('.', dot + 1)) {
    byEnding.emplace(name.substr(dot + 1), &listed);
  }
  // The new type may be a base of classes that already have a view.
  views.clear();
}

TypeList& Types() {
  static TypeList types;
  return types;
}

}  // namespace Engine
