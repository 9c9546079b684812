/*
 * Casts a ray where a finger presses, and lets later gestures act on the object that was hit. The
 * base subscribes to the gestures and does the casting; the two services differ in what they hold,
 * one object altogether or one for each finger. A release notes its object in `lastObject` and the
 * tap takes it from there, so the release has to arrive first. `Vantel_InputRaycastService` also
 * follows one pressed object for the pointer handlers, from `PointerDown` through `Update` to
 * `PointerUp`.
 */
#include "core/input/raycast_services.h"

#include "core/services/service_container.h"
#include "core/services/service_updater.h"
#include "platform/canvas/event_system.h"
#include "platform/graphics/camera.h"
#include "platform/physics/physics.h"

namespace Quorrin::Inputs {
namespace {

constexpr float kRayLength = 500;

}  // namespace

RaycastServiceBase::RaycastServiceBase(Ref<IInputGestureService> gestures) : inputGestureService(std::move(gestures)) {
  AddGestureListeners();
}

std::vector<RaycastServiceBase::Subscription> RaycastServiceBase::Subscriptions() {
  // Adding and removing both walk this one list, so a gesture entered here is covered by both.
  // Pointers to virtual methods reach the derived handlers, though the base's constructor
  // registers them.
  IInputGestureService& gestures = *inputGestureService;
  return {{gestures.Pressed(), {this, &RaycastServiceBase::OnPressed}},
          {gestures.Released(), {this, &RaycastServiceBase::OnReleased}},
          {gestures.Tapped(), {this, &RaycastServiceBase::OnTapped}},
          {gestures.LongPressed(), {this, &RaycastServiceBase::OnLongPressed}},
          {gestures.DragBegan(), {this, &RaycastServiceBase::OnDragBegan}}};
}

void RaycastServiceBase::AddGestureListeners() {
  for (const auto& [gesture, handler] : Subscriptions()) gesture.AddListener(handler);
}

void RaycastServiceBase::RemoveGestureListeners() {
  for (const auto& [gesture, handler] : Subscriptions()) gesture.RemoveListener(handler);
}

void RaycastServiceBase::SetCamera(const Ref<Camera>& newCamera) {
  if (!newCamera) return;
  camera = newCamera;
  // The layers are copied once: a later change to the camera's mask has no effect, and a mask set
  // by hand is replaced here.
  hittableLayers = camera->cullingMask;
}

Ray RaycastServiceBase::GetRayFromScreenPosition(Vec2 screenPosition) const {
  return camera->ScreenRay(screenPosition);
}

std::optional<RaycastHit> RaycastServiceBase::CastFrom(Vec2 screenPosition) {
  // A camera found here is kept, so the main one is looked up only while there is none.
  if (!camera) SetCamera(Camera::Main());
  if (!camera) return std::nullopt;
  return Physics::Raycast(GetRayFromScreenPosition(screenPosition), kRayLength, hittableLayers);
}

void InputRaycastService::OnPressed(const Ref<TouchInfo>& touch) {
  const std::optional<RaycastHit> hit = CastFrom(touch->currentPosition);
  // The newest press decides for all fingers, and one that hits nothing leaves nothing held. This
  // is set before the calls, so a target may hand over to another object.
  currentObject = hit ? hit->object : nullptr;
  if (!hit) return;
  onRaycastPressed.Trigger(hit->object);
  for (const Ref<IRaycastTarget>& target : hit->object->GetComponents<IRaycastTarget>()) {
    target->OnPressed();
    target->OnDrag(touch);
  }
}

// Whichever finger lifts, the held object is let go.
void InputRaycastService::OnReleased(const Ref<TouchInfo>& touch) { ForceCurrentObject(nullptr, touch->index); }

void InputRaycastService::OnDragBegan(const Ref<TouchInfo>& touch) {
  if (currentObject) onRaycastDragBegan.Trigger(currentObject, touch);
}

void InputRaycastService::ForceCurrentObject(const Ref<SceneObject>& sceneObject, int touchID) {
  // Cleared first, so that a release with nothing held leaves no old object for the tap. `Release`
  // sets it again when there is one.
  lastObject = nullptr;
  if (const Ref<SceneObject> held = std::exchange(currentObject, nullptr)) Release<IRaycastTarget>(held);
  currentObject = sceneObject;
}

}  // namespace Quorrin::Inputs

