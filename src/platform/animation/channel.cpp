/*
 * Reads and writes one animated property of a scene object as four numbers, whatever component
 * holds it. Check refuses an unsuitable object while a clip is being read, NoteRest stores the
 * value from before the animation, and Write merges the driven numbers into the present value.
 * Sprites travel as indexes into a list that the channel keeps itself.
 */
#include "platform/animation/channel.h"

#include "platform/canvas/image.h"
#include "platform/graphics/cutout.h"
#include "platform/graphics/material.h"
#include "platform/scene/reader.h"
#include "platform/scene/rect_transform.h"

inline namespace Engine {
namespace {

using Kind = ClipChannel::Kind;

// Returns a pointer into the component, through which Write also sets the colour. A cut-out comes
// before any other graphic, and null means that there is neither.
Color* ColorOf(const SceneObject& object) {
  if (const Ref<Cutout> cutout = object.GetComponent<Cutout>()) return &cutout->color;
  const Ref<Graphic> graphic = object.GetComponent<Graphic>();
  return graphic ? &graphic->color : nullptr;
}

Shared<Sprite>* SpriteOf(const SceneObject& object) {
  if (const Ref<Cutout> cutout = object.GetComponent<Cutout>()) return &cutout->sprite;
  const Ref<Image> image = object.GetComponent<Image>();
  return image ? &image->sprite : nullptr;
}

// Looks where the value would take effect: first the renderer's own properties, then its material,
// if there is one. If neither has it, a neutral value stands in, so a track can drive a property
// that has never been set.
Vec4 MaterialValueOf(Renderer& renderer, PropertyId id) {
  if (renderer.Properties().Has(id)) return renderer.Properties().GetVector(id);
  if (const Shared<Material> material = renderer.SharedMaterial(); material && material->Has(id)) {
    return material->GetVector(id);
  }
  if (id == kColorId) return Vec4(1);
  return id.Name().ends_with("_ST") ? Vec4(1, 1, 0, 0) : Vec4();
}

/// What the object lacks for this kind, or null.
const char* Lack(const SceneObject& object, Kind kind) {
  switch (kind) {
    case Kind::At:
    case Kind::Size:
      return object.GetRectTransform() ? nullptr : "rectangle";
    case Kind::Color:
      return ColorOf(object) ? nullptr : "cut-out, image or text";
    case Kind::Sprite:
      return SpriteOf(object) ? nullptr : "cut-out or image";
    case Kind::Fill:
      return object.GetComponent<Image>() ? nullptr : "image";
    case Kind::Material:
      return object.GetComponent<Renderer>() ? nullptr : "renderer";
    // GroupAlpha ends up here too, without a test: ChannelOf chooses that kind only after it has
    // found a CanvasGroup.
    default:
      return nullptr;
  }
}

}  // namespace

void ClipChannel::Check() const {
  if (const char* lack = Lack(*object, kind)) Reader::Refuse("\"{}\" has no {}", object->Path(), lack);
}

bool ClipChannel::IsSameAs(const ClipChannel& other) const {
  // The material value stays empty for the other kinds, so for them the object and the kind
  // decide.
  return object == other.object && kind == other.kind && materialValue == other.materialValue;
}

// The first new sprite gets 0, the next 1, and a known one its old number. Curves store these
// numbers, so entries may be added to the list but not removed or reordered.
float ClipChannel::Number(const Shared<Sprite>& sprite) {
  if (std::ranges::find(sprites, sprite) == sprites.end()) sprites.push_back(sprite);
  return static_cast<float>(std::ranges::find(sprites, sprite) - sprites.begin());
}

void ClipChannel::NoteRest() {
  // If the object or its component is gone, the previous rest stays.
  if (object && !Lack(*object, kind)) rest = Read();
}

// Not const, because reading a sprite may add it to the list.
Vec4 ClipChannel::Read() {
  const Transform& place = *object->GetTransform();
  switch (kind) {
    case Kind::Position:
      return {place.LocalPosition(), 0};
    case Kind::Rotation: {
      const Vec3 angles = place.LocalEuler();
      // Angles are noted as signed turns from 0, such as -10 and not 350, so that a blend with a
      // small angle does not go the long way round.
      return {DeltaAngle(0, angles.x), DeltaAngle(0, angles.y), DeltaAngle(0, angles.z), 0};
    }
    case Kind::Scale:
      return {place.LocalScale(), 0};
    case Kind::At:
      return {object->GetRectTransform()->AnchoredPosition(), 0, 0};
    case Kind::Size:
      return {object->GetRectTransform()->SizeDelta(), 0, 0};
    case Kind::Color: {
      const Color& color = *ColorOf(*object);
      return {color.r, color.g, color.b, color.a};
    }
    case Kind::GroupAlpha:
      return Vec4(object->GetComponent<CanvasGroup>()->alpha);
    case Kind::Fill:
      return Vec4(object->GetComponent<Image>()->fillAmount);
    case Kind::Material:
      return MaterialValueOf(*object->GetComponent<Renderer>(), materialValue);
    case Kind::Active:
      return Vec4(object->IsActive());
    case Kind::Sprite:
      return Vec4(Number(*SpriteOf(*object)));
  }
  return {};
}

void ClipChannel::Write(const Vec4& wanted, const glm::bvec4& driven) {
  // With nothing driven the object is not touched at all, so other code may move it freely.
  if (!object || !glm::any(driven) || Lack(*object, kind)) return;
  // Angles do not read back as they were set, so the three are always written together.
  const Vec4 value = kind == Kind::Rotation ? wanted : glm::mix(Read(), wanted, driven);
  Transform& place = *object->GetTransform();
  switch (kind) {
    case Kind::Position:
      return place.SetLocalPosition(value);
    case Kind::Rotation:
      return place.SetLocalEuler(value);
    case Kind::Scale:
      return place.SetLocalScale(value);
    case Kind::At:
      return object->GetRectTransform()->SetAnchoredPosition(value);
    case Kind::Size:
      return object->GetRectTransform()->SetSizeDelta(value);
    case Kind::Color:
      *ColorOf(*object) = {value.r, value.g, value.b, value.a};
      return;
    case Kind::GroupAlpha:
      // An "alpha" track drives the fourth number, for groups as for colours, hence a and not x.
      object->GetComponent<CanvasGroup>()->alpha = value.a;
      return;
    case Kind::Fill:
      object->GetComponent<Image>()->fillAmount = value.x;
      return;
    case Kind::Material:
      return object->GetComponent<Renderer>()->Properties().SetVector(materialValue, value);
    case Kind::Active:
      return object->SetActive(value.x >= 0.5f);
    // The value must be a number that Number gave out. It is whole because sprite channels are
    // stepped and never mixed; at() throws for one beyond the list.
    case Kind::Sprite:
      *SpriteOf(*object) = sprites.at(static_cast<size_t>(value.x));
      return;
  }
}

}  // namespace Engine
