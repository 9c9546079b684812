/*
 * Connects the engine with native code by name, in both directions. `Call` looks up a registered
 * class and runs it at once, while `SendToObject` only queues a message, which `DeliverMessages`
 * later hands to the components of the named object.
 */
#include "platform/device/native_bridge.h"

#include <map>

#include "platform/scene/scenes.h"

inline namespace Engine {
namespace {

struct Message {
  std::string objectName;
  std::string method;
  std::string text;
};

// `std::less<>` allows lookups by `string_view` without building a string.
std::map<std::string, NativeBridge::Class, std::less<>> nativeClasses;
std::vector<Message> nativeMessages;

void Deliver(const Message& message) {
  bool isTaken = false;
  if (const Ref<SceneObject> object = FindObject(message.objectName)) {
    // There is no stop at the first match: each component that describes the method gets the text.
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
      const BoundMethod method = Types().ViewOf(*component).FindMethod(message.method);
      if (!method.info) continue;
      // Set before the call, so the message counts as taken whatever the method does.
      isTaken = true;
      Guarded([&] { method.Call(*component, message.text); });
    }
  }
  // The text is left out: it can hold a token.
  if (!isTaken) Log::Error("Nothing takes the native message {} for \"{}\"", message.method, message.objectName);
}

}  // namespace

void NativeBridge::Register(std::string_view className, Class nativeClass) {
  // Registering a name again replaces its class.
  nativeClasses[std::string(className)] = std::move(nativeClass);
}

bool NativeBridge::Has(std::string_view className) { return nativeClasses.contains(className); }

NativeValue NativeBridge::Call(std::string_view className, const std::string& method,
                               const NativeArguments& arguments) {
  const auto found = nativeClasses.find(className);
  if (found == nativeClasses.end()) throw std::runtime_error(fmt::format("There is no native class {}", className));
  return found->second(method, arguments);
}

void NativeBridge::SendToObject(std::string objectName, std::string method, std::string text) {
  nativeMessages.push_back({std::move(objectName), std::move(method), std::move(text)});
}

void NativeBridge::DeliverMessages() {
  // Messages sent during delivery land in the emptied queue and wait for the next call.
  for (const Message& message : std::exchange(nativeMessages, {})) Deliver(message);
}

}  // namespace Engine
