/*
 * Turns touches on a prop into events, and lets other components react to them. `ListenToTaps` is
 * the shared link: hints use it to hide themselves, and `TriggerableObject` uses it to run
 * `Trigger` under a cooldown.
 */
#include "playset/interactables/tappable_interactable.h"

#include "core/audio/audio_source_asset.h"
#include "platform/scene/schema.h"

namespace Vantel::Playset {

void TappableInteractable::Describe(Schema<TappableInteractable>& schema) {
  schema.Field("highlightSceneObject", &TappableInteractable::highlight);
}

void TappableInteractable::OnPressed(const RaycastHit& hit) {
  // The hint goes at the press, before listeners hear of it, and without waiting for a full tap.
  if (highlight) highlight->OnTapped();
  onPressed.Trigger(Object(), hit);
}

void ListenToTaps(const Tappables& triggers, const Delegate<>& listener) {
  for (const Ref<TappableInteractable>& trigger : triggers) trigger->Tapped().AddListener(listener);
}

std::string PlayOwnSound(const Component& prop, std::string_view audioId) {
  const Ref<AudioSourceAsset> sounds = prop.GetComponent<AudioSourceAsset>();
  return sounds ? sounds->Play(audioId) : "";
}

void TappableInteractableHighlight::Describe(Schema<TappableInteractableHighlight>& schema) {
  schema.Field("triggers", &TappableInteractableHighlight::triggers);
}

// It never stops listening: leaving an event while that is being raised would make it skip the next listener.
void TappableInteractableHighlight::Start() {
  ListenToTaps(triggers, {this, &TappableInteractableHighlight::OnTapped});
}

void TriggerableObject::Describe(Schema<TriggerableObject>& schema) {
  schema.Field("triggers", &TriggerableObject::triggers);
  schema.Field("cooldown", &TriggerableObject::cooldown);
}

void TriggerableObject::OnCreated() { ListenToTaps(triggers, {this, &TriggerableObject::OnTapped}); }

void TriggerableObject::OnTapped() {
  // Only a tap that triggers restarts the wait. With a cooldown of 2 and a trigger at 10, a tap at
  // 12 is dropped and one at 12.5 goes through. Even a cooldown of 0 drops a second tap at the
  // same time.
  if (Time::Now() - lastTriggered <= cooldown) return;
  lastTriggered = Time::Now();
  Trigger();
}

}  // namespace Vantel::Playset
