/*
 * Turns the pointers of a frame into handler calls on canvas objects. Dispatch first notes what
 * each pointer is over, then Follow takes each one through Begin, Move and End, with a Press kept
 * under its finger id from press to lift. Nearest picks the object to tell by walking up the
 * parents, and Send calls the active handlers on it. The state is shared by all event systems; the
 * current one supplies the drag threshold.
 */
#include "platform/canvas/event_system.h"

#include "platform/base/time.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/control.h"
#include "platform/input/input.h"
#include "platform/scene/schema.h"

inline namespace Engine {
namespace {

struct Press {
  PointerEvent event;
  Ref<SceneObject> pressed;  // until it is told that the pointer is up
  Ref<SceneObject> dragged;
};

struct State {
  std::vector<Ref<EventSystem>> systems;
  std::map<int, Ref<SceneObject>> hits;  // of the pointers that are over a canvas
  std::map<int, Press> presses;
  Ref<SceneObject> selected;
} state;

template <class Handler>
bool Handles(const SceneObject& object) {
  return std::ranges::any_of(object.OwnedComponents(), [](const auto& component) {
    return component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get());
  });
}

// With several handler types, the first object upwards that has any one of them wins. A child that
// handles clicks thus takes the press from a control on its parent.
template <class... Handler>
Ref<SceneObject> Nearest(Ref<SceneObject> object) {
  while (object && !(Handles<Handler>(*object) || ...)) object = object->Parent();
  return object;
}

Ref<SceneObject> PressTarget(const Ref<SceneObject>& hit) {
  return Nearest<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(hit);
}

// Whether a component is active is asked just before its turn, so one that an earlier handler
// switched off is skipped.
template <class Handler, class... Parameter, class... Argument>
void Send(const Ref<SceneObject>& object, void (Handler::*method)(Parameter...), const Argument&... argument) {
  if (!object) return;
  for (const Ref<Component>& component : object->GetComponents<Component>()) {
    const Ref<Handler> handler = component.As<Handler>();
    if (handler && component->IsActiveAndEnabled()) Guarded([&] { (*handler.*method)(argument...); });
  }
}

void Begin(const Finger& finger, const Ref<SceneObject>& hit) {
  Press& press = state.presses[finger.id];
  press.event = {finger.id, finger.position, {}, finger.position, Time::RealNow(), false, hit};
  press.pressed = PressTarget(hit);
  press.dragged = Nearest<IDragHandler>(hit);

  const Ref<Control> control = press.pressed ? press.pressed->GetComponent<Control>() : nullptr;
  const bool selectable = control && control->IsActiveAndEnabled() && control->IsInteractable();
  // A press on anything but an interactable control clears the selection, and does so before the
  // press itself is sent.
  EventSystem::SetSelected(selectable ? press.pressed : nullptr);
  Send(press.pressed, &IPointerDownHandler::OnPointerDown, press.event);
  // Drag handlers further up are told as well, though the later drag calls go to the nearest one
  // alone.
  for (Ref<SceneObject> around = press.dragged; around; around = around->Parent()) {
    Send(around, &IDragHandler::OnDragPossible, press.event);
  }
}

void Move(Press& press, float dragThreshold) {
  PointerEvent& event = press.event;
  if (!press.dragged || event.delta == Vec2()) return;
  if (!event.dragging) {
    // Measured from where the press began, so slow movement adds up: at a threshold of 10, steps
    // of 4 pixels in one direction start the drag on the third.
    if (glm::distance(event.position, event.pressPosition) < dragThreshold) return;
    event.dragging = true;
    Send(press.dragged, &IDragHandler::OnBeginDrag, event);
    // A pressed object other than the dragged one, such as a button inside a scrolled list, gets
    // its up now. Emptying the field keeps End from sending it a second up or a click.
    if (press.pressed != press.dragged) Send(std::exchange(press.pressed, {}), &IPointerUpHandler::OnPointerUp, event);
  }
  Send(press.dragged, &IDragHandler::OnDrag, event);
}

void End(const Press& press, bool mayClick) {
  // Worked out before the up is sent, so that nothing the up handler changes can alter the answer.
  const bool clicks = mayClick && !press.event.dragging && PressTarget(press.event.hit) == press.pressed;
  Send(press.pressed, &IPointerUpHandler::OnPointerUp, press.event);
  if (clicks) Send(press.pressed, &IPointerClickHandler::OnPointerClick, press.event);
  if (press.event.dragging) Send(press.dragged, &IDragHandler::OnEndDrag, press.event);
}

void Follow(const Finger& finger, float dragThreshold) {
  const auto found = state.hits.find(finger.id);
  const Ref<SceneObject> hit = found == state.hits.end() ? nullptr : found->second;
  // This runs with an empty hit too, which is how a press beside all canvases clears the
  // selection.
  if (finger.phase == FingerPhase::Began) return Begin(finger, hit);
  // A pointer whose beginning was not followed has no press, and stays ignored until it begins
  // anew.
  if (!state.presses.contains(finger.id)) return;

  Press& press = state.presses[finger.id];
  press.event.position = finger.position;
  press.event.delta = finger.delta;
  press.event.hit = hit;
  Move(press, dragThreshold);
  // The press leaves the map before its last handlers run. A finger that lifts in any phase but
  // Ended gets its up without a click.
  if (finger.IsLifted()) End(state.presses.extract(finger.id).mapped(), finger.phase == FingerPhase::Ended);
}

}  // namespace

void EventSystem::Describe(Schema<EventSystem>& schema) { schema.Field("dragThreshold", &EventSystem::dragThreshold); }

Ref<EventSystem> EventSystem::Current() { return state.systems.empty() ? nullptr : state.systems.front(); }
bool EventSystem::IsPointerOverCanvas(int pointerId) { return state.hits.contains(pointerId); }
Ref<SceneObject> EventSystem::Selected() { return state.selected; }

void EventSystem::SetSelected(const Ref<SceneObject>& object) {
  if (state.selected == object) return;
  // The new object is already stored when the old one is told, so a deselect handler that asks for
  // the selection sees the new one.
  Send(std::exchange(state.selected, object), &ISelectHandler::OnDeselect);
  Send(object, &ISelectHandler::OnSelect);
}

void EventSystem::Dispatch() {
  state.hits.clear();
  for (const Finger& finger : Input::Pointers()) {
    if (const Ref<SceneObject> hit = Canvas::HitAt(finger.position)) state.hits[finger.id] = hit;
  }

  // Any handler may switch the event system off.
  for (const Finger& finger : Input::Pointers()) {
    if (Current()) Follow(finger, static_cast<float>(Current()->dragThreshold));
  }
  if (!Current()) {
    // The map is emptied before the handlers run, and the loop goes over the presses taken out of
    // it.
    for (const auto& [id, press] : std::exchange(state.presses, {})) End(press, /*mayClick=*/false);
  } else if (Input::Wheel() != 0) {
    // The hit is looked up afresh, since the handlers above may have moved or removed what was
    // under the mouse.
    Send(Nearest<IWheelHandler>(Canvas::HitAt(Input::MousePosition())), &IWheelHandler::OnWheel, Input::Wheel());
  }
}

void EventSystem::OnEnabled() { state.systems.emplace_back(this); }
void EventSystem::OnDisabled() { std::erase(state.systems, Ref(this)); }

}  // namespace Engine
