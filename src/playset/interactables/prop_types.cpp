/*
 * Registers the prop components in one `TypeList`, through a single function that holds no state
 * of its own. Each `Add` takes a group of types as template arguments, so their full definitions
 * come from the headers included here. The groups run from wobbles and tap reactions through doors
 * and materials to paths, music and lights.
 */
#include "playset/interactables/prop_types.h"

#include "platform/scene/schema.h"
#include "playset/interactables/bed_bounce_interactable.h"
#include "playset/interactables/door_container.h"
#include "playset/interactables/material_animators.h"
#include "playset/interactables/tap_reactions.h"
#include "playset/interactables/triggerable_effects.h"
#include "playset/interactables/triggerable_motions.h"
#include "playset/interactables/user_drawings.h"
#include "playset/interactables/wobbles.h"
#include "playset/lighting/color_lights.h"
#include "playset/lighting/switched_lights.h"
#include "playset/music/music_per_region.h"
#include "playset/paths/way_path.h"

// A new kind of prop needs its header above and its name in one of these calls. Slots, hints and
// `StickerDetectionBox` are not added by this function, so calling it alone does not register
// them.
void AddPropTypes(TypeList& types) {
  using namespace Vantel::Playset;
  types.Add<WobbleOnTapInteractable, ConstantWobbleOnTapInteractable, ScaleWobble>();
  types.Add<PlayParticlesOnTapInteractable, PlaySoundOnTapInteractable, CycleSoundOnTapInteractable>();
  types.Add<PoseCycleInteractable, SwapTexturesOnTapInteractable>();
  types.Add<TriggerableAudioSourceAsset, TriggerableAudioSourceAssetSequence, CycleAudioOnTap>();
  types.Add<TriggerAnimation, TriggerableParticles, TriggerableChangeParticleColor, ToggleParticle>();
  types.Add<TriggerableSquash, VineGrower, RandomTriggerableObject, SwapObject, RotationStatesComponent,
            SwapMaterials>();
  types.Add<DoorContainer, DoorPivot, BedBounceInteractable, BedWobbler>();
  types.Add<CloudScroller, TextureScroller, Texture_Scroller_EF, ShaderTimer>();
  types.Add<CustomizablePlaysetStickerController, Interactables::UserDrawing>();
  types.Add<Paths::WayPath, Paths::PathFollowerController, Music::MusicPerRegion, Music::ObservableRenderer>();

  using namespace Lighting;
  // From here the light types can be named without a prefix, unlike those of `Paths`, `Music` and
  // `Interactables` above.
  types.Add<RoomTint, ColorLightBase, ColorLightIncrementalTransition, ColorLightSingleTransition>();
  types.Add<ColorMultipleLightIncrementalTransition>();
  types.Add<LightSetting, LightSourceData, RoomLightData, SwitchedLight, LightSource, LightingRoom>();
}
