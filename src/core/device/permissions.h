#pragma once

#include <string>

#include "core/services/singleton.h"

namespace Quorrin::PermissionManager {

/// Carries calls from any thread to the main one, where they run in order at the next update.
class MainThreadQueue final : public Core::Singleton<MainThreadQueue> {
 public:
  /// They run only once the main thread has made the instance.
  static void Enqueue(Delegate<> call);

 private:
  void Update() override;
};

/// A question for the platform, which answers it once, from any thread.
struct PermissionRequest {
  void onGranted() const { MainThreadQueue::Enqueue(onGrantedCallback); }
  void onDenied() const { MainThreadQueue::Enqueue(onDeniedCallback); }

  std::string permissionID;
  Delegate<> onGrantedCallback, onDeniedCallback;
};

/// A desktop has no run-time permissions, so all are granted.
namespace AndroidPermissionManager {

inline bool IsPermissionGranted(const std::string& permission) { return true; }
/// The answer comes later, on the main thread. Either callback may be empty.
void RequestPermission(const std::string& permission, Delegate<> onGranted, Delegate<> onDenied);

}  // namespace AndroidPermissionManager

}  // namespace Quorrin::PermissionManager
