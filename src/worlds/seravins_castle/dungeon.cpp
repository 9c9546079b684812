/*
 * Turns taps and presses into movement, coins and sound for a sliding wall, a mouse, a chest and
 * heaps of gold. The wall moves in tasks that advance once per frame, and its state decides
 * whether a tap may start one. The mouse is sent off by a tap and then polled each frame until its
 * agent has no path left. The chest pours its coins on its door container's events, while the gold
 * answers the pressed point. Listeners added at creation or start are taken off again on
 * destruction with the same object and method.
 */
#include "worlds/seravins_castle/dungeon.h"

#include <algorithm>
#include <cmath>

#include "core/utils/utils.h"
#include "platform/base/time.h"
#include "platform/math/random.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

namespace Vantel::Playset::SeravinCastle {

void DungeonSecretDoor::KeyFrame::Describe(Schema<KeyFrame>& schema) {
  schema.Field("position", &KeyFrame::position);
  schema.Field("timeValue", &KeyFrame::timeValue);
  schema.Field("isShuddering", &KeyFrame::isShuddering);
}

void DungeonSecretDoor::Describe(Schema<DungeonSecretDoor>& schema) {
  schema.Field("doorTappable", &DungeonSecretDoor::doorTappable);
  schema.Field("doorParticles", &DungeonSecretDoor::doorParticles);
  schema.Field("keyFrames", &DungeonSecretDoor::keyFrames);
  schema.Field("shudderAmount", &DungeonSecretDoor::shudderAmount);
}

void DungeonSecretDoor::OnCreated() {
  doorTransform = GetTransform();
  if (doorTappable) doorTappable->Tapped().AddListener({this, &DungeonSecretDoor::OnTap});
  // Puts the slab where state says it is, since state begins as Closed.
  if (!keyFrames.empty()) doorTransform->SetPosition(keyFrames.front().position);
  audioSource = GetComponent<AudioSourceAsset>();
}

void DungeonSecretDoor::OnDestroyed() {
  if (doorTappable) doorTappable->Tapped().RemoveListener({this, &DungeonSecretDoor::OnTap});
  // Ends a slide under way, since the task goes on using this door's frames and transform.
  StopAllTasks();
}

// An index outside the list is clamped: with three frames, -2 inserts at the front and 10 appends.
// Nothing sorts the frames, so the caller has to keep timeValue rising.
void DungeonSecretDoor::InsertKeyFrame(const KeyFrame& keyFrame, int atIndex) {
  keyFrames.insert(keyFrames.begin() + std::clamp(atIndex, 0, KeyFrameCount()), keyFrame);
}

void DungeonSecretDoor::RemoveKeyFrame(int atIndex) {
  if (atIndex >= 0 && atIndex < KeyFrameCount()) keyFrames.erase(keyFrames.begin() + atIndex);
}

// A tap during Opening or Closing matches neither branch and is dropped, so two slides never
// compete for the position. The empty check also protects the front() and back() calls in the
// tasks.
void DungeonSecretDoor::OnTap() {
  if (keyFrames.empty()) return;
  if (state == State::Closed)
    StartTask(Open());
  else if (state == State::Open)
    StartTask(Close());
}

// Walks the frames pair by pair, with timer counting from the start of the current stretch. With a
// single key frame the loop is skipped and the door counts as open at once.
Task DungeonSecretDoor::Open() {
  state = State::Opening;
  if (doorParticles) doorParticles->Play();
  if (audioSource) audioSource->Play(sfxOpenID);
  float timer = 0;
  const int last = KeyFrameCount() - 1;
  for (int i = 0; i < last; ++i) {
    const float length = keyFrames[i + 1].timeValue - keyFrames[i].timeValue;
    while (timer < length) {
      AnimateToFrom(i, i + 1, timer);
      co_await NextFrame();
      timer += Time::Delta();
    }
    // The overshoot carries into the next stretch, so the slide keeps its total time at any frame
    // rate. With times 0, 0.5 and 2, a timer of 0.52 leaves the first stretch and enters the
    // second, 1.5 long, at 0.02.
    timer -= length;
  }
  // The last step drawn falls short of the end and may hold a shudder, so the final place is set
  // outright before the state lets taps in again.
  doorTransform->SetPosition(keyFrames.back().position);
  state = State::Open;
}

Task DungeonSecretDoor::Close() {
  state = State::Closing;
  if (audioSource) audioSource->Play(sfxCloseID);
  float timer = 0;
  for (int i = KeyFrameCount() - 1; i > 0; --i) {
    // Later frame minus earlier, so the length stays positive although the walk goes backwards.
    const float length = keyFrames[i].timeValue - keyFrames[i - 1].timeValue;
    while (timer < length) {
      AnimateToFrom(i, i - 1, timer);
      co_await NextFrame();
      timer += Time::Delta();
    }
    timer -= length;
  }
  doorTransform->SetPosition(keyFrames.front().position);
  // Here the particles mark the slab's arrival, whereas Open plays them as it sets off.
  if (doorParticles) doorParticles->Play();
  state = State::Closed;
}

// The time is in seconds since leaving fromIndex, and the absolute span lets it serve both
// directions. Each stretch eases in and out: 0.375 s into a span of 1.5 is a ratio of 0.25, which
// SmoothStep turns into about 0.16 of the way. Two frames with equal times jump straight to the
// target instead of dividing by zero.
void DungeonSecretDoor::AnimateToFrom(int fromIndex, int toIndex, float time) {
  const KeyFrame& from = keyFrames.at(fromIndex);
  const KeyFrame& to = keyFrames.at(toIndex);
  const float span = std::abs(from.timeValue - to.timeValue);
  doorTransform->SetPosition(Lerp(from.position, to.position, SmoothStep(0, 1, span > 0 ? time / span : 1)));
  // The offset is added to a position freshly set above, so shudders do not pile up from frame to
  // frame.
  if (from.isShuddering || to.isShuddering) {
    const Vec3 shudder(shudderAmount * Utils::SignedRandomValue(), shudderAmount * Utils::SignedRandomValue(),
                       shudderAmount * Utils::SignedRandomValue());
    doorTransform->SetLocalPosition(doorTransform->LocalPosition() + shudder);
  }
}

void MouseAgent::Describe(Schema<MouseAgent>& schema) { schema.Field("speedModifier", &MouseAgent::speedModifier); }

void MouseAgent::Start() {
  mouseWalk = Object()->GetComponentInChildren<Animator>();
  // Seeded with the present place, so that the first Update does not take the distance from the
  // origin for a step.
  previousPosition = GetTransform()->LocalPosition();
}

void MouseAgent::Update() {
  const Vec3 position = GetTransform()->LocalPosition();
  // The distance of this frame, not a speed: the walk slows with the frame rate, as it always has.
  if (mouseWalk) mouseWalk->speed = glm::length(position - previousPosition) * speedModifier;
  previousPosition = position;
}

void MouseInteractable::MouseHole::Describe(Schema<MouseHole>& schema) {
  schema.Field("hitBox", &MouseHole::hitBox);
  schema.Field("innerPosition", &MouseHole::innerPosition);
}

void MouseInteractable::Describe(Schema<MouseInteractable>& schema) {
  schema.Field("mouseHoles", &MouseInteractable::mouseHoles);
  schema.Field("initialMouseHole", &MouseInteractable::initialMouseHole);
  schema.Field("mouseAgent", &MouseInteractable::mouseAgent);
  schema.Field("navMeshData", &MouseInteractable::navMeshData);
}

void MouseInteractable::Start() {
  audioSource = GetComponent<AudioSourceAsset>();
  // Added ahead of the warp and the destination, so that the mesh is in place when the agent is
  // put on it.
  navMeshHandle = Navigation::Add(navMeshData);
  agentTargetHole = initialMouseHole;
  // An initial index out of range leaves the mouse where it stands. It then matches no hole, so
  // the first tap on any hole sends the mouse there.
  if (mouseAgent && initialMouseHole >= 0 && initialMouseHole < static_cast<int>(mouseHoles.size())) {
    mouseAgent->Warp(mouseHoles[initialMouseHole].innerPosition);
    mouseAgent->SetDestination(mouseHoles[initialMouseHole].innerPosition);
  }
  for (const MouseHole& hole : mouseHoles)
    if (hole.hitBox) hole.hitBox->Tapped().AddListener({this, &MouseInteractable::OnMouseHoleTap});
  listening = true;
}

void MouseInteractable::OnDestroyed() {
  // The flag is set at the end of Start, so a mouse destroyed before starting has no listeners to
  // remove.
  if (listening) {
    for (const MouseHole& hole : mouseHoles)
      if (hole.hitBox) hole.hitBox->Tapped().RemoveListener({this, &MouseInteractable::OnMouseHoleTap});
  }
  Navigation::Remove(navMeshHandle);
  navMeshHandle = 0;
}

// Finds the hole by the object that was tapped. While the mouse is moving, a tap on any hole, even
// the one it is heading for, simply sets that hole as the destination.
void MouseInteractable::OnMouseHoleTap(Ref<SceneObject> tapObject) {
  const auto hole = std::ranges::find_if(
      mouseHoles, [&](const MouseHole& each) { return each.hitBox && each.hitBox->Object() == tapObject; });
  if (hole == mouseHoles.end()) return;
  int index = static_cast<int>(hole - mouseHoles.begin());
  const int count = static_cast<int>(mouseHoles.size());
  if (index == agentTargetHole && agentState == State::Idle) {
    // It sits in the tapped hole: off to another one, when there is another.
    if (count < 2) return;
    // With three holes and the mouse in hole 1, the choice falls on 0 or 2.
    index = Utils::RandomRangeExcluding(0, count, index);
  }
  agentState = State::Moving;
  agentTargetHole = index;
  if (mouseAgent) mouseAgent->SetDestination(mouseHoles[index].innerPosition);
  if (audioSource) audioSource->Play(mouseSoundID);
}

void MouseInteractable::Update() {
  // Idle is what lets a tap on the target hole count as a tap on the mouse's own hole. Without an
  // agent the state falls back here on the next frame.
  if (agentState == State::Moving && (!mouseAgent || !mouseAgent->HasPath())) agentState = State::Idle;
}

void TreasureChest::Describe(Schema<TreasureChest>& schema) {
  schema.Field("ParticleSystemCoin", &TreasureChest::ParticleSystemCoin);
}

// Its own creation, in place of the tappable's: the chest has no hint.
void TreasureChest::OnCreated() {
  doorContainer = GetComponent<DoorContainer>();
  audioSourceAsset = GetComponent<AudioSourceAsset>();
}

void TreasureChest::Start() {
  if (!doorContainer) return;
  doorContainer->Opening().AddListener({this, &TreasureChest::ChestOpening});
  doorContainer->Closing().AddListener({this, &TreasureChest::ChestClosing});
}

void TreasureChest::OnDestroyed() {
  if (!doorContainer) return;
  doorContainer->Opening().RemoveListener({this, &TreasureChest::ChestOpening});
  doorContainer->Closing().RemoveListener({this, &TreasureChest::ChestClosing});
}

// Only the tap sound is played here; the coins wait for the container's Opening event.
void TreasureChest::OnTapped() {
  if (audioSourceAsset) audioSourceAsset->Play(sfxChestTap);
  TappableInteractable::OnTapped();
}

void TreasureChest::ChestOpening() {
  // The instance is kept so that ChestClosing can stop this very jingle.
  if (audioSourceAsset) sfxCoinInstanceID = audioSourceAsset->Play(sfxCoinID);
  if (ParticleSystemCoin) ParticleSystemCoin->Play();
}

void TreasureChest::ChestClosing() {
  if (audioSourceAsset) audioSourceAsset->Stop(sfxCoinInstanceID);
  if (ParticleSystemCoin) ParticleSystemCoin->Stop();
}

void GoldenPile::Describe(Schema<GoldenPile>& schema) {
  schema.Field("tappableGoldPiles", &GoldenPile::tappableGoldPiles);
}

void GoldenPile::OnCreated() {
  audioSourceAsset = GetComponent<AudioSourceAsset>();
  coinParticleSystem = GetComponent<ParticleSystem>();
  thisTransform = GetTransform();
  // The heaps share one particle system, which is moved to whichever heap is pressed.
  for (const auto& pile : tappableGoldPiles)
    if (pile) pile->Pressed().AddListener({this, &GoldenPile::OnPressed});
}

void GoldenPile::OnDestroyed() {
  for (const auto& pile : tappableGoldPiles)
    if (pile) pile->Pressed().RemoveListener({this, &GoldenPile::OnPressed});
}

void GoldenPile::OnPressed(Ref<SceneObject> tappedObject, RaycastHit hit) {
  if (audioSourceAsset) audioSourceAsset->Play(sfxPileID);
  // The move comes before Emit, so that the coins spring from the pressed point and not from the
  // previous one.
  thisTransform->SetPosition(hit.point);
  // A zero normal gives no direction to face, so the last rotation is kept.
  if (glm::length(hit.normal) > 0) thisTransform->SetRotation(LookRotation(hit.normal, kUp));
  // The upper bound is exclusive, which gives one to four coins.
  if (coinParticleSystem) coinParticleSystem->Emit(Random().Range(1, 5));
  if (audioSourceAsset) audioSourceAsset->Play(sfxCoinID);
}

}  // namespace Vantel::Playset::SeravinCastle
