/*
 * Looks up the castle's props in a checked scene and reports those that lack a part or whose
 * timing would leave an orb visible for good. The stairs orb moves by steps a frame, so
 * FlightFrames replays its flight to count them, and needs the path that CheckDelphyCastle has
 * just stored. The sitting-room orb flies by the clock, so its seconds are compared directly.
 */
#include "worlds/delphy_castle/castle_rules.h"

#include "platform/graphics/renderer.h"
#include "worlds/delphy_castle/bedroom_props.h"
#include "worlds/delphy_castle/magic.h"

namespace Vantel::Playset::DelphyCastle {
namespace {

constexpr float kFramesPerSecond = 60;
constexpr int kLongestFlight = 100000;  // frames, beyond which a path is taken for one the orb never leaves

}  // namespace

int StairsOrb::FlightFrames() const {
  int frames = 0;
  // Takes the same steps as StairsOrb::Flight, so the two sums must change together. With orbSpeed
  // 0.05 and a path velocity of length 10 a step is 0.005, which makes about 200 frames.
  for (float along = 0; along < 1 && frames < kLongestFlight; ++frames)
    along += orbSpeed / std::max(glm::length(wayPath->GetVelocity(along)), 1e-4f);
  return frames;
}

void CheckDelphyCastle(SceneCheck& check) {
  for (const Ref<StairsOrb>& stairs : check.Components<StairsOrb>()) {
    stairs->magicOrb = stairs->Object()->GetComponentInChildren<MagicOrb>(Inactive::Include);
    stairs->wayPath = stairs->Object()->GetComponentInChildren<Paths::WayPath>(Inactive::Include);
    // Past this test FlightFrames reads the path and the comparison reads the orb, so neither may
    // be null.
    if (!stairs->magicOrb || !stairs->wayPath || stairs->orbSpeed <= 0) {
      check.Report("{}: the stairs need an orb, a path among their children and a speed above 0",
                   stairs->Object()->Path());
      continue;
    }
    // MagicOrb::Hide is refused until FadeIn has ended. At 60 frames a second a fade-in of 2 s
    // needs 120 frames of flight.
    if (const int frames = stairs->FlightFrames(); frames < stairs->magicOrb->fadeInDuration * kFramesPerSecond) {
      check.Report("{}: the orb's flight takes {} frames, less than its fade-in, so it could never hide",
                   stairs->Object()->Path(), frames);
    }
  }
  for (const Ref<SittingRoomMagicOrbEffect>& sitting : check.Components<SittingRoomMagicOrbEffect>()) {
    const Ref<MagicOrb> orb = sitting->Object()->GetComponentInChildren<MagicOrb>(Inactive::Include);
    if (!orb || !sitting->Object()->GetComponentInChildren<FireplaceBackWall>(Inactive::Include) ||
        !sitting->Object()->GetComponentInChildren<Paths::WayPath>(Inactive::Include)) {
      check.Report("{}: the fireplace needs an orb, a back wall and a path among its children",
                   sitting->Object()->Path());
    } else if (sitting->orbTravelTime < orb->fadeInDuration) {
      check.Report("{}: the orb travels {} s, less than its fade-in of {} s, so it could never hide",
                   sitting->Object()->Path(), sitting->orbTravelTime, orb->fadeInDuration);
    }
  }
  // The floor lies in another file than the circle, so only the whole scene can tell.
  if (check.path.ends_with(".scene") && !check.Components<HellFireInteractable>().empty()) {
    // Inactive renderers count too. HellFireInteractable::OnStart takes the first tagged object it
    // finds, so a second one would leave the choice open.
    int floors = 0;
    for (const Ref<SceneObject>& root : check.scene.Roots()) {
      for (const Ref<Renderer>& renderer : root->GetComponentsInChildren<Renderer>(Inactive::Include))
        floors += renderer->Object()->Tag() == HellFireInteractable::ThroneRoomKey;
    }
    if (floors != 1) {
      check.Report("the fire circle needs exactly one drawn object tagged \"{}\" to open, and the scene has {}",
                   HellFireInteractable::ThroneRoomKey, floors);
    }
  }
  for (const Ref<DelphysBed>& bed : check.Components<DelphysBed>()) {
    if (!bed->GetComponent<SlotInteractable>())
      check.Report("{}: the bed needs a slot on its own object", bed->Object()->Path());
  }
  for (const Ref<FairyBed>& bed : check.Components<FairyBed>()) {
    if (bed->bedColors.empty()) check.Report("{}: the fairy bed needs one colour at least", bed->Object()->Path());
  }
}

}  // namespace Vantel::Playset::DelphyCastle
