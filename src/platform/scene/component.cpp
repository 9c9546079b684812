/*
 * Gives components their short calls into the object, `Lifecycle`, `Tasks` and `TimedCalls`, which
 * do the actual work.
 */
#include "platform/scene/component.h"

#include "platform/base/names.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/timed_calls.h"

inline namespace Engine {

Ref<Transform> Component::GetTransform() const { return object->GetTransform(); }
Ref<RectTransform> Component::GetRectTransform() const { return object->GetRectTransform(); }

void Component::SetEnabled(bool value) {
  enabled = value;
  // Before the stage is `Created` only the flag changes. `Lifecycle::Synchronise` reads it after
  // `OnCreated`, so a component that disables itself there gets no `OnEnabled`.
  if (stage == Stage::Created) Lifecycle::Synchronise(*this);
}

TaskHandle Component::StartTask(Task task) {
  // `Lifecycle::Retire` stops the tasks before the last hooks run, so a task started from those
  // hooks would outlive that stop.
  if (dying) return {};
  if (object->IsActiveInHierarchy()) return Tasks::Start(*this, std::move(task));
  Log::Warning("{} cannot start a task, because \"{}\" is inactive", ShortTypeName(typeid(*this)), object->Path());
  return {};
}

void Component::StopAllTasks() { Tasks::StopAll(*this); }

// A period of 0 marks a call that is made once.
void Component::Invoke(std::string_view method, double delay) { TimedCalls::Add(*this, method, delay, 0); }

void Component::InvokeRepeating(std::string_view method, double delay, double period) {
  TimedCalls::Add(*this, method, delay, period);
}

void Component::CancelInvoke(std::string_view method) { TimedCalls::Cancel(*this, method); }
bool Component::IsInvoking(std::string_view method) const { return TimedCalls::IsPending(*this, method); }

void Destroy(const Ref<Component>& component) { Lifecycle::Doom(component); }

}  // namespace Engine
