#pragma once

#include "platform/math/color.h"
#include "playset/lighting/color_lights.h"

// The tower room's lamps. One is on at a time: it shines in its own colour, and tints the room and the other lamps
// with its room colour.

inline namespace Engine {
struct SceneCheck;
}  // namespace Engine

namespace Vantel::Playset::LorellesCastle {

class ColorLightLorellesRoom final : public Lighting::ColorLightBase {
 public:
  friend void CheckLorellesCastle(SceneCheck& check);

  static constexpr char onSfxName[] = "light_on";
  static constexpr char offSfxName[] = "light_off";

  /// One lamp's colour while it is on, and the room's tint meanwhile.
  struct ColorLightData {
    static void Describe(Schema<ColorLightData>& schema);

    Color light = kWhite;
    Color room = kWhite;
  };

  static void Describe(Schema<ColorLightLorellesRoom>& schema);

  void TriggerLightEffect(Ref<SceneObject> tappedObject) override;

  int CurrentSelection() const { return currentSelection; }
  const Color& CurrentRoomColor() const { return currentRoomColor; }
  const Color& CurrentLightColor(size_t lamp) const { return currentLightColors.at(lamp); }
  float FakeShadowT() const { return fakeShadowT; }

 private:
  void OnCreated() override;
  void Start() override;
  void Update() override;
  /// The pair of a lamp, or white for a lamp that the scene gave none.
  ColorLightData PairOf(int lamp) const;

  float activeLightBrightness = 1;
  std::vector<ColorLightData> lightColors;  // one for each lamp, in the order of `lights`
  std::vector<Color> currentLightColors;
  Color currentRoomColor = kWhite;
  float fakeShadowT = 0;
  int currentSelection = -1;
};

}  // namespace Vantel::Playset::LorellesCastle
