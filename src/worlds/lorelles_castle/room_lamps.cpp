/*
 * Switches lamps on taps and fades the room towards the result. TriggerLightEffect changes only
 * `currentSelection`, the lit lamp's index or -1; Update reads it and eases the room, the lamps
 * and the fake shadow to match. Lamps, colour pairs and current colours share one index.
 */
#include "worlds/lorelles_castle/room_lamps.h"

#include "platform/base/time.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/schema.h"

namespace Vantel::Playset::LorellesCastle {

void ColorLightLorellesRoom::ColorLightData::Describe(Schema<ColorLightData>& schema) {
  schema.Field("light", &ColorLightData::light);
  schema.Field("room", &ColorLightData::room);
}

void ColorLightLorellesRoom::Describe(Schema<ColorLightLorellesRoom>& schema) {
  schema.Field("activeLightBrightness", &ColorLightLorellesRoom::activeLightBrightness);
  schema.Field("lightColors", &ColorLightLorellesRoom::lightColors);
}

// Update indexes this list by lamp, so it must be as long as `lights` before the first update.
void ColorLightLorellesRoom::OnCreated() { currentLightColors.assign(lights.size(), kWhite); }

void ColorLightLorellesRoom::Start() {
  ColorLightBase::Start();
  if (lightColors.size() != lights.size()) {
    Log::Error("\"{}\" has {} lamps and {} colour pairs; a lamp without one shines white.", Object()->Name(),
               lights.size(), lightColors.size());
  }
}

ColorLightLorellesRoom::ColorLightData ColorLightLorellesRoom::PairOf(int lamp) const {
  return lamp >= 0 && static_cast<size_t>(lamp) < lightColors.size() ? lightColors[lamp] : ColorLightData{};
}

void ColorLightLorellesRoom::TriggerLightEffect(Ref<SceneObject> tappedObject) {
  const auto lamp = std::ranges::find_if(
      lights, [&](const LightData& light) { return light.trigger && light.trigger->Object() == tappedObject; });
  // A tap on an object that is no lamp's trigger changes nothing.
  if (lamp == lights.end()) return;
  const int index = static_cast<int>(lamp - lights.begin());
  // Tapping the lit lamp turns it off. With lamp 0 lit, a tap on lamp 2 moves the selection
  // straight to 2, and only the "on" sound plays.
  if (index == currentSelection) {
    PlayOwnSound(*this, offSfxName);
    currentSelection = -1;
  } else {
    PlayOwnSound(*this, onSfxName);
    currentSelection = index;
  }
}

void ColorLightLorellesRoom::Update() {
  const float step = Step();
  const bool anyOn = currentSelection >= 0;
  fakeShadowT = Clamp01(fakeShadowT + (anyOn ? step : -step));
  const Vec3 shadow = fakeShadowVector * fakeShadowT;

  const Color roomTarget = anyOn ? PairOf(currentSelection).room : kWhite;
  // The fade starts from the colour shown now, so a tap in mid-fade changes direction without a
  // jump.
  currentRoomColor = Lerp(currentRoomColor, roomTarget, step);
  TintRoom(currentRoomColor, shadow);

  for (size_t i = 0; i < lights.size(); ++i) {
    Color target = kWhite;
    if (static_cast<int>(i) == currentSelection) {
      target = PairOf(currentSelection).light * activeLightBrightness;
    } else if (anyOn) {
      // While another lamp is lit, this one takes the room's tint; with none lit, it fades back to
      // white.
      target = roomTarget * lightColor;
    }
    currentLightColors[i] = Lerp(currentLightColors[i], target, step);
    if (lights[i].renderer) SetMaterialProperties(*lights[i].renderer->OwnMaterial(), currentLightColors[i], shadow);
  }
}

}  // namespace Vantel::Playset::LorellesCastle
