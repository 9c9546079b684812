#pragma once

#include "platform/scene/values.h"

inline namespace Engine {

/// What a type's `static void Describe(Schema<T>&)` fills in. Components, data assets and plain records have one.
/// Names must be string literals.
template <class T>
class Schema {
 public:
  /// A member that files may set. Left out of a file, it keeps the value that the class gives it.
  template <class Value, class Owner>
  void Field(std::string_view name, Value Owner::*member) {
    auto* field = new FieldOf<Value>(member);
    field->name = name;
    info.fields.push_back(std::unique_ptr<FieldInfo>(field));
  }

  /// A method that scene files may bind to an event, and that `Invoke` may name.
  template <class Result, class Owner, class... Argument>
  void Method(std::string_view name, Result (Owner::*pointer)(Argument...)) {
    static_assert(sizeof...(Argument) <= 1, "A scene passes one argument at most.");
    auto* method = new MethodOf<decltype(pointer), std::remove_cvref_t<Argument>...>(pointer);
    method->name = name;
    ((method->argumentType = &typeid(Argument)), ...);
    info.methods.push_back(std::unique_ptr<MethodInfo>(method));
  }

  /// The hooks of a type with a lower priority run earlier. The default is 0.
  void Priority(int priority) { info.priority = priority; }
  /// An object with this component is a rectangle of a canvas.
  void NeedsRectangle() { info.needsRectangle = true; }

  static TypeInfo Build() {
    Schema schema;
    schema.info.type = &typeid(T);
    if constexpr (std::derived_from<T, Tracked>) {
      schema.info.cast = [](Tracked& object) -> void* { return dynamic_cast<T*>(&object); };
      if constexpr (std::is_default_constructible_v<T>) schema.info.make = []() -> Tracked* { return new T; };
    }
    if constexpr (Detail::Described<T>) T::Describe(schema);
    return std::move(schema.info);
  }

 private:
  template <class Value>
  struct FieldOf final : FieldInfo {
    explicit FieldOf(Value T::*member) : member(member) {}
    void Read(void* self, const Json& json, Reader& reader) const override {
      ReadValue(static_cast<T*>(self)->*member, json, reader);
    }
    void Copy(const void* from, void* to, const Copier& copier) const override {
      CopyValue(static_cast<const T*>(from)->*member, static_cast<T*>(to)->*member, copier);
    }

    Value T::*member;
  };

  template <class Pointer, class... Argument>
  struct MethodOf final : MethodInfo {
    explicit MethodOf(Pointer pointer) : pointer(pointer) {}
    void Call(void* self, const std::any& argument) const override {
      static_cast<void>((static_cast<T*>(self)->*pointer)(std::any_cast<Argument>(argument)...));
    }
    std::any ReadArgument(const Json& json, Reader& reader) const override {
      return std::any(ReadAs<Argument>(json, reader)...);
    }
    std::any CopyArgument(const std::any& argument, const Copier& copier) const override {
      std::any copy = argument;
      (CopyValue(std::any_cast<const Argument&>(argument), std::any_cast<Argument&>(copy), copier), ...);
      return copy;
    }

    Pointer pointer;
  };

  TypeInfo info;
};

}  // namespace Engine
