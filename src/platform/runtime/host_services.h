#pragma once

#include "platform/runtime/runtime.h"

inline namespace Engine {

/// The runtime's dealings with storage, the network and the device.
namespace HostServices {

/// Reads the settings, opens the profile and loads the preferences. The resources must be mounted.
Status Start(const RuntimeOptions& options);
/// At the start of a frame: moves requests on, delivers links and native messages, and saves preferences that are due.
void Update(bool isStepped);
void Stop();

}  // namespace HostServices
}  // namespace Engine
