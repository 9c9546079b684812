/*
 * Gives each Tracked object its shared life flag, clears it on destruction, and throws the errors
 * for misused handles.
 */
#include "platform/base/ref.h"

#include <stdexcept>

inline namespace Engine {

Tracked::Tracked() { lifeline.alive = std::make_shared<bool>(true); }
// Copies of the lifeline share the flag, so one write reaches every handle.
Tracked::~Tracked() { Expire(); }

void Detail::ThrowEmptyRef(bool destroyed) {
  throw std::logic_error(destroyed ? "A reference was used after its target was destroyed"
                                   : "A reference was used that is not set");
}

void Detail::ThrowUntracked() { throw std::logic_error("A Ref or Delegate needs an object that derives from Tracked"); }

}  // namespace Engine
