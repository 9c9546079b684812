#pragma once

namespace Quorrin {

/// A plain object with a step for every frame. See `ServiceUpdater`.
class IUpdatable {
 public:
  virtual ~IUpdatable() = default;
  virtual void Update() = 0;
};

}  // namespace Quorrin