namespace Vantel::Core {

using Input::IStickerRaycastTarget;
using Input::IVantelRaycastTarget;
using Quorrin::Inputs::IInputGestureService;
using Quorrin::Inputs::IInputRaycastService;

Ref<Vantel_InputRaycastService> Vantel_InputRaycastService::Register() {
  if (const auto registered = ServiceContainer::GetService<IInputRaycastService>().As<Vantel_InputRaycastService>()) {
    // Removing first keeps each gesture from being heard twice, and drops what the fingers held.
    registered->RemoveGestureListeners();
    registered->AddGestureListeners();
    return registered;
  }
  const auto made = std::make_shared<Vantel_InputRaycastService>(ServiceContainer::GetService<IInputGestureService>());
  ServiceContainer::AddService<IInputRaycastService>(made);
  Quorrin::Core::ServiceUpdater::Instance()->Add(made.get());
  return made.get();
}

void Vantel_InputRaycastService::RemoveGestureListeners() {
  RaycastServiceBase::RemoveGestureListeners();
  // A finger that is still down loses its object here, and with it the calls on release.
  currentObjects.clear();
  pointed = nullptr;
}

void Vantel_InputRaycastService::ForceCurrentObject(const Ref<SceneObject>& sceneObject, int touchID) {
  currentObjects[touchID] = sceneObject;
}

void Vantel_InputRaycastService::OnPressed(const Touch& touch) {
  if (EventSystem::IsPointerOverCanvas(touch->index)) return;
  const std::optional<RaycastHit> hit = CastFrom(touch->currentPosition);
  if (!hit) return;

  const Ref<SceneObject> object = hit->object;
  onRaycastPressed.Trigger(object);
  for (const Ref<IVantelRaycastTarget>& target : object->GetComponents<IVantelRaycastTarget>()) {
    target->OnPressed(*hit);
    target->OnDrag(touch);
  }
  // A target may have handed the finger to another object meanwhile.
  currentObjects.try_emplace(touch->index, object);
  PointerDown(touch, object);
}

void Vantel_InputRaycastService::OnReleased(const Touch& touch) {
  // Comes before the check for the canvas, so the pointer handlers hear of the release wherever
  // the finger lifts.
  PointerUp(touch);
  lastObject = nullptr;
  const Ref<SceneObject> object = HeldBy(touch);
  // Erased before the calls, so the finger already holds nothing when the targets hear of the
  // release.
  currentObjects.erase(touch->index);
  if (!object) return;

  const Ref<IStickerRaycastTarget> sticker = object->GetComponent<IStickerRaycastTarget>();
  // Over the canvas the event is not raised and `lastObject` stays null, so no tap reaches the
  // object either.
  if (!EventSystem::IsPointerOverCanvas(touch->index)) {
    sticker ? Release<IStickerRaycastTarget>(object) : Release<IVantelRaycastTarget>(object);
  } else if (sticker) {
    sticker->OnReleased();  // or it would stay in the air
  }
}

void Vantel_InputRaycastService::OnLongPressed(const Touch& touch) {
  if (const Ref<SceneObject> object = HeldBy(touch)) onRaycastLongPressed.Trigger(object);
}

void Vantel_InputRaycastService::OnDragBegan(const Touch& touch) {
  if (const Ref<SceneObject> object = HeldBy(touch)) onRaycastDragBegan.Trigger(object, touch);
}

PointerEvent Vantel_InputRaycastService::EventOf(const Touch& touch, Ref<SceneObject> hit) {
  return {.pointerId = touch->index,
          .position = touch->currentPosition,
          .delta = touch->deltaPosition,
          .pressPosition = touch->startPosition,
          .pressTime = touch->startTime,
          .dragging = touch->pathPositions.size() > 1,
          .hit = std::move(hit)};
}

void Vantel_InputRaycastService::PointerDown(const Touch& touch, const Ref<SceneObject>& object) {
  // One press at a time has the pointer. An object with none of the three handlers does not claim
  // it, which leaves it to the next press.
  if (pointed) return;
  const auto downs = object->GetComponents<IPointerDownHandler>();
  if (downs.empty() && !object->GetComponent<IPointerUpHandler>() && !object->GetComponent<IPointerExitHandler>()) {
    return;
  }
  pointed = object;
  pointer = touch;
  pointerOver = true;
  for (const Ref<IPointerDownHandler>& handler : downs) handler->OnPointerDown(EventOf(touch, object));
}

void Vantel_InputRaycastService::Update() {
  if (!pointed || !pointerOver || !pointer) return;
  const std::optional<RaycastHit> hit =
      EventSystem::IsPointerOverCanvas(pointer->index) ? std::nullopt : CastFrom(pointer->currentPosition);
  if (hit && hit->object == pointed) return;
  // The exit is told once: a finger that slides back does not count as over the object again, and
  // `PointerUp` then reports no hit.
  pointerOver = false;
  const PointerEvent event = EventOf(pointer, hit ? hit->object : nullptr);
  for (const Ref<IPointerExitHandler>& handler : pointed->GetComponents<IPointerExitHandler>()) {
    handler->OnPointerExit(event);
  }
}

void Vantel_InputRaycastService::PointerUp(const Touch& touch) {
  if (touch != pointer) return;
  // Cleared before the handlers run, which then find the pointer free for another press.
  const Ref<SceneObject> object = std::exchange(pointed, nullptr);
  pointer = nullptr;
  if (!object) return;
  const PointerEvent event = EventOf(touch, pointerOver ? object : nullptr);
  for (const Ref<IPointerUpHandler>& handler : object->GetComponents<IPointerUpHandler>()) handler->OnPointerUp(event);
}

Ref<SceneObject> Vantel_InputRaycastService::HeldBy(const Touch& touch) const {
  const auto entry = currentObjects.find(touch->index);
  return entry == currentObjects.end() ? nullptr : entry->second;
}

}  // namespace Vantel::Core

void RaycastService::Start() {
  // The service must be registered before this runs. Its layers become those of this camera;
  // without a main camera it keeps what it had.
  ServiceContainer::GetService<Quorrin::Inputs::IInputRaycastService>()->SetCamera(Camera::Main());
}
