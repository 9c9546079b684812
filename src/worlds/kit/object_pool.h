#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Vantel::Playset::BrambelCarnival {

class PooledObject;

/// Keeps the copies of a template that are not in use. It grows as needed, and goes with its scene.
class ObjectPool final : public Component {
 public:
  /// Makes a new pool, on an object of its own.
  static Ref<ObjectPool> GetPool(const Ref<PooledObject>& original);

  /// An active copy: the one that came back last, or a new one.
  Ref<PooledObject> GetObject();
  /// Deactivates it. One that is in the pool already is not added again.
  void AddObject(const Ref<PooledObject>& object);

 private:
  Ref<PooledObject> original;
  std::vector<Ref<PooledObject>> availableObjects;
};

/// A thing that is reused and not destroyed. Its template is an inactive object of the scene.
class PooledObject : public Component {
 public:
  /// Called on the template.
  template <class T>
  Ref<T> GetPooledInstance() {
    if (!poolInstanceForTemplate) poolInstanceForTemplate = ObjectPool::GetPool(this);
    return poolInstanceForTemplate->GetObject().As<T>();
  }

  /// Called on a copy. One that has outlived its pool is destroyed.
  void ReturnToPool();

  Ref<ObjectPool> Pool;

 private:
  Ref<ObjectPool> poolInstanceForTemplate;
};

}  // namespace Vantel::Playset::BrambelCarnival
