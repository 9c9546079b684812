/*
 * Turns demangled type names, and the signatures that the header's enum templates collect, into
 * short readable names.
 */
#include "platform/base/names.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/base/strings.h"

inline namespace Engine {

std::string FullTypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                        std::free);
  std::string name = ReplaceAll(readable ? readable.get() : type.name(), "(anonymous namespace)::", "");
  if (name.starts_with("Engine::")) name.erase(0, std::string_view("Engine::").size());
  return ReplaceAll(name, "::", ".");
}

std::string ShortTypeName(const std::type_info& type) {
  const std::string name = FullTypeName(type);
  // Only a dot before the first '<' counts: "A.Box<B.C>" gives "Box<B.C>". Without such a dot,
  // npos + 1 wraps to 0 and the whole name stays.
  return name.substr(name.rfind('.', name.find('<')) + 1);
}

std::string_view Detail::EnumeratorIn(std::string_view signature) {
  // "... [with auto Value = Facing::Left]", or "... Value = (Facing)7]".
  signature.remove_suffix(1);
  const std::string_view name = signature.substr(signature.find_last_of(":) ") + 1);
  // A cast such as "(Facing)7" leaves "7", and no enumerator starts with a digit or a minus sign.
  return name[0] == '-' || (name[0] >= '0' && name[0] <= '9') ? std::string_view() : name;
}

}  // namespace Engine
