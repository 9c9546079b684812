#pragma once

#include <vector>

#include "core/services/singleton.h"
#include "core/services/updatable.h"

namespace Quorrin::Core {

/// Steps plain services once a frame, in the order in which they were added and before any component's update.
class ServiceUpdater final : public Singleton<ServiceUpdater> {
 public:
  static void Describe(Schema<ServiceUpdater>& schema);

  /// One that is added during the pass runs in that pass. One that is added twice runs twice.
  void Add(const Ref<IUpdatable>& updatable) { updatables.push_back(updatable); }
  void Remove(const Ref<IUpdatable>& updatable);

 private:
  void Update() override;

  std::vector<Ref<IUpdatable>> updatables;
};

}  // namespace Quorrin::Core
