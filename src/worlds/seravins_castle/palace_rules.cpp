/*
 * Walks the palace's props type by type and reports settings that are missing or out of order,
 * with the path of the prop concerned. A report does not end the walk, so one run can list several
 * mistakes. Two helpers hold the rules that props share, one for room tags and one for switched
 * sounds, whose ids come from the props' own constants.
 */
#include "worlds/seravins_castle/palace_rules.h"

#include "worlds/seravins_castle/bedroom.h"
#include "worlds/seravins_castle/dungeon.h"
#include "worlds/seravins_castle/kitchen.h"
#include "worlds/seravins_castle/throne_and_lair.h"

namespace Vantel::Playset::SeravinCastle {
namespace {

/// An empty tag would find every untagged object, so each room effect names its room.
void CheckRoomTag(SceneCheck& check, const Component& prop, const std::string& tag) {
  if (tag.empty()) check.Report("{}: the room effect needs the tag of its room", prop.Object()->Path());
}

// Judges the first entry whose description matches the id; a later entry of the same name is not
// looked at.
void CheckToggle(SceneCheck& check, const Component& prop, const Ref<AudioSourceAsset>& sounds, std::string_view id) {
  // A missing sound list counts as an empty one and ends in the same report. The conditional
  // yields a temporary, which the const reference keeps alive for the iterators below.
  const auto& entries = sounds ? sounds->Assets : Audio::AudioAssetList{};
  const auto entry = std::ranges::find_if(entries, [&](const Audio::AudioAsset& each) {
    // Only the description is lowered, so the id must already be in lower case: "SFX_Cook_Top"
    // matches "sfx_cook_top", but an id with a capital matches nothing.
    return std::ranges::equal(each.AudioDescription, id, [](char a, char b) { return std::tolower(a) == b; });
  });
  if (entry == entries.end() || entry->AudioAssetType != Audio::AudioAssetType::Toggle || !entry->AudioClip01 ||
      !entry->AudioClip02 || !entry->AudioClip03) {
    check.Report("{}: \"{}\" needs a switched sound with its three clips: starting, running and stopping",
                 prop.Object()->Path(), id);
  }
}

}  // namespace

void CheckSeravinsCastle(SceneCheck& check) {
  for (const Ref<DungeonSecretDoor>& door : check.Components<DungeonSecretDoor>()) {
    if (door->keyFrames.empty())
      check.Report("{}: the secret door needs one key frame at least", door->Object()->Path());
    // Each frame is compared with the one before. Equal times pass; times of 0, 2 and 1 report
    // frame 2.
    for (size_t frame = 1; frame < door->keyFrames.size(); ++frame) {
      if (door->keyFrames[frame].timeValue < door->keyFrames[frame - 1].timeValue)
        check.Report("{}: key frame {} comes before the one ahead of it", door->Object()->Path(), frame);
    }
  }
  for (const Ref<MouseInteractable>& mice : check.Components<MouseInteractable>()) {
    const int holes = static_cast<int>(mice->mouseHoles.size());
    if (holes < 2) check.Report("{}: the mouse needs two holes at least to run between", mice->Object()->Path());
    // Valid holes run from 0 to holes - 1, so a mouse without holes gets this report as well as
    // the one above.
    if (mice->initialMouseHole < 0 || mice->initialMouseHole >= holes)
      check.Report("{}: the mouse starts in hole {}, of {}", mice->Object()->Path(), mice->initialMouseHole, holes);
    if (!mice->navMeshData) check.Report("{}: the mouse needs a floor to run on", mice->Object()->Path());
    if (!mice->mouseAgent) check.Report("{}: the mouse needs its walker", mice->Object()->Path());
    for (const MouseInteractable::MouseHole& hole : mice->mouseHoles)
      if (!hole.hitBox) check.Report("{}: each mouse hole needs its tap area", mice->Object()->Path());
  }
  for (const Ref<ThroneTextureSwap>& throne : check.Components<ThroneTextureSwap>())
    CheckRoomTag(check, *throne, throne->roomTag);
  for (const Ref<Curtains>& curtains : check.Components<Curtains>()) CheckRoomTag(check, *curtains, curtains->roomTag);
  for (const Ref<HangingLight>& lantern : check.Components<HangingLight>())
    CheckRoomTag(check, *lantern, lantern->roomRendererTag);
  for (const Ref<TorchInteractable>& torch : check.Components<TorchInteractable>()) {
    CheckRoomTag(check, *torch, torch->roomTag);
    CheckToggle(check, *torch, torch->GetComponent<AudioSourceAsset>(), TorchInteractable::sfxTorch);
  }
  for (const Ref<CentralOvenInteractable>& stove : check.Components<CentralOvenInteractable>()) {
    CheckToggle(check, *stove, stove->GetComponent<AudioSourceAsset>(), CentralOvenInteractable::cookTopAudioID);
    CheckToggle(check, *stove, stove->GetComponent<AudioSourceAsset>(), CentralOvenInteractable::woodenSpoonAudioID);
  }
  for (const Ref<SinkTapInteractable>& sink : check.Components<SinkTapInteractable>())
    CheckToggle(check, *sink, sink->GetComponent<AudioSourceAsset>(), SinkTapInteractable::sinkAudioID);
  for (const Ref<OvenDoor>& oven : check.Components<OvenDoor>()) {
    // The oven's sounds are read from its door, so without one the walk goes on to the next oven.
    if (!oven->doorContainer) {
      check.Report("{}: the bread oven needs its door", oven->Object()->Path());
      continue;
    }
    CheckToggle(check, *oven, oven->doorContainer->GetComponent<AudioSourceAsset>(), OvenDoor::sfxTorch);
  }
}

}  // namespace Vantel::Playset::SeravinCastle
