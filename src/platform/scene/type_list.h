#pragma once

#include <any>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/base/ref.h"

inline namespace Engine {

class Copier;
class Json;
class Reader;
template <class T>
class Schema;

/// A field of a described type. `self` points to that very type.
struct FieldInfo {
  virtual ~FieldInfo() = default;
  virtual void Read(void* self, const Json& json, Reader& reader) const = 0;
  virtual void Copy(const void* from, void* to, const Copier& copier) const = 0;

  std::string_view name;
};

/// A method that scenes and timed calls may call by name, with no argument or one.
struct MethodInfo {
  virtual ~MethodInfo() = default;
  virtual void Call(void* self, const std::any& argument) const = 0;
  virtual std::any ReadArgument(const Json& json, Reader& reader) const = 0;
  virtual std::any CopyArgument(const std::any& argument, const Copier& copier) const = 0;

  std::string_view name;
  const std::type_info* argumentType = nullptr;
};

/// What one type's `Describe` said.
struct TypeInfo {
  const FieldInfo* FindField(std::string_view fieldName) const;

  const std::type_info* type = nullptr;
  Tracked* (*make)() = nullptr;       // null for a type that is only a base
  void* (*cast)(Tracked&) = nullptr;  // gives null for an object of another type
  std::vector<std::unique_ptr<FieldInfo>> fields;
  std::vector<std::unique_ptr<MethodInfo>> methods;
  std::optional<int> priority;
  bool needsRectangle = false;
};

struct BoundMethod {
  void Call(Tracked& object, const std::any& argument) const { info->Call(owner->cast(object), argument); }

  const TypeInfo* owner = nullptr;
  const MethodInfo* info = nullptr;  // null when there is no such method
};

/// The descriptions of a class and of all its listed bases, as one.
class TypeView {
 public:
  /// Throws for a field that does not exist, or a value that does not fit it.
  void ReadField(Tracked& object, std::string_view name, const Json& json, Reader& reader) const;
  void CopyFields(Tracked& from, Tracked& to, const Copier& copier) const;
  BoundMethod FindMethod(std::string_view name) const;
  /// Another object of the class, with its defaults. Throws when the class is not listed.
  std::unique_ptr<Tracked> MakeAnother() const;
  int Priority() const;
  bool NeedsRectangle() const;

 private:
  friend class TypeList;
  const std::type_info* type = nullptr;
  std::vector<const TypeInfo*> layers;  // the class itself first
};

/// The components and data assets that files may name. A base class with a `Describe` is listed too, and its fields
/// and methods then belong to every class derived from it. Adding needs "platform/scene/schema.h".
class TypeList {
 public:
  template <class... T>
  void Add() {
    (Insert(Schema<T>::Build()), ...);
  }

  /// By full name ("Vantel.Playset.WayPath"), or by as much of its end as only one type has. Throws otherwise, naming
  /// the types that share it.
  std::unique_ptr<Tracked> Make(std::string_view name) const;
  /// The type that `Make` would make, or null where it would throw.
  const std::type_info* Find(std::string_view name) const;
  const TypeView& ViewOf(Tracked& object);

 private:
  void Insert(TypeInfo info);
  /// Null when there is none; several when the name is ambiguous.
  std::vector<const TypeInfo*> Candidates(std::string_view name) const;

  std::mutex lock;
  std::deque<TypeInfo> types;
  std::multimap<std::string, const TypeInfo*, std::less<>> byEnding;
  std::map<std::type_index, TypeView> views;
};

TypeList& Types();

}  // namespace Engine
