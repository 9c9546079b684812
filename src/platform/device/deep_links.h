#pragma once

#include <string>

#include "platform/base/delegate.h"

inline namespace Engine {

/// The links that open the app from outside: `--link`, or a step of a journey.
namespace DeepLinks {

/// Reports a link in the next frame. It is kept for as long as there is no listener.
void Open(std::string address);

/// The link that starts the app waits until the app can act on it, and says so with `ReleaseOpeningLink`.
void SetOpeningLink(std::string address);
/// Opens that link, if there is one that still waits.
void ReleaseOpeningLink();

/// Sets the one listener, which is called with each link's address.
void Listen(Delegate<const std::string&> listener);

/// The frame calls it.
void Deliver();

}  // namespace DeepLinks

}  // namespace Engine
