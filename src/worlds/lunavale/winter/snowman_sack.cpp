/*
 * Runs the display from one tap on the sack to the next. The first tap starts OpenBag, which sends
 * copies of the unequipped pieces to their places; the second starts CloseBag, which brings them
 * back. Presses are matched against the screen rectangles in tappableRects and handed on to the
 * tappable stored with each, a piece's marker or the sack itself. The flag interactionActive ties
 * these steps together: it changes at the tap, not when the animation ends, and AddRect and
 * OnScreenPressed do nothing while it is false.
 */
#include "worlds/lunavale/winter/snowman_sack.h"

#include <algorithm>
#include <limits>

#include "core/audio/audio_source_asset.h"
#include "core/services/service_container.h"
#include "platform/animation/tweens.h"
#include "platform/graphics/camera.h"
#include "platform/physics/collider.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"
#include "playset/interactables/triggerable_motions.h"
#include "playset/scene/camera_controller.h"
#include "worlds/lunavale/winter/present_hunt.h"

namespace Vantel::Playset::Lunavale {

namespace {

// The shake and the growth run one after the other, 0.75 seconds together.
constexpr float kShakeTime = 0.25f;
constexpr float kGrowTime = 0.5f;
constexpr float kOpenedScale = 1.25f;
constexpr float kFlyTime = 0.3f;
// Shorter than the flight of 0.3 seconds, so up to three pieces are in the air at once.
constexpr float kBetweenPieces = 0.1f;
constexpr float kSpinSpeed = 100;  // degrees a second
// The elegant shirt is long, so it hangs lower, with its marker at the height of the others.
constexpr float kShirtDrop = 2;

// Walks the whole tree, because a child keeps its own layer when only its parent's is set.
void SetLayerOfAll(const Ref<SceneObject>& object, int layer) {
  object->SetLayer(layer);
  for (const Ref<SceneObject>& child : object->Children()) SetLayerOfAll(child, layer);
}

bool IsElegantShirt(const CostumePiece& piece) {
  return piece.outfit == SnowmanOutfit::Elegant && piece.clothingType == SnowmanClothingType::Shirt;
}

}  // namespace

void SnowmanEquipInteraction::Describe(Schema<SnowmanEquipInteraction>& schema) {
  schema.Field("bag", &SnowmanEquipInteraction::bag);
  schema.Field("trigger", &SnowmanEquipInteraction::trigger);
  schema.Field("squash", &SnowmanEquipInteraction::squash);
  schema.Field("snoCam", &SnowmanEquipInteraction::snoCam);
  schema.Field("equipmentPivot", &SnowmanEquipInteraction::equipmentPivot);
  schema.Field("tappableChildPfb", &SnowmanEquipInteraction::tappableChildPfb);
  schema.Field("collider", &SnowmanEquipInteraction::collider);
  schema.Field("piecePositions", &SnowmanEquipInteraction::piecePositions);
  schema.Method("OnTapped", &SnowmanEquipInteraction::OnTapped);
}

void SnowmanEquipInteraction::OnCreated() {
  audioSource = GetComponent<Audio::AudioSourceAsset>();
  spawner = FindComponent<SnowmanHuntSpawner>();
  if (trigger) trigger->Tapped().AddListener({this, &SnowmanEquipInteraction::OnBagTapped});
  // Presses are heard from creation on, whether the sack is open or not; OnScreenPressed drops the
  // ones that come while it is shut.
  gestures = ServiceContainer::GetService<Quorrin::Inputs::IInputGestureService>();
  if (gestures) gestures->Pressed().AddListener({this, &SnowmanEquipInteraction::OnScreenPressed});
}

void SnowmanEquipInteraction::OnDestroyed() {
  if (trigger) trigger->Tapped().RemoveListener({this, &SnowmanEquipInteraction::OnBagTapped});
  if (gestures) gestures->Pressed().RemoveListener({this, &SnowmanEquipInteraction::OnScreenPressed});
  // This copy hangs on the main camera and not under the sack, so it has to be removed here if the
  // sack goes while open.
  if (mainCamCollider) Destroy(mainCamCollider);
}

// Needs a spawner. OnTapped tests for one before the sack can open, and the other uses follow an
// opening.
Snowman& SnowmanEquipInteraction::TheSnowman() const { return spawner->snowman; }

void SnowmanEquipInteraction::Play(std::string_view audioId) const {
  if (audioSource) audioSource->Play(audioId);
}

void SnowmanEquipInteraction::OnTapped() {
  Play("tap_sack");
  if (interactionActive) {
    moving = StartTask(CloseBag());
    interactionActive = false;
  } else if (!spawner || TheSnowman().UnequippedPieces.empty()) {
    // With no spawner or nothing taken off, the sack only squashes and stays shut.
    if (squash) squash->Trigger();
  } else {
    moving = StartTask(OpenBag());
    // Set at the tap and not at the end of the task, so that copies which land while others are
    // still flying out get their rectangles.
    interactionActive = true;
  }
}

Task SnowmanEquipInteraction::OpenBag() {
  // The display covers the park, so a finger on it must not pan the park either.
  if (const auto camera = ServiceContainer::GetService<CameraController>()) camera->PauseTouchMovement();
  Play("open_sack");
  snoCam->Object()->SetActive(true);
  SetLayerOfAll(bag, snoCam->Object()->Layer());
  const Ref<Transform> sack = bag->GetTransform();
  TweenSequence(bag)
      .Append(Tweens::ShakeScale(sack, kShakeTime, {}))
      .Append(Tweens::Scale(sack, Vec3(kOpenedScale), kGrowTime));
  // Long enough for the shake to end; the first piece leaves while the sack is still growing.
  co_await Seconds(0.3);

  // The sack may hold more than there are places; the rest wait in it for a place to come free.
  const std::vector<CostumePiece*> inSack = TheSnowman().UnequippedPieces;
  const size_t shown = std::min(inSack.size(), piecePositions.size());
  // Works on a copy of the snowman's list, since a tap on an early piece can change the list
  // itself during the waits in this loop.
  for (size_t place = 0; place < shown; ++place) {
    Play("item_swap");
    MovePieceToSelectionPos(inSack[place], static_cast<int>(place), true);
    co_await Seconds(kBetweenPieces);
  }

  if (const auto sackCollider = bag->GetComponent<Collider>(); sackCollider && trigger) {
    tappableRects.emplace_back(GUIRectWithObject(sackCollider->WorldBounds(), *snoCam), trigger);
  }
  // A cover left from an earlier opening goes first, so the camera carries one at most.
  if (mainCamCollider) Destroy(mainCamCollider);
  if (const Ref<Camera> main = Camera::Main(); main && collider) {
    mainCamCollider = Instantiate(collider, main->Object());
    mainCamCollider->SetActive(true);
    mainCamCollider->SetLayer(0);
  }
}

void SnowmanEquipInteraction::MovePieceToSelectionPos(CostumePiece* piece, int posIdx, bool createRect) {
  // A place outside the list is refused before anything is copied.
  if (posIdx < 0 || posIdx >= static_cast<int>(piecePositions.size())) return;
  // A piece is copied as worn. One that is still worn, as a scarf put back on under the elegant shirt is, stays on.
  const bool worn = piece->obj->IsActive();
  piece->obj->SetActive(true);
  const Ref<SceneObject> preview = Instantiate(Original(piece->obj), equipmentPivot);
  piece->obj->SetActive(worn);

  const Ref<Transform> shown = preview->GetTransform();
  // The copy starts at the sack's world position with no size; the flight below then runs in the
  // pivot's local space.
  shown->SetPosition(bag->GetTransform()->Position());
  shown->SetLocalScale(Vec3(0));
  shown->SetLocalEuler({0, 180, 0});

  const Ref<SceneObject> marker = Instantiate(tappableChildPfb, preview);
  if (const auto tappable = marker->GetComponent<TappableInteractable>()) {
    tappable->Tapped().AddListener(
        {this, [this, piece, preview, posIdx](Ref<SceneObject>) { OnPieceTapped(piece, preview, posIdx); }});
  }
  SetLayerOfAll(preview, snoCam->Object()->Layer());

  Vec3 place = piecePositions[posIdx];
  if (IsElegantShirt(*piece)) {
    // For the place {0, 7, 0} the shirt flies to y 5, and its marker, raised by 2 inside it, ends
    // at y 7.
    place.y -= kShirtDrop;
    const Ref<Transform> markerPlace = marker->GetTransform();
    markerPlace->SetLocalPosition(markerPlace->LocalPosition() + Vec3(0, kShirtDrop, 0));
  }
  Tweens::MoveLocal(shown, place, kFlyTime);
  const TweenHandle grow = Tweens::Scale(shown, Vec3(1), kFlyTime);
  // Measured only once the copy is fully grown; taken earlier, the rectangle would fit a tiny
  // marker still on its way.
  if (createRect) grow.OnComplete({this, [this, marker] { AddRect(marker); }});
  if (marker->ChildCount() > 0) {
    // Each loop adds 100 degrees to the last, so a full turn takes 3.6 seconds and never jumps
    // back.
    Tweens::Turn(marker->Child(0)->GetTransform(), {0, 0, kSpinSpeed}, 1)
        .SetEase(Ease::Linear)
        .SetLoops(TweenHandle::kForever, LoopKind::Incremental);
  }
}

void SnowmanEquipInteraction::AddRect(const Ref<SceneObject>& marker) {
  // During the flight the copy may have been destroyed or the sack shut again.
  if (!marker || !interactionActive) return;
  const auto markerCollider = marker->GetComponent<Collider>();
  const auto tappable = marker->GetComponent<TappableInteractable>();
  if (!markerCollider || !tappable) return;
  tappableRects.emplace_back(GUIRectWithObject(markerCollider->WorldBounds(), *snoCam), tappable);
}

Rect SnowmanEquipInteraction::GUIRectWithObject(const Bounds& bounds, const Camera& cam) {
  // The limits start inside out, so the first corner replaces both.
  Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of the number choose min or max for x, y and z: corner 5 is binary 101, which
    // gives max x, min y and max z.
    const Vec3 point(corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                     corner & 4 ? bounds.max.z : bounds.min.z);
    const Vec2 onScreen(cam.WorldToScreen(point));
    low = glm::min(low, onScreen);
    high = glm::max(high, onScreen);
  }
  return Rect::Between(low, high);
}

