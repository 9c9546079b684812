#pragma once

#include "platform/physics/contacts.h"
#include "worlds/kit/object_pool.h"

namespace Vantel::Playset::BrambelCarnival {

/// A dart, whose tip is along its y axis. It goes back to its pool when it hits a standing target, or its time is up.
class OrbquestDart final : public PooledObject, public ICollisionListener {
 public:
  static void Describe(Schema<OrbquestDart>& schema);

  /// Starts its time.
  void TempDestroy() { StartTask(TempDartDestroy(LifeTime)); }
  void ImmediateDestroy();

 private:
  void Start() override;
  void OnDisabled() override;
  void OnCollisionEnter(const Collision& collision) override;
  Task TempDartDestroy(float delay);

  float LifeTime = 2;  // seconds
};

}  // namespace Vantel::Playset::BrambelCarnival
