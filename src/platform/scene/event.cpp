/*
 * Reads, copies and runs the calls that a scene file binds to an event. `Read` settles target,
 * method and argument type, so `Run` needs no lookup by name.
 */
#include "platform/scene/event.h"

#include "platform/scene/component.h"
#include "platform/scene/reader.h"

inline namespace Engine {

void SceneCalls::Read(const Json& json, Reader& reader, const std::type_info* passed) {
  if (json.IsList()) {
    for (const Json& item : json.AsList()) Read(item, reader, passed);
    return;
  }

  const std::string_view text = (json.IsObject() ? json["call"] : json).AsText();
  // "Door/Hinge:Open" looks for `Open` on "Door/Hinge". Without a colon `npos + 1` wraps to 0, so
  // the whole text is the method's name and the object is ".".
  const size_t colon = text.rfind(':');
  const std::string_view name = text.substr(colon + 1);
  SceneObject& object = reader.FindObject(colon == text.npos ? "." : text.substr(0, colon));

  Call call;
  std::vector<Tracked*> candidates;
  for (const auto& component : object.OwnedComponents()) candidates.push_back(component.get());
  // The object comes last, so a component's method wins over one of the same name on the object
  // itself.
  candidates.push_back(&object);
  for (Tracked* candidate : candidates) {
    call = {candidate, Types().ViewOf(*candidate).FindMethod(name)};
    if (call.method.info) break;
  }
  if (!call.method.info) Reader::Refuse("\"{}\" has no method \"{}\"", object.Path(), name);

  const std::type_info* taken = call.method.info->argumentType;
  if (json.Has("with")) {
    if (!taken) Reader::Refuse("\"{}\" takes no argument", name);
    Reader::Within(name, [&] { call.constant = call.method.info->ReadArgument(json["with"], reader); });
  } else if (taken && (!passed || *passed != *taken)) {
    // Without a constant, the event must pass exactly the type that the method takes.
    Reader::Refuse("\"{}\" needs an argument", name);
  }
  calls.push_back(std::move(call));
}

void SceneCalls::CopyFrom(const SceneCalls& other, const Copier& copier) {
  calls = other.calls;
  for (Call& call : calls) {
    call.target = copier.Map(call.target);
    if (call.constant.has_value()) call.constant = call.method.info->CopyArgument(call.constant, copier);
  }
}

void SceneCalls::Run(const std::any& passed) const {
  for (const Call& call : calls) {
    // Calls whose target is gone are skipped. A constant from the file takes precedence over the
    // value that the event passes.
    if (call.target)
      Guarded([&] { call.method.Call(*call.target, call.constant.has_value() ? call.constant : passed); });
  }
}

}  // namespace Engine
