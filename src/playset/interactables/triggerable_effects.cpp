/*
 * Plays sounds, animations and particles in answer to taps. The triggered classes do their work in
 * Trigger, using the fields registered in Describe, and those that step through a list or a
 * numbered run keep their place in an index between calls. ToggleParticle instead listens for taps
 * itself: its Start makes the effect and then subscribes, and each tap switches that effect on or
 * off. The sounds of the triggered classes go through one helper that accepts a missing source.
 */
#include "playset/interactables/triggerable_effects.h"

#include "platform/animation/animator.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/schema.h"
#include "platform/scene/template.h"
#include "platform/scene/transform.h"
#include "playset/interactables/tap_reactions.h"

namespace Vantel::Playset {
namespace {

// A source that is not set means silence, so callers need no check of their own.
void PlayOn(const Ref<AudioSourceAsset>& source, std::string_view id) {
  if (source) source->Play(id);
}

// This stands outside the classes because ToggleParticle has a field called WithChildren, which
// hides the enum of that name inside its methods.
WithChildren Reach(bool withChildren) { return withChildren ? WithChildren::Yes : WithChildren::No; }

}  // namespace

void TriggerAnimation::Describe(Schema<TriggerAnimation>& schema) {
  schema.Field("animator", &TriggerAnimation::animator);
  schema.Field("triggerName", &TriggerAnimation::triggerName);
  schema.Field("audioSourceAsset", &TriggerAnimation::audioSourceAsset);
  schema.Field("audioId", &TriggerAnimation::audioId);
}

// The animator is used without a check and must be set; only the sound may be left out.
void TriggerAnimation::Trigger() {
  animator->SetTrigger(triggerName);
  PlayOn(audioSourceAsset, audioId);
}

void TriggerableAudioSourceAsset::Describe(Schema<TriggerableAudioSourceAsset>& schema) {
  schema.Field("source", &TriggerableAudioSourceAsset::source);
  schema.Field("id", &TriggerableAudioSourceAsset::id);
}

void TriggerableAudioSourceAsset::Trigger() { PlayOn(source, id); }

void TriggerableAudioSourceAssetSequence::Describe(Schema<TriggerableAudioSourceAssetSequence>& schema) {
  schema.Field("source", &TriggerableAudioSourceAssetSequence::source);
  schema.Field("id", &TriggerableAudioSourceAssetSequence::id);
  schema.Field("index", &TriggerableAudioSourceAssetSequence::index);
}

void TriggerableAudioSourceAssetSequence::Trigger() {
  // The exchange hands the old index to at() and stores the following one: with three ids and
  // index 0, the first is played and NextIndex(0, 3) is kept. The index moves on even if there is
  // no source to play. A starting index set outside the list makes at() throw.
  if (!id.empty()) PlayOn(source, id.at(std::exchange(index, NextIndex(index, id.size()))));
}

void CycleAudioOnTap::Describe(Schema<CycleAudioOnTap>& schema) {
  schema.Field("source", &CycleAudioOnTap::source);
  schema.Field("id", &CycleAudioOnTap::id);
  schema.Field("idx", &CycleAudioOnTap::idx);
}

void CycleAudioOnTap::Trigger() {
  constexpr int kLast = 12;
  PlayOn(source, fmt::format("{}-{}", id, idx));
  // kLast is itself played: 11 leads to 12, and 12 leads back to 1. Zero is never returned to, so
  // it is heard only as a starting value.
  idx = idx < kLast ? idx + 1 : 1;
}

void TriggerableChangeParticleColor::Describe(Schema<TriggerableChangeParticleColor>& schema) {
  schema.Field("particleSystems", &TriggerableChangeParticleColor::particleSystems);
  schema.Field("colors", &TriggerableChangeParticleColor::colors);
  schema.Field("index", &TriggerableChangeParticleColor::index);
}

void TriggerableChangeParticleColor::Trigger() {
  ApplyColor();
  // Moving on after the colour is applied makes index name the next colour, not the one showing.
  index = NextIndex(index, colors.size());
}

void TriggerableChangeParticleColor::ApplyColor() {
  if (colors.empty()) return;
  for (const Ref<ParticleSystem>& system : particleSystems) system->startColor = colors.at(index);
}

void TriggerableParticles::Describe(Schema<TriggerableParticles>& schema) {
  schema.Field("particleSystems", &TriggerableParticles::particleSystems);
  schema.Field("playWithChildren", &TriggerableParticles::playWithChildren);
  schema.Field("delay", &TriggerableParticles::delay);
  schema.Field("audioSourceAsset", &TriggerableParticles::audioSourceAsset);
  schema.Field("audioId", &TriggerableParticles::audioId);
}

// The sound waits out the delay together with the particles. Trigger keeps no handle to the task,
// so triggers that come during the delay each start a wait of their own and each play.
Task TriggerableParticles::PlayAfterDelay() {
  if (delay > 0) co_await Seconds(delay);
  for (const Ref<ParticleSystem>& system : particleSystems) system->Play(Reach(playWithChildren));
  PlayOn(audioSourceAsset, audioId);
}

void ToggleParticle::Describe(Schema<ToggleParticle>& schema) {
  schema.Field("VFXTemplate", &ToggleParticle::VFXTemplate);
  schema.Field("PosRef", &ToggleParticle::PosRef);
  schema.Field("IsInChildren", &ToggleParticle::IsInChildren);
  schema.Field("WithChildren", &ToggleParticle::WithChildren);
  schema.Field("triggers", &ToggleParticle::triggers);
  schema.Field("OnTapAudio", &ToggleParticle::OnTapAudio);
  schema.Field("OnParticlePlayAudio", &ToggleParticle::OnParticlePlayAudio);
  schema.Field("OnLoopAudio", &ToggleParticle::OnLoopAudio);
}

void ToggleParticle::Start() {
  const Ref<SceneObject> effect = Instantiate(VFXTemplate, PosRef->Position(), {}, Object());
  particleSystemRef =
      IsInChildren ? effect->GetComponentInChildren<ParticleSystem>() : effect->GetComponent<ParticleSystem>();
  // Subscribing comes last because OnTapped uses particleSystemRef without a check.
  ListenToTaps(triggers, {this, &ToggleParticle::OnTapped});
}

void ToggleParticle::OnTapped() {
  PlayOwnSound(*this, OnTapAudio);
  // The loop is stopped before the effect is asked whether it plays. An effect that ended by
  // itself leaves its loop running, and the start below would overwrite the only handle to it.
  if (const auto sounds = GetComponent<AudioSourceAsset>()) sounds->Stop(std::exchange(loopInstance, ""));
  if (particleSystemRef->IsPlaying()) return particleSystemRef->Stop(Reach(WithChildren));
  PlayOwnSound(*this, OnParticlePlayAudio);
  loopInstance = PlayOwnSound(*this, OnLoopAudio);
  particleSystemRef->Play(Reach(WithChildren));
}

}  // namespace Vantel::Playset
