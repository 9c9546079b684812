/*
 * Takes an add-on room from its padlock through the download to being open. Start shows what fits
 * the package's present state: the padlock, the progress or the focus trigger. A tap on the
 * padlock runs Unlock, which waits for the animation and then asks the asset manager for the
 * package. The answer arrives in OnContentReady or OnDownloadFailed, perhaps on another instance
 * of the room than the one that asked.
 */
#include "playset/scene/addon_room.h"

#include "content/packages/asset_manager_interface.h"
#include "core/services/service_container.h"
#include "platform/animation/animator.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"
#include "playset/interactables/tappable_interactable.h"
#include "playset/interactables/triggerable_effects.h"
#include "playset/scene/playset_controller.h"
#include "playset/stickers/sticker_factory.h"

namespace Vantel::Playset {
namespace {

constexpr float kPadlockLingerSeconds = 1.9f;

Ref<AssetBundles::IAssetManager> Assets() { return ServiceContainer::GetService<AssetBundles::IAssetManager>(); }

}  // namespace

void PlaysetAddonDownloadProgress::Describe(Schema<PlaysetAddonDownloadProgress>& schema) {
  schema.Field("downloadProgressMask", &PlaysetAddonDownloadProgress::downloadProgressMask);
}

// SetProgress scales from this width, so it must be recorded before the first call.
void PlaysetAddonDownloadProgress::OnCreated() { defaultScale = downloadProgressMask->LocalScale(); }

void PlaysetAddonDownloadProgress::SetProgress(float progress) {
  // The mask shrinks as the download advances: a width of 2 is 1.5 at progress 0.25, and 0 at the
  // end.
  downloadProgressMask->SetLocalScale({Lerp(defaultScale.x, 0, progress), defaultScale.y, defaultScale.z});
}

void AddonRoom::Describe(Schema<AddonRoom>& schema) {
  // It starts after the scene controller, which knows whether the child comes back from colouring.
  schema.Priority(2);
  schema.Field("padlockAndKeyAnimator", &AddonRoom::padlockAndKeyAnimator);
  schema.Field("unlockTrigger", &AddonRoom::unlockTrigger);
  schema.Field("focusTrigger", &AddonRoom::focusTrigger);
  schema.Field("unlockIndicator", &AddonRoom::unlockIndicator);
  schema.Field("downloadingContentPrefab", &AddonRoom::downloadingContentPrefab);
  schema.Field("downloadFeedbackPivot", &AddonRoom::downloadFeedbackPivot);
  schema.Field("fadeElements", &AddonRoom::fadeElements);
  schema.Field("openFX", &AddonRoom::openFX);
  schema.Field("closeFX", &AddonRoom::closeFX);
  schema.Field("cameraPosition", &AddonRoom::cameraPosition);
  schema.Field("cameraFocusNearOffset", &AddonRoom::cameraFocusNearOffset);
  schema.Field("unlockAnimationDuration", &AddonRoom::unlockAnimationDuration);
}

bool AddonRoom::IsAddonAvailable() const { return Assets()->IsAssetBundleAvailable(bundleId); }
bool AddonRoom::IsDownloading() const { return Assets()->IsAssetBundleDownloadActiveOrPending(bundleId); }
float AddonRoom::DownloadProgress() const { return Assets()->GetDownloadProgress(bundleId); }

// The file name without folders and extension, so "rooms/Attic.prefab" would give "Attic".
std::string AddonRoom::RoomName() const { return std::filesystem::path(prefabPath).stem().string(); }

void AddonRoom::OnCreated() {
  // The stickers in its seats wait in the save while it is closed.
  StickerFactory::AddSeparateRoom(RoomName());
  // Both triggers must be set, while the animator and the indicator are optional and tested before
  // use.
  unlockTrigger->Tapped().AddListener({this, &AddonRoom::OnTriggered});
  focusTrigger->Tapped().AddListener({this, &AddonRoom::OnFocus});
}

void AddonRoom::Start() {
  const bool available = IsAddonAvailable();
  // A download started earlier may still be running when the scene opens. Then neither the padlock
  // nor the focus trigger shows, and the progress takes their place.
  const bool underWay = !available && IsDownloading();
  ShowParts(!available && !underWay, available);
  if (underWay) {
    Log::Info("PlaysetAddonController::DownloadInProgress");
    StartTask(ShowProgress());
  }
  // The request is cleared as it is read, so it reopens the room at most once. While the package
  // is not available it is not read, and remains for a later start.
  if (available && std::exchange(ShouldReopenRoom(), false)) {
    const auto playset = FindComponent<PlaysetController>();
    if (playset && playset->returnedFromColoring) OnFocus();
  }
}

void AddonRoom::ShowParts(bool padlock, bool focus) {
  if (padlockAndKeyAnimator) padlockAndKeyAnimator->Object()->SetActive(padlock);
  unlockTrigger->Object()->SetActive(padlock);
  focusTrigger->Object()->SetActive(focus);
}

void AddonRoom::OnTriggered() {
  // `unlockTask` covers the time of the animation, before `downloading` is set. `downloading`
  // stays set after a success, and only a failure clears it.
  if (downloading || unlockTask.IsRunning() || activity) return;
  if (unlockIndicator) unlockIndicator->SetActive(false);
  if (padlockAndKeyAnimator) padlockAndKeyAnimator->SetTrigger("Unlock");
  unlockTask = StartTask(Unlock());
}

Task AddonRoom::Unlock() {
  co_await Seconds(unlockAnimationDuration);
  // The download starts while the padlock is still on show, and the task goes on to hide it after
  // the linger time.
  DownloadAddon();
  co_await Seconds(kPadlockLingerSeconds);
  if (padlockAndKeyAnimator) padlockAndKeyAnimator->Object()->SetActive(false);
}

void AddonRoom::DownloadAddon() {
  OnDownloadStarted();
  // With the package already there, no callback is needed and the room opens directly.
  if (IsAddonAvailable()) return OnContentReady();

  // The download outlives the scene, so its end goes to whichever room of this package there is by then.
  const auto tellRoom = [package = bundleId](void (AddonRoom::*handler)()) {
    // The handler holds the package's name and not `this`, because this room may be gone when the
    // download ends. It ignores whatever arguments the callback brings. Inactive rooms are
    // searched too, so that a hidden one also learns the result.
    return [package, handler](const auto&...) {
      for (const Ref<AddonRoom>& room : FindComponents<AddonRoom>(Inactive::Include)) {
        if (room->bundleId == package) (*room.*handler)();
      }
    };
  };
  Assets()->DownloadAssetBundleAsync(
      bundleId, AssetBundles::DownloadCompleted::Unowned(tellRoom(&AddonRoom::OnContentReady)),
      AssetBundles::DownloadFailed::Unowned(tellRoom(&AddonRoom::OnDownloadFailed)), true);
}

void AddonRoom::OnDownloadStarted() {
  Log::Info("KitchenRoomAddonController::OnDownloadStarted");
  StartTask(ShowProgress());
}

Task AddonRoom::ShowProgress() {
  // Set before the test of the prefab, so that taps are held off even in a room that shows no
  // progress.
  downloading = true;
  if (!downloadingContentPrefab) co_return;
  downloadingContent = Instantiate(downloadingContentPrefab, downloadFeedbackPivot ? downloadFeedbackPivot : Object());
  // The loop has no exit of its own: it ends once `bar` no longer refers to a live component,
  // after OnContentReady or OnDownloadFailed has destroyed the content. When no download is active
  // or pending, the bar keeps its last value.
  for (const auto bar = downloadingContent->GetComponent<PlaysetAddonDownloadProgress>(); bar;) {
    if (IsDownloading()) bar->SetProgress(DownloadProgress());
    co_await NextFrame();
  }
}

// The padlock is left alone here, since Unlock hides it after the linger time. In a scene opened
// during the download, Start has hidden it already.
void AddonRoom::OnContentReady() {
  Destroy(downloadingContent);
  focusTrigger->Object()->SetActive(true);
  unlockTrigger->Object()->SetActive(false);
}

void AddonRoom::OnDownloadFailed() {
  downloading = false;
  // If the download fails within the linger time, Unlock is still waiting to hide the padlock, and
  // would hide the one that is put back below.
  unlockTask.Stop();
  Destroy(downloadingContent);
  Log::Error("PlaysetAddonController::OnDownloadFailed");
  // Hiding the padlock for a moment starts its animation afresh, so that it is shut again.
  ShowParts(false, false);
  ShowParts(true, false);
}

}  // namespace Vantel::Playset
