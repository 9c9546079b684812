#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/names.h"
#include "platform/math/color.h"
#include "platform/math/curve.h"
#include "platform/math/geometry.h"
#include "platform/scene/data_asset.h"
#include "platform/scene/layers.h"
#include "platform/scene/reader.h"
#include "platform/scene/type_list.h"

// How each type of field is read from a file and copied with its object; docs/scenes.md shows the forms.
// A type with a form of its own has `void ReadFrom(const Json&, Reader&)`. An asset that can be written in place has
// `static Shared<T> FromJson(const Json&, Reader&)`, and one with built-in instances `static Shared<T> Stock(name)`.

inline namespace Engine {
namespace Detail {

void ReadPlain(bool& value, const Json& json);
void ReadPlain(int& value, const Json& json);
void ReadPlain(std::int64_t& value, const Json& json);
void ReadPlain(float& value, const Json& json);
void ReadPlain(double& value, const Json& json);
void ReadPlain(std::string& value, const Json& json);
void ReadPlain(Json& value, const Json& json);
void ReadPlain(Int2& value, const Json& json);
void ReadPlain(Vec2& value, const Json& json);
void ReadPlain(Vec3& value, const Json& json);
void ReadPlain(Vec4& value, const Json& json);
void ReadPlain(Quat& value, const Json& json);
void ReadPlain(Color& value, const Json& json);
void ReadPlain(Rect& value, const Json& json);
void ReadPlain(Bounds& value, const Json& json);
void ReadPlain(Curve& value, const Json& json);
void ReadPlain(Gradient& value, const Json& json);
void ReadPlain(LayerMask& value, const Json& json);
int ReadLayer(const Json& json);

void ReadRecord(const TypeInfo& type, void* record, const Json& json, Reader& reader);

template <class T, template <class...> class Family>
inline constexpr bool kIsA = false;
template <template <class...> class Family, class... Parts>
inline constexpr bool kIsA<Family<Parts...>, Family> = true;

template <class T>
concept Described = requires(Schema<T>& schema) {
  T::Describe(schema);
};

template <class T>
const TypeInfo& RecordInfo() {
  static const TypeInfo info = Schema<T>::Build();
  return info;
}

template <class T>
void ReadReference(Ref<T>& value, const Json& json, Reader& reader) {
  const auto accepts = [](Tracked& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
  value = dynamic_cast<T*>(&reader.FindTarget(json.AsText(), accepts, typeid(T)));
}

template <class T>
void ReadAsset(Shared<T>& value, const Json& json, Reader& reader) {
  if constexpr (requires { T::Stock(json.AsText()); }) {
    if (json.IsText() && (value = T::Stock(json.AsText()))) return;
  }
  if constexpr (requires { value = T::FromJson(json, reader); }) {
    value = json.IsText() ? reader.Assets().Require<T>(json.AsText()) : T::FromJson(json, reader);
  } else if (json.IsText() || !std::derived_from<T, DataAsset>) {
    value = reader.Assets().Require<T>(json.AsText());
  } else if constexpr (std::derived_from<T, DataAsset>) {
    value = std::dynamic_pointer_cast<T>(DataAsset::FromJson(json, reader, typeid(T)));
    if (!value) Reader::Refuse("expected a {}", ShortTypeName(typeid(T)));
  }
}

}  // namespace Detail

/// Reads any type that a field can have. Throws for a value that does not fit.
template <class T>
void ReadValue(T& value, const Json& json, Reader& reader) {
  using namespace Detail;
  if constexpr (requires { value.ReadFrom(json, reader); }) {
    value.ReadFrom(json, reader);
  } else if constexpr (Described<T>) {
    ReadRecord(RecordInfo<T>(), &value, json, reader);
  } else if constexpr (std::is_enum_v<T>) {
    const std::optional<T> named = ParseEnum<T>(json.AsText());
    if (!named) Reader::Refuse("{} has no value {}", ShortTypeName(typeid(T)), json.Dump());
    value = *named;
  } else if constexpr (kIsA<T, Ref>) {
    json.IsNull() ? void(value = nullptr) : ReadReference(value, json, reader);
  } else if constexpr (kIsA<T, std::shared_ptr>) {
    json.IsNull() ? void(value = nullptr) : ReadAsset(value, json, reader);
  } else if constexpr (kIsA<T, std::optional>) {
    json.IsNull() ? value.reset() : ReadValue(value.emplace(), json, reader);
  } else if constexpr (kIsA<T, std::vector>) {
    value.clear();
    for (const Json& item : json.AsList()) {
      typename T::value_type element{};
      Reader::Within(std::to_string(value.size()), [&] { ReadValue(element, item, reader); });
      value.push_back(std::move(element));
    }
  } else if constexpr (kIsA<T, std::map>) {
    value.clear();
    for (const auto& member : json.AsObject()) {
      Reader::Within(member.first, [&] { ReadValue(value[member.first], member.second, reader); });
    }
  } else {
    ReadPlain(value, json);
  }
}

template <class T>
T ReadAs(const Json& json, Reader& reader) {
  T value{};
  ReadValue(value, json, reader);
  return value;
}

template <class T>
void CopyValue(const T& from, T& to, const Copier& copier) {
  using namespace Detail;
  if constexpr (requires { to.CopyFrom(from, copier); }) {
    to.CopyFrom(from, copier);
  } else if constexpr (Described<T>) {
    for (const auto& field : RecordInfo<T>().fields) field->Copy(&from, &to, copier);
  } else if constexpr (kIsA<T, Ref>) {
    to = copier.Map(from);
  } else if constexpr (kIsA<T, std::optional>) {
    from ? CopyValue(*from, to.emplace(), copier) : to.reset();
  } else if constexpr (kIsA<T, std::vector> && !std::same_as<T, std::vector<bool>>) {
    to.resize(from.size());
    for (size_t index = 0; index < from.size(); ++index) CopyValue(from[index], to[index], copier);
  } else if constexpr (kIsA<T, std::map>) {
    to.clear();
    for (const auto& [key, element] : from) CopyValue(element, to[key], copier);
  } else {
    to = from;
  }
}

}  // namespace Engine
