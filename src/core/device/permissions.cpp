#include "core/device/permissions.h"

#include <mutex>
#include <vector>

namespace Quorrin::PermissionManager {
namespace {

std::mutex lockObject;
std::vector<Delegate<>> queue;

std::vector<Delegate<>> TakeAll() {
  const std::scoped_lock guard(lockObject);
  return std::exchange(queue, {});
}

}  // namespace

void MainThreadQueue::Enqueue(Delegate<> call) {
  const std::scoped_lock guard(lockObject);
  queue.push_back(std::move(call));
}

void MainThreadQueue::Update() {
  for (const Delegate<>& call : TakeAll()) Guarded(call);
}

void AndroidPermissionManager::RequestPermission(const std::string& permission, Delegate<> onGranted,
                                                 Delegate<> onDenied) {
  MainThreadQueue::Instance();
  const PermissionRequest request{permission, std::move(onGranted), std::move(onDenied)};
  IsPermissionGranted(permission) ? request.onGranted() : request.onDenied();
}

}  // namespace Quorrin::PermissionManager
