#include "core/services/service_updater.h"

#include "platform/scene/schema.h"

namespace Quorrin::Core {
namespace {

constexpr int kBeforeEverything = -10000;

}  // namespace

void ServiceUpdater::Describe(Schema<ServiceUpdater>& schema) { schema.Priority(kBeforeEverything); }

void ServiceUpdater::Remove(const Ref<IUpdatable>& updatable) {
  const auto found = std::find(updatables.begin(), updatables.end(), updatable);
  if (found != updatables.end()) updatables.erase(found);
}

void ServiceUpdater::Update() {
  for (size_t position = 0; position < updatables.size(); ++position) {
    if (IUpdatable* updatable = updatables[position].Get()) Guarded([updatable] { updatable->Update(); });
  }
}

}  // namespace Quorrin::Core
