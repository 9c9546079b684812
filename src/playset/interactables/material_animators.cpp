/*
 * Moves texture offsets and one shader number on by a small step in each frame. The three
 * scrollers send their offset through `Scrolled`, which adds speed times the frame's length and
 * wraps the sum, and then write it to the renderer's own material. `CloudScroller` keeps no offset
 * and reads the last one back from the material, while the other two hold theirs in a field.
 * `ShaderTimer` keeps a running distance instead and turns it into a phase for its curve.
 */
#include "playset/interactables/material_animators.h"

#include "core/utils/utils.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

namespace Vantel::Playset {
namespace {

Material& MaterialOf(const Component& animator) { return *animator.GetComponent<Renderer>()->OwnMaterial(); }

// The two axes wrap apart, each by its own period. An axis with a period of 0 stays at 0, so that
// `Loop` is not asked to wrap over no length.
Vec2 Scrolled(Vec2 offset, Vec2 speed, Vec2 period) {
  offset += speed * Time::Delta();
  const auto wrap = [](float value, float length) { return length == 0 ? 0 : Utils::Loop(value, length); };
  return {wrap(offset.x, period.x), wrap(offset.y, period.y)};
}

// The material is the only store of this offset, so whatever else writes it moves the point from
// which the scroll goes on.
void ScrollTexture(Material& material, PropertyId texture, Vec2 speed) {
  material.SetTextureOffset(texture,
                            Scrolled(material.GetTextureOffset(texture), speed, material.GetTextureScale(texture)));
}

}  // namespace

void CloudScroller::Describe(Schema<CloudScroller>& schema) {
  schema.Field("patternScrollSpeed", &CloudScroller::patternScrollSpeed);
  schema.Field("interferenceScrollSpeed", &CloudScroller::interferenceScrollSpeed);
}

void CloudScroller::Update() {
  ScrollTexture(MaterialOf(*this), "_CloudPattern", patternScrollSpeed);
  ScrollTexture(MaterialOf(*this), "_CloudInterference", interferenceScrollSpeed);
}

void TextureScroller::Describe(Schema<TextureScroller>& schema) {
  schema.Field("textureName", &TextureScroller::textureName);
  schema.Field("scrollSpeed", &TextureScroller::scrollSpeed);
}

void TextureScroller::Update() {
  Material& material = MaterialOf(*this);
  currentOffset = Scrolled(currentOffset, scrollSpeed, material.GetTextureScale(textureName));
  material.SetTextureOffset(textureName, currentOffset);
}

void Texture_Scroller_EF::Describe(Schema<Texture_Scroller_EF>& schema) {
  schema.Field("texture_name", &Texture_Scroller_EF::texture_name);
  schema.Field("speed", &Texture_Scroller_EF::speed);
}

// An object at x = 0 stands still, and one at a negative x scrolls the other way. The period is 1
// on both axes, whatever the texture's scale.
void Texture_Scroller_EF::Update() {
  current_offset = Scrolled(current_offset, speed * GetTransform()->Position().x, Vec2(1));
  MaterialOf(*this).SetTextureOffset(texture_name, current_offset);
}

void ShaderTimer::Describe(Schema<ShaderTimer>& schema) {
  schema.Field("propertyName", &ShaderTimer::propertyName);
  schema.Field("animationType", &ShaderTimer::animationType);
  schema.Field("speed", &ShaderTimer::speed);
  schema.Field("loopUpperBound", &ShaderTimer::loopUpperBound);
  schema.Field("animationCurve", &ShaderTimer::animationCurve);
}

void ShaderTimer::Update() {
  const float direction = animationType == AnimationType::ReverseLoop ? -1 : 1;
  // The distance wraps at twice the bound because a ping-pong needs one length up and one down.
  // With a bound of 1 and 1.25 travelled, PingPong gives a phase of 0.75 on its way down, and Loop
  // gives 0.25.
  travelled = Repeat(travelled + direction * speed * Time::Delta(), 2 * loopUpperBound);
  phase = animationType == AnimationType::PingPong ? PingPong(travelled, loopUpperBound)
                                                   : Repeat(travelled, loopUpperBound);
  MaterialOf(*this).SetFloat(propertyName, animationCurve.Evaluate(phase));
}

}  // namespace Vantel::Playset
