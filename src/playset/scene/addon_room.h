#pragma once

#include "core/events/event_slot.h"
#include "platform/math/math.h"
#include "platform/scene/component.h"

inline namespace Engine {
class Animator;
class Renderer;
class Template;
}  // namespace Engine

namespace Vantel::Playset {

class TappableInteractable;
class TriggerableParticles;

/// A download's progress bar. A mask covers what is still to come, and shrinks towards its own origin.
class PlaysetAddonDownloadProgress final : public Component {
 public:
  static void Describe(Schema<PlaysetAddonDownloadProgress>& schema);

  /// From 0 to 1.
  void SetProgress(float progress);

 private:
  void OnCreated() override;

  Ref<Transform> downloadProgressMask;
  Vec3 defaultScale;
};

/// A room of a playset whose content is a package of its own. It shows a padlock until a tap has downloaded that. Then
/// a tap fades its front away, builds the room and flies the camera in, and the next tap undoes all that.
/// Rooms derive from `PlaysetAddonController`, below.
class AddonRoom : public Component {
 public:
  static void Describe(Schema<AddonRoom>& schema);

  bool IsAddonAvailable() const;
  bool IsDownloading() const;
  float DownloadProgress() const;

  /// The focus tap: opens the room, or closes it. Taps within two seconds of the last change are dropped.
  void OnFocus();
  /// For a way out inside a room: closes it, as a tap on its focus target does.
  static void Leave(const Ref<SceneObject>& room);

  // With the package's name.
  IEventRegister<std::string>& ActivityOpened() { return activityOpened; }
  IEventRegister<std::string>& ActivityClosed() { return activityClosed; }

 protected:
  /// A room sets the two names below, and then calls this.
  void OnCreated() override;
  void Start() override;

  /// Whether the room was open when its scene was left. It outlives the scene.
  virtual bool& ShouldReopenRoom() const = 0;

  std::string bundleId = "playset_lunavale_kitchen";
  std::string prefabPath = "IPs/lunavale_kitchen/Pack1/Playsets/lunavale_kitchen/KitchenRoom";
  /// From opening until the front has faded in again.
  Ref<SceneObject> activity;

 private:
  // Unlocking: addon_room.cpp.
  void ShowParts(bool padlock, bool focus);
  void OnTriggered();
  Task Unlock();
  void DownloadAddon();
  void OnDownloadStarted();
  void OnContentReady();
  void OnDownloadFailed();
  Task ShowProgress();

  /// The name of the room's root, with which the ids of its slots end.
  std::string RoomName() const;

  // Opening and closing: addon_room_focus.cpp.
  bool OpenActivity();
  void CloseActivity();
  Task FadeFront(bool visible);
  Task ScaleFocusTrigger(float from, float to);
  Task FlyIn();
  Task FlyOut();

  Ref<Animator> padlockAndKeyAnimator;  // with the trigger "Unlock"
  Ref<TappableInteractable> unlockTrigger, focusTrigger;
  Ref<SceneObject> unlockIndicator;
  Shared<Template> downloadingContentPrefab;
  Ref<SceneObject> downloadFeedbackPivot;
  std::vector<Ref<Renderer>> fadeElements;  // Their shader has "_Alpha".
  Ref<TriggerableParticles> openFX, closeFX;
  Ref<Transform> cameraPosition;  // Without one the camera stays.
  float cameraFocusNearOffset = -25;
  float unlockAnimationDuration = 3;  // seconds

  Ref<SceneObject> downloadingContent;
  TaskHandle unlockTask;
  bool downloading = false;
  bool onFocus = false;
  double lastFocusChange = 0;
  float outsideNearOffset = 0;
  EventSlot<std::string> activityOpened, activityClosed;
};

/// `T` is the component at the root of the room's template.
template <class T>
class PlaysetAddonController : public AddonRoom {
 protected:
  /// None while the room is closed.
  Ref<T> ActivityController() const { return activity ? activity->GetComponent<T>() : nullptr; }

 private:
  bool& ShouldReopenRoom() const final { return shouldReopenRoom; }

  static inline bool shouldReopenRoom = false;
};

}  // namespace Vantel::Playset
