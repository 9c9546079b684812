/*
 * Moves, scales, turns and swaps objects in answer to triggers and taps. The timed changes run as
 * tasks that pass a progress value to a lambda, which blends between two fixed end poses instead
 * of adding to the current one, so errors do not build up. Each class decides for itself what a
 * trigger during such a change does. RandomTriggerableObject and RotationStatesComponent also pass
 * triggers on to other objects.
 */
#include "playset/interactables/triggerable_motions.h"

#include "core/utils/utils.h"
#include "platform/graphics/renderer.h"
#include "platform/math/random.h"
#include "platform/scene/schema.h"
#include "playset/interactables/tap_reactions.h"

namespace Vantel::Playset {

using Utils::DoActionForDuration;

void TriggerableSquash::Describe(Schema<TriggerableSquash>& schema) {
  schema.Field("target", &TriggerableSquash::target);
  schema.Field("squashedValue", &TriggerableSquash::squashedValue);
  schema.Field("duration", &TriggerableSquash::duration);
  schema.Field("squashAnimCurve", &TriggerableSquash::squashAnimCurve);
}

// The scale at rest is read once, before any squash, and serves as the starting point of every
// later one.
void TriggerableSquash::OnCreated() {
  TriggerableObject::OnCreated();
  if (!target) target = GetTransform();
  defaultScale = target->LocalScale();
}

void TriggerableSquash::Trigger() {
  if (animating.IsRunning()) return;
  animating = StartTask(DoActionForDuration(duration, [this](float progress) {
    // Both ends are absolute scales. With a rest height of 2 and a squashed height of 0.9, a curve
    // value of 0.5 gives 1.45.
    target->SetLocalScale(Lerp(defaultScale, squashedValue, squashAnimCurve.Evaluate(progress)));
  }));
}

void VineGrower::Describe(Schema<VineGrower>& schema) {
  schema.Field("target", &VineGrower::target);
  schema.Field("vineParticles", &VineGrower::vineParticles);
  schema.Field("sfx", &VineGrower::sfx);
  schema.Field("startPos", &VineGrower::startPos);
  schema.Field("targetPos", &VineGrower::targetPos);
  schema.Field("duration", &VineGrower::duration);
  schema.Field("squashAnimCurve", &VineGrower::squashAnimCurve);
}

void VineGrower::Trigger() {
  // Nothing sets animating back to false, so it means "has been triggered" and also blocks calls
  // after the growth is over.
  if (std::exchange(animating, true)) return;
  if (!target) target = GetTransform();
  if (vineParticles) vineParticles->Trigger();
  if (sfx) sfx->Trigger();
  StartTask(DoActionForDuration(duration, [this](float progress) {
    target->SetLocalPosition(Lerp(startPos, targetPos, squashAnimCurve.Evaluate(progress)));
  }));
}

void RandomTriggerableObject::Describe(Schema<RandomTriggerableObject>& schema) {
  schema.Field("triggerables", &RandomTriggerableObject::triggerables);
}

// Draws from waiting, a copy of the list that shrinks by one at each call and is filled again once
// it is empty. The last pick of one round can also be the first of the next.
void RandomTriggerableObject::Trigger() {
  if (waiting.empty()) waiting = triggerables;
  if (waiting.empty()) return;
  const auto place = waiting.begin() + Random().Range(0, static_cast<int>(waiting.size()));
  // The reference is copied out because erase invalidates the iterator. Erasing before the call
  // also means that a chosen object which triggers this one again finds the list already up to
  // date.
  const Ref<TriggerableObject> chosen = *place;
  waiting.erase(place);
  chosen->Trigger();
}

void SwapObject::Describe(Schema<SwapObject>& schema) {
  schema.Field("objects", &SwapObject::objects);
  schema.Field("objectIndex", &SwapObject::objectIndex);
}

// Brings the objects into line with objectIndex, whatever visibility they were given in the scene.
void SwapObject::Start() { ShowOnly(objects, objectIndex); }

void SwapObject::Trigger() {
  objectIndex = NextIndex(objectIndex, objects.size());
  ShowOnly(objects, objectIndex);
}

void RotationState::Describe(Schema<RotationState>& schema) {
  schema.Field("eulerAngles", &RotationState::eulerAngles);
  schema.Field("triggerables", &RotationState::triggerables);
}

void RotationStatesComponent::Describe(Schema<RotationStatesComponent>& schema) {
  schema.Field("target", &RotationStatesComponent::target);
  schema.Field("states", &RotationStatesComponent::states);
  schema.Field("transitionDuration", &RotationStatesComponent::transitionDuration);
  schema.Field("currentStateIndex", &RotationStatesComponent::currentStateIndex);
  schema.Field("triggers", &RotationStatesComponent::triggers);
  schema.Method("NextState", &RotationStatesComponent::NextState);
  schema.Method("ChangeState", &RotationStatesComponent::ChangeState);
}

void RotationStatesComponent::OnCreated() {
  // Without states there is no pose to take and no next one to turn to, so taps are not listened
  // to either.
  if (states.empty()) return;
  if (!target) target = GetTransform();
  target->SetLocalEuler(states.at(currentStateIndex).eulerAngles);
  ListenToTaps(triggers, {this, &RotationStatesComponent::NextState});
}

void RotationStatesComponent::NextState() { ChangeState(NextIndex(currentStateIndex, states.size())); }

// The turn starts from the stored angles of the current state, not from the target's actual
// rotation. An index outside the list throws at the at() calls, before anything has changed, which
// is why the plain subscript further down needs no check.
void RotationStatesComponent::ChangeState(int stateIndex) {
  if (transition.IsRunning() || stateIndex == currentStateIndex) return;
  const Quat from = FromEuler(states.at(currentStateIndex).eulerAngles);
  const Quat to = FromEuler(states.at(stateIndex).eulerAngles);
  transition = StartTask(DoActionForDuration(
      transitionDuration, [this, from, to](float progress) { target->SetLocalRotation(Lerp(from, to, progress)); }));
  for (const Ref<TriggerableObject>& triggerable : states[stateIndex].triggerables) triggerable->Trigger();
  // The index changes as the turn begins, so during a turn it already names the state being turned
  // to.
  currentStateIndex = stateIndex;
}

void SwapMaterials::Describe(Schema<SwapMaterials>& schema) {
  schema.Field("triggers", &SwapMaterials::triggers);
  schema.Field("renderers", &SwapMaterials::renderers);
  schema.Field("cooldown", &SwapMaterials::cooldown);
  schema.Field("delay", &SwapMaterials::delay);
}

void SwapMaterials::OnCreated() {
  // materials runs parallel to renderers: entry i is what renderer i wears. Swap relies on the two
  // having the same length.
  for (const Ref<Renderer>& renderer : renderers) materials.push_back(renderer->SharedMaterial());
  if (!renderers.empty()) ListenToTaps(triggers, {this, &SwapMaterials::OnTapped});
}

void SwapMaterials::OnTapped() {
  // The cooldown counts from the last accepted tap, not from the swap. With a cooldown of 1, taps
  // at 5.0, 5.6 and 6.1 seconds are accepted, ignored and accepted.
  if (Time::Now() - lastTriggered < cooldown) return;
  lastTriggered = Time::Now();
  StartTask(Swap());
}

Task SwapMaterials::Swap() {
  if (delay > 0) co_await Seconds(delay);
  // Three renderers wearing A, B, C come to wear B, C, A. The list must not be empty here, which
  // holds because OnCreated subscribes only when there are renderers.
  std::ranges::rotate(materials, materials.begin() + 1);
  for (size_t index = 0; index < renderers.size(); ++index) renderers[index]->SetMaterial(materials[index]);
}

}  // namespace Vantel::Playset
