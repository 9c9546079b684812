#pragma once

#include "platform/math/curve.h"
#include "platform/math/math.h"
#include "platform/scene/component.h"

// Each of these changes the own material of its object's renderer, and so moves nothing else. Speeds are per second.

namespace Vantel::Playset {

/// Drifts the two layers of a cloud shader.
class CloudScroller final : public Component {
 public:
  static void Describe(Schema<CloudScroller>& schema);

 private:
  void Update() override;

  Vec2 patternScrollSpeed, interferenceScrollSpeed;
};

class TextureScroller final : public Component {
 public:
  static void Describe(Schema<TextureScroller>& schema);

 private:
  void Update() override;

  std::string textureName = "_MainTex";
  Vec2 scrollSpeed;
  Vec2 currentOffset;
};

/// Its speed is multiplied by its object's x in the world.
class Texture_Scroller_EF final : public Component {
 public:
  static void Describe(Schema<Texture_Scroller_EF>& schema);

 private:
  void Update() override;

  std::string texture_name = "_MainTex";
  Vec2 speed;
  Vec2 current_offset;
};

/// Drives one number of a shader along a curve.
class ShaderTimer final : public Component {
 public:
  enum class AnimationType { Loop, ReverseLoop, PingPong };

  static void Describe(Schema<ShaderTimer>& schema);
  float Phase() const { return phase; }

 private:
  void Update() override;

  std::string propertyName;
  AnimationType animationType = AnimationType::Loop;
  float speed = 0;
  float loopUpperBound = 1;
  Curve animationCurve = Curve::Linear();
  float travelled = 0;
  float phase = 0;
};

}  // namespace Vantel::Playset