void SnowmanEquipInteraction::OnScreenPressed(Ref<Quorrin::Inputs::TouchInfo> touchInfo) {
  if (!interactionActive || !touchInfo) return;
  const Vec2 at = touchInfo->currentPosition;
  // Where rectangles overlap, the one added first takes the press.
  const auto hit = std::ranges::find_if(tappableRects, [at](const auto& entry) { return entry.first.Contains(at); });
  if (hit == tappableRects.end()) return;
  const Ref<TappableInteractable> tappable = hit->second;
  // Erased before the tap is passed on, so a rectangle answers once. The tappable is copied out
  // first because the entry ends here.
  tappableRects.erase(hit);
  if (tappable) tappable->OnTapped();
}

void SnowmanEquipInteraction::OnPieceTapped(CostumePiece* piece, Ref<SceneObject> previewObj, int posIdx) {
  Play("item_swap");
  Play("equip");
  const std::vector<CostumePiece*> taken = TheSnowman().EquipPiece(*piece);
  CostumePiece::Poof(previewObj, kPoofPath);
  CostumePiece::Poof(piece->obj, kPoofPath);
  // What came off flies to the tapped piece's place and gets a rectangle of its own on landing. If
  // nothing came off, the place stays empty.
  for (CostumePiece* off : taken) MovePieceToSelectionPos(off, posIdx, true);
  if (previewObj) Destroy(previewObj);
}

