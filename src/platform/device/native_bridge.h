#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/delegate.h"

inline namespace Engine {

/// How the native side calls back on an object that it was handed: with the method's name and one text.
using NativeListener = Delegate<const std::string&, const std::string&>;
/// An argument or a result. The first kind is "nothing".
using NativeValue = std::variant<std::monostate, bool, int, std::string, NativeListener>;
using NativeArguments = std::vector<NativeValue>;

/// Calls by name into code that the host supplies, and that code's messages back. A desktop supplies none, so there
/// every call throws until a test registers a class. Main thread only.
namespace NativeBridge {

/// The class of the host's current activity.
constexpr std::string_view kActivity = "Activity";

using Class = std::function<NativeValue(const std::string& method, const NativeArguments& arguments)>;

void Register(std::string_view className, Class nativeClass);
bool Has(std::string_view className);

/// Throws `std::runtime_error` when there is no such class, and passes on what the class throws.
NativeValue Call(std::string_view className, const std::string& method, const NativeArguments& arguments = {});

/// In the next frame, calls the methods of that name that the components of the named scene object describe, with the
/// text. A message that nobody takes is logged.
void SendToObject(std::string objectName, std::string method, std::string text);

/// The frame calls it.
void DeliverMessages();

}  // namespace NativeBridge

}  // namespace Engine
