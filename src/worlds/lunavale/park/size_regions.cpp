/*
 * Keeps stickers small while they are inside marked boxes of the park. A region stores the world
 * box of its collider and has the manager collect the boxes anew, which also removes stickers
 * already lying in one. After that the manager listens for drags: a drag starts a task that checks
 * the sticker's position each frame, and the first entry into a box starts a second task that
 * animates the size. The two tasks share flags, and the release ends both by clearing isDragging.
 */
#include "worlds/lunavale/park/size_regions.h"

#include <algorithm>

#include "content/data/sticker_data.h"
#include "core/input/raycast_service_interface.h"
#include "core/input/touch_info.h"
#include "core/services/service_container.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/physics/collider.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"
#include "playset/scene/playset_controller.h"
#include "playset/stickers/sticker_controller.h"
#include "playset/stickers/sticker_factory.h"

namespace Vantel::Playset::Lunavale {
namespace {

using Quorrin::Core::ServiceContainer;
using Quorrin::Inputs::IInputRaycastService;

std::string IdOf(const StickerController& sticker) {
  return sticker.StickerData() ? sticker.StickerData()->stickerID : std::string();
}

}  // namespace

void StickerSizeRegion::Describe(Schema<StickerSizeRegion>& schema) {
  schema.Field("regionCollider", &StickerSizeRegion::regionCollider);
}

void StickerSizeRegion::OnCreated() {
  if (!regionCollider) regionCollider = GetComponent<Collider>();
  if (regionCollider) {
    // The box is read once, before the collider goes off, and is not refreshed: a region moved
    // afterwards still counts at its old place.
    bounds = regionCollider->WorldBounds();
    regionCollider->SetEnabled(false);
  }
  // Without a manager in the scene yet nothing is lost, since the manager's own Start collects the
  // boxes as well.
  if (const auto manager = FindComponent<StickerSizeManager>()) manager->InitializeRegions();
}

void StickerSizeManager::Describe(Schema<StickerSizeManager>& schema) {
  schema.Field("defaultSize", &StickerSizeManager::defaultSize);
  schema.Method("DestroyAllStickersInBounds", &StickerSizeManager::DestroyAllStickersInBounds);
}

bool StickerSizeManager::Inside(const Vec3& position) const {
  return std::ranges::any_of(stickerRegionBounds, [&](const Bounds& box) { return box.Contains(position); });
}

// Rebuilds the list from nothing, so that the repeated calls, one from each region and one from
// Start, leave no box in it twice.
void StickerSizeManager::InitializeRegions() {
  stickerRegionBounds.clear();
  for (const Ref<StickerSizeRegion>& region : FindComponents<StickerSizeRegion>()) {
    stickerRegionBounds.push_back(region->GetBounds());
  }
  InitializeStickers();
}

void StickerSizeManager::InitializeStickers() {
  stickers = FindComponents<StickerController>();
  for (const Ref<StickerController>& sticker : stickers) {
    // A sticker is judged by its position alone, not its extent: one that overlaps a box but has
    // its origin outside stays.
    if (sticker && Inside(sticker->GetTransform()->Position()))
      StickerFactory::RemoveSticker(IdOf(*sticker), sticker->Object());
  }
}

void StickerSizeManager::DestroyAllStickersInBounds() {
  for (const Ref<StickerController>& sticker : FindComponents<StickerController>()) {
    for (const Bounds& box : stickerRegionBounds) {
      if (!box.Contains(sticker->GetTransform()->Position())) continue;
      Log::Info("{}", IdOf(*sticker));
      StickerFactory::RemoveSticker(IdOf(*sticker), sticker->Object());
    }
  }
}

void StickerSizeManager::AddSticker(Ref<StickerController> sticker) {
  stickers.push_back(std::move(sticker));
  Log::Info("STICKER ADDED");
}

void StickerSizeManager::Start() {
  InitializeRegions();
  playsetController = FindComponent<PlaysetController>();
  if (playsetController) playsetController->StickerCreated().AddListener({this, &StickerSizeManager::AddSticker});
  irs = ServiceContainer::GetService<IInputRaycastService>();
  if (irs) irs->RaycastDragBegan().AddListener({this, &StickerSizeManager::OnDragBegan});
}

void StickerSizeManager::OnDestroyed() {
  if (irs) {
    irs->RaycastDragBegan().RemoveListener({this, &StickerSizeManager::OnDragBegan});
    irs->RaycastReleased().RemoveListener({this, &StickerSizeManager::OnReleased});
  }
  if (playsetController) playsetController->StickerCreated().RemoveListener({this, &StickerSizeManager::AddSticker});
}

void StickerSizeManager::OnDragBegan(Ref<SceneObject> gameObject, Ref<Quorrin::Inputs::TouchInfo> touchInfo) {
  // With no boxes there is nothing to size, so no task is started and the release is not listened
  // for.
  if (stickerRegionBounds.empty() || !gameObject) return;
  const Ref<StickerController> sticker = gameObject->GetComponent<StickerController>();
  if (!sticker) return;
  currentSticker = sticker;
  isDragging = true;
  isScaling = false;
  // Removing before adding keeps the listener single when a drag begins and the release of the one
  // before was not reported.
  irs->RaycastReleased().RemoveListener({this, &StickerSizeManager::OnReleased});
  irs->RaycastReleased().AddListener({this, &StickerSizeManager::OnReleased});
  StartTask(CheckPosition());
}

void StickerSizeManager::OnReleased(Ref<SceneObject> gameObject) {
  isDragging = false;
  if (irs) irs->RaycastReleased().RemoveListener({this, &StickerSizeManager::OnReleased});
}

// Watches one drag. The first time the sticker is inside, it starts Scale, which then runs until
// the release; later crossings only set changeDirection, so one drag has one Scale task however
// often the edge is crossed. A sticker that stays outside throughout keeps the size it had.
Task StickerSizeManager::CheckPosition() {
  // A copy of its own keeps the task on this sticker when currentSticker is set to another.
  const Ref<StickerController> sticker = currentSticker;
  while (isDragging && sticker) {
    const bool inside = Inside(sticker->GetTransform()->Position());
    if (!isScaling && inside) {
      StartTask(Scale());
      isScaling = true;
      insideBounds = true;
    } else if (isScaling) {
      if (!inside && insideBounds) {
        changeDirection = true;
        insideBounds = false;
      } else if (inside && !insideBounds) {
        changeDirection = true;
        insideBounds = true;
      }
    }
    co_await NextFrame();
  }
  // A release can come before the ScaleTime has passed, so the small size is set outright for a
  // sticker let go inside.
  if (sticker && Inside(sticker->GetTransform()->Position())) sticker->GetTransform()->SetLocalScale(shrunkSize());
}

// Moves the size linearly from where it is to the target. With the default size of 2 and a third
// of it as target, 0.05 of the 0.1 seconds gives t = 0.5 and a width of about 1.33.
Task StickerSizeManager::Scale() {
  const Ref<StickerController> sticker = currentSticker;
  Vec3 startScale = sticker->GetTransform()->LocalScale();
  Vec3 target = shrunkSize();
  double startTime = Time::Now();
  while (isDragging && sticker) {
    if (changeDirection) {
      // A turn starts from the size of this moment, not from the old start or target, so crossing
      // back halfway makes no jump.
      startScale = sticker->GetTransform()->LocalScale();
      target = insideBounds ? shrunkSize() : defaultSize;
      startTime = Time::Now();
      changeDirection = false;
    }
    // The size arrives at its target: stopping at the last frame short of it would leave a sticker a tenth too small.
    const float t = static_cast<float>((Time::Now() - startTime) / ScaleTime);
    sticker->GetTransform()->SetLocalScale(Lerp(startScale, target, t));
    co_await NextFrame();
  }
}

}  // namespace Vantel::Playset::Lunavale