Task SnowmanEquipInteraction::CloseBag() {
  const Ref<Transform> sack = bag->GetTransform();
  for (const Ref<SceneObject>& shown : equipmentPivot->Children()) {
    // A copy that a tap has just swapped away can still be listed here while its destruction is
    // pending.
    if (!shown || shown->IsBeingDestroyed()) continue;
    Play("item_swap");
    Tweens::Move(shown->GetTransform(), sack->Position(), kFlyTime);
    Tweens::Scale(shown->GetTransform(), Vec3(0), kFlyTime);
    co_await Seconds(kBetweenPieces);
  }
  // As long as one flight, so the last piece has reached the sack before the copies are destroyed.
  co_await Seconds(0.3);
  for (const Ref<SceneObject>& shown : equipmentPivot->Children()) Destroy(shown);
  Tweens::ScaleAlong(sack, 0, 1, kGrowTime);
  snoCam->Object()->SetActive(false);
  // Rectangles belong to one opening; kept, they would take presses at the next one for copies
  // that are gone.
  tappableRects.clear();
  SetLayerOfAll(bag, 0);
  if (mainCamCollider) Destroy(mainCamCollider);
  if (const auto camera = ServiceContainer::GetService<CameraController>()) camera->ResumeTouchMoevement();
}

}  // namespace Vantel::Playset::Lunavale
