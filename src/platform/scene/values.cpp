#include "platform/scene/values.h"

inline namespace Engine {
namespace {

/// A list of at least `fewest` numbers, or one number for all.
template <class Vector>
Vector ReadNumbers(const Json& json, size_t fewest = Vector::length()) {
  if (json.IsNumber()) return Vector(json.AsFloat());
  const Json::List& numbers = json.AsList();
  if (numbers.size() < fewest || std::ssize(numbers) > Vector::length()) {
    Reader::Refuse("expected {} numbers", Vector::length());
  }
  Vector vector;
  for (int index = 0; index < std::ssize(numbers); ++index) vector[index] = numbers[index].AsFloat();
  return vector;
}

template <class Enum>
Enum ReadChoice(const Json& json, Enum fallback) {
  if (json.IsNull()) return fallback;
  const std::optional<Enum> choice = ParseEnum<Enum>(json.AsText());
  if (!choice) Reader::Refuse("{} is not one of the choices", json.Dump());
  return *choice;
}

/// The time of an item in a list that is spread evenly over 0..1.
float EvenTime(size_t index, size_t count) { return count > 1 ? static_cast<float>(index) / (count - 1) : 0; }

Curve::Key ReadKey(const Json& json, float evenTime) {
  if (json.IsNumber()) return {evenTime, json.AsFloat()};
  const Vec4 numbers = ReadNumbers<Vec4>(json, 2);
  const size_t count = json.AsList().size();
  if (count == 2) return {numbers[0], numbers[1]};
  return {numbers[0], numbers[1], numbers[2], numbers[count == 3 ? 2 : 3]};
}

}  // namespace

void Detail::ReadPlain(bool& value, const Json& json) { value = json.AsBool(); }
void Detail::ReadPlain(int& value, const Json& json) { value = json.AsInt(); }
void Detail::ReadPlain(std::int64_t& value, const Json& json) { value = json.AsInt64(); }
void Detail::ReadPlain(float& value, const Json& json) { value = json.AsFloat(); }
void Detail::ReadPlain(double& value, const Json& json) { value = json.AsDouble(); }
void Detail::ReadPlain(std::string& value, const Json& json) { value = json.AsText(); }
void Detail::ReadPlain(Json& value, const Json& json) { value = json; }
void Detail::ReadPlain(Int2& value, const Json& json) { value = ReadNumbers<Vec2>(json); }
void Detail::ReadPlain(Vec2& value, const Json& json) { value = ReadNumbers<Vec2>(json); }
void Detail::ReadPlain(Vec3& value, const Json& json) { value = ReadNumbers<Vec3>(json, 2); }
void Detail::ReadPlain(Vec4& value, const Json& json) { value = ReadNumbers<Vec4>(json); }

void Detail::ReadPlain(Quat& value, const Json& json) {
  value = FromEuler(json.IsNumber() ? kForward * json.AsFloat() : ReadNumbers<Vec3>(json));
}

void Detail::ReadPlain(Color& value, const Json& json) {
  if (json.IsList()) {
    const Vec4 parts = ReadNumbers<Vec4>(json, 3);
    value = {parts.r, parts.g, parts.b, json.AsList().size() == 3 ? 1 : parts.a};
    return;
  }
  const std::optional<Color> parsed = Color::Parse(json.AsText());
  if (!parsed) Reader::Refuse("expected a colour such as \"#ff8a3d\"");
  value = *parsed;
}

void Detail::ReadPlain(Rect& value, const Json& json) {
  const Vec4 numbers = ReadNumbers<Vec4>(json);
  value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void Detail::ReadPlain(Bounds& value, const Json& json) {
  value =
      Bounds::Around(json.Has("center") ? ReadNumbers<Vec3>(json["center"]) : Vec3(), ReadNumbers<Vec3>(json["size"]));
}

void Detail::ReadPlain(Curve& value, const Json& json) {
  if (json.IsNumber()) {
    value = Curve::Constant(json.AsFloat());
  } else if (json == Json("linear")) {
    value = Curve::Linear();
  } else if (json == Json("ease")) {
    value = Curve::EaseInOut();
  } else {
    const Json::List& items = (json.IsObject() ? json["keys"] : json).AsList();
    std::vector<Curve::Key> keys;
    for (const Json& item : items) keys.push_back(ReadKey(item, EvenTime(keys.size(), items.size())));
    value = {std::move(keys), ReadChoice(json["blend"], Curve::Blend::Smooth),
             ReadChoice(json["wrap"], Curve::Wrap::Clamp)};
  }
}

void Detail::ReadPlain(Gradient& value, const Json& json) {
  const Json::List items = json.IsList() ? json.AsList() : Json::List(1, json);
  value.stops.clear();
  for (const Json& item : items) {
    Gradient::Stop stop{item.IsList() ? item.AsList().at(0).AsFloat() : EvenTime(value.stops.size(), items.size())};
    ReadPlain(stop.color, item.IsList() ? item.AsList().at(1) : item);
    value.stops.push_back(stop);
  }
  std::ranges::stable_sort(value.stops, {}, &Gradient::Stop::time);
}

void Detail::ReadPlain(LayerMask& value, const Json& json) {
  value = json == Json("all") ? LayerMask::All() : LayerMask();
  if (value == LayerMask::All()) return;
  if (json.IsObject()) {
    ReadPlain(value, json["except"]);
    value = ~value;
    return;
  }
  for (const Json& layer : json.AsList()) value = value | LayerMask::Of(ReadLayer(layer));
}

int Detail::ReadLayer(const Json& json) {
  const int layer = json.IsText() ? FindLayer(json.AsText()).value_or(-1) : json.AsInt();
  if (layer < 0 || layer >= kLayerCount) Reader::Refuse("there is no layer {}", json.Dump());
  return layer;
}

void Detail::ReadRecord(const TypeInfo& type, void* record, const Json& json, Reader& reader) {
  for (const auto& member : json.AsObject()) {
    const FieldInfo* field = type.FindField(member.first);
    if (!field) Reader::Refuse("there is no field \"{}\"", member.first);
    Reader::Within(member.first, [&] { field->Read(record, member.second, reader); });
  }
}

}  // namespace Engine
