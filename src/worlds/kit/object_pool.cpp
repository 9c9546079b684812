/*
 * Reuses copies of a template: GetObject hands one out, ReturnToPool on the copy brings it back
 * through its Pool reference, and AddObject keeps it inactive until a later request takes it.
 */
#include "worlds/kit/object_pool.h"

#include <algorithm>

#include "platform/scene/template.h"

namespace Vantel::Playset::BrambelCarnival {

Ref<ObjectPool> ObjectPool::GetPool(const Ref<PooledObject>& original) {
  const auto pool = SceneObject::Create(original->Object()->Name() + " Pool")->AddComponent<ObjectPool>();
  pool->original = original;
  return pool;
}

Ref<PooledObject> ObjectPool::GetObject() {
  Ref<PooledObject> copy;
  if (availableObjects.empty()) {
    copy = Instantiate(original->Object(), Object())->GetComponent<PooledObject>();
    // The copy needs this to find its way back; without it ReturnToPool would destroy it.
    copy->Pool = this;
  } else {
    copy = availableObjects.back();
    availableObjects.pop_back();
  }
  copy->Object()->SetActive(true);
  return copy;
}

void ObjectPool::AddObject(const Ref<PooledObject>& object) {
  // A copy listed twice would be handed to two users at once.
  if (std::ranges::find(availableObjects, object) != availableObjects.end()) return;
  object->Object()->SetActive(false);
  availableObjects.push_back(object);
}

void PooledObject::ReturnToPool() {
  if (Pool) {
    Pool->AddObject(this);
  } else {
    Destroy(Object());
  }
}

}  // namespace Vantel::Playset::BrambelCarnival
