#pragma once

#include <string>

#include "platform/base/delegate.h"

inline namespace Engine {

/// The links that open the app from outside: `--link`, or a step of a journey.
namespace DeepLinks {

/// Reports a link in the next frame. It is kept for as long as there is no listener, or links are held.
void Open(std::string address);

/// Sets the one listener, which is called with each link's address.
void Listen(Delegate<const std::string&> listener);
/// Keeps links waiting while the app could not act on them.
void Hold(bool isHeld);

/// The frame calls it.
void Deliver();

}  // namespace DeepLinks

}  // namespace Engine
