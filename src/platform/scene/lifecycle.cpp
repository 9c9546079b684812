/*
 * Decides when component hooks run and when objects are freed. `Synchronise` compares what a
 * component is with what its flags say and runs the hooks in between; it also enters it in
 * `awaitingStart` or `updating`. `RunStartHooks` moves components from the first list to the
 * second, from which the update hooks are served. `Doom` only notes what is to go, and
 * `DestroyDoomed` later retires and frees it. The lists are shared by the whole process and have
 * no lock.
 */
#include "platform/scene/lifecycle.h"

#include <map>

#include "platform/scene/scenes.h"
#include "platform/scene/transform.h"

// Memory is freed only at the end of `DestroyDoomed`, so plain pointers stay good while hooks run.

inline namespace Engine {
namespace {

using Order = std::pair<int, std::uint64_t>;

// An object to be destroyed once game time reaches `due`. The reference may be empty by then, if
// the object went earlier for another reason.
struct Sentence {
  Ref<SceneObject> object;
  double due;
};

// The key is the component's `order`, so walking a map gives the order in which hooks must run.
std::map<Order, Component*> awaitingStart;
std::map<Order, Component*> updating;
/// The components of `updating` in its order, listed anew only once it has changed: the hooks run three times a frame.
std::vector<Component*> running;
bool runningIsStale = false;
std::vector<Sentence> doomedObjects;
std::vector<Ref<Component>> doomedComponents;

}  // namespace

void Lifecycle::Refresh(SceneObject& object) { Refresh({&object}); }

void Lifecycle::Refresh(const std::vector<Ref<SceneObject>>& objects) {
  std::vector<Component*> affected;
  for (const Ref<SceneObject>& object : objects) {
    // An object without a parent depends on its scene: nothing in it becomes active before the
    // scene is loaded.
    UpdateActiveFlags(*object, object->parent ? object->parent->activeInHierarchy : object->scene->IsLoaded(),
                      affected);
  }
  Sort(affected);
  // Tasks on deactivated objects all stop before the first hook runs.
  for (Component* component : affected) {
    if (!component->object->activeInHierarchy) component->StopAllTasks();
  }
  for (Component* component : affected) Synchronise(*component);
}

void Lifecycle::UpdateActiveFlags(SceneObject& object, bool parentIsActive, std::vector<Component*>& affected) {
  const bool active = parentIsActive && object.active;
  // An unchanged flag ends the descent, since what lies below derives its state from this one.
  if (std::exchange(object.activeInHierarchy, active) == active) return;
  for (const auto& component : object.components) affected.push_back(component.get());
  for (const auto& child : object.children) UpdateActiveFlags(*child, active, affected);
}

void Lifecycle::Sort(std::vector<Component*>& components) { std::ranges::sort(components, {}, &Component::order); }

void Lifecycle::Synchronise(Component& component) {
  using enum Component::Stage;
  // Asked again after `OnCreated`, because that hook may have deactivated the object.
  const auto mayRun = [&] { return component.object->activeInHierarchy && !component.dying; };
  if (component.stage == New && mayRun()) {
    // While the stage is `Creating`, a nested call neither repeats `OnCreated` nor enables the
    // component.
    component.stage = Creating;
    Guarded([&] { component.OnCreated(); });
    component.stage = Created;
  }

  const bool live = component.stage == Created && component.enabled && mayRun();
  // The flag changes before the hook runs, so a hook that leads back here does not set off the
  // same hook again.
  if (std::exchange(component.live, live) == live) return;
  auto& list = component.started ? updating : awaitingStart;
  if (component.started) runningIsStale = true;
  if (live) {
    // Transforms are never listed, so they get no `Start` or update hooks. The others are listed
    // before `OnEnabled`, so that disabling the component inside that hook finds the entry to
    // erase.
    if (&component != component.object->transform) list.emplace(component.order, &component);
    Guarded([&] { component.OnEnabled(); });
  } else {
    list.erase(component.order);
    Guarded([&] { component.OnDisabled(); });
  }
}

void Lifecycle::RunStartHooks() {
  // The first entry is fetched anew each time, so components that a `Start` hook brings to life
  // are started in this same call.
  while (!awaitingStart.empty()) {
    Component& component = *awaitingStart.begin()->second;
    auto entry = awaitingStart.extract(awaitingStart.begin());
    // Set before `Start` runs, because `Synchronise` picks the list by this flag, and the entry is
    // by then in `updating`.
    component.started = true;
    if (component.object->IsBeingDestroyed()) continue;
    updating.insert(std::move(entry));
    runningIsStale = true;
    Guarded([&] { component.Start(); });
  }
}

bool Lifecycle::AwaitsStart() { return !awaitingStart.empty(); }

void Lifecycle::RunOnStarted(void (Component::*hook)()) {
  if (std::exchange(runningIsStale, false)) {
    running.clear();
    for (const auto& entry : updating) running.push_back(entry.second);
  }
  // A component that a hook starts joins in from the next round; one that a hook stops is passed over at once.
  const std::vector<Component*> snapshot = running;
  for (Component* component : snapshot) {
    if (component->live) Guarded([&] { (component->*hook)(); });
  }
}

void Lifecycle::RunFixedUpdates() { RunOnStarted(&Component::FixedUpdate); }
void Lifecycle::RunUpdates() { RunOnStarted(&Component::Update); }
void Lifecycle::RunLateUpdates() { RunOnStarted(&Component::LateUpdate); }

template <class... Args>
void Lifecycle::Report(void (Component::*hook)(Args...), Args... args) {
  for (const Ref<Component>& component : FindComponents<Component>()) {
    // Only the stage counts here, so disabled components are told as well.
    if (component->stage == Component::Stage::Created) Guarded([&] { (*component.*hook)(args...); });
  }
}

void Lifecycle::ReportFocus(bool focused) { Report(&Component::OnApplicationFocus, focused); }
void Lifecycle::ReportPause(bool paused) { Report(&Component::OnApplicationPause, paused); }
void Lifecycle::ReportQuit() { Report(&Component::OnApplicationQuit); }

void Lifecycle::Doom(const Ref<SceneObject>& object, float delay) {
  if (!object) return;
  doomedObjects.push_back({object, Time::Now() + delay});
  // A delayed sentence leaves the object unmarked: with a delay of 2 at time 10 it is merely due
  // at 12.
  if (delay <= 0) object->doomed = true;
}

void Lifecycle::Doom(const Ref<Component>& component) {
  if (!component) return;
  // `DestroyDoomed` takes a dying transform as the sign that its whole object goes.
  if (component == component->GetTransform()) throw std::logic_error("A transform goes only with its object");
  doomedComponents.push_back(component);
}

// Expects `dying` to be set on all of them, which makes `Synchronise` disable the live ones and
// keeps it from creating new ones. `OnDestroyed` waits for a second pass, so each component is
// disabled before the first is told of its end.
void Lifecycle::Retire(std::vector<Component*> components) {
  Sort(components);
  for (Component* component : components) {
    component->StopAllTasks();
    Synchronise(*component);
  }
  for (Component* component : components) {
    if (component->stage != Component::Stage::New) Guarded([&] { component->OnDestroyed(); });
  }
}

void Lifecycle::DestroyDoomed() {
  std::vector<Ref<SceneObject>> objects;
  std::vector<Ref<Component>> retired;
  while (true) {
    std::erase_if(doomedObjects, [&](const Sentence& sentence) {
      const bool due = sentence.object && Time::HasCome(sentence.due, Time::Now());
      if (due) objects.push_back(sentence.object);
      return due || !sentence.object;
    });
    // Looked through anew each round, since a hook may have put something into a doomed object.
    std::vector<Ref<Component>> candidates = std::exchange(doomedComponents, {});
    for (const Ref<SceneObject>& object : objects) {
      std::ranges::move(object->GetComponentsInChildren<Component>(Inactive::Include), back_inserter(candidates));
    }

    std::vector<Component*> batch;
    for (const Ref<Component>& component : candidates) {
      // Setting `dying` here lets a component in only once, even if it was doomed twice or lies
      // under two doomed objects.
      if (!component || std::exchange(component->dying, true)) continue;
      batch.push_back(component.Get());
      retired.push_back(component);
    }
    // The rounds end when the hooks of the last one have doomed nothing more that is due.
    if (batch.empty()) break;
    Retire(std::move(batch));
  }

  // Holds the memory until the function returns, so the loop can still follow pointers between
  // components and objects that it has already taken out.
  std::vector<std::unique_ptr<Tracked>> remains;
  for (const Ref<Component>& handle : retired) {
    Component& component = *handle;
    SceneObject& object = *component.object;
    if (&component == object.transform) {
      remains.push_back(object.Detach());
      // When the transform is dying, the other components stay in their object and are freed with
      // it. Only one that goes alone is taken out of the list.
      object.Expire();
    } else if (!static_cast<Component*>(object.transform)->dying) {
      const auto place = std::ranges::find(object.components, &component, &std::unique_ptr<Component>::get);
      remains.push_back(std::move(*place));
      object.components.erase(place);
    }
    component.Expire();
  }
}

}  // namespace Engine
