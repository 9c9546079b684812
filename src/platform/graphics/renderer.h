#pragma once

#include <vector>

#include "platform/graphics/properties.h"
#include "platform/math/geometry.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

inline namespace Engine {

class Material;
class Painter;

/// What a renderer knows of the camera that it is drawn for.
struct CameraView {
  /// The unit vector from a point towards the camera.
  Vec3 TowardsEye(const Vec3& point) const { return orthographic ? -(rotation * kForward) : Normalized(eye - point); }
  /// The eye in the space of an object so placed, or for an orthographic view the direction towards it, with w 0.
  Vec4 EyeFrom(const Mat4& placement) const {
    return glm::inverse(placement) * (orthographic ? Vec4(TowardsEye({}), 0) : Vec4(eye, 1));
  }

  Mat4 viewProjection;
  Vec3 eye;
  Quat rotation;
  bool orthographic = false;
};

/// The base of all that a camera draws. Solids come first and hide what is behind them. Everything else is laid over
/// them from far to near, by the place of its object; at the same depth by `order`, and then in the order of the file.
class Renderer : public Component {
 public:
  static void Describe(Schema<Renderer>& schema);
  /// All that are active and enabled, in no order.
  static const std::vector<Renderer*>& All();

  /// The material as it was given, which other renderers may use too. None for a slot that has none.
  Shared<Material> SharedMaterial(size_t slot = 0) const;
  /// This renderer's own copy, made at the first call; from then on it is also the `SharedMaterial`.
  Shared<Material> OwnMaterial(size_t slot = 0);
  void SetMaterial(Shared<Material> value, size_t slot = 0);
  size_t MaterialCount() const { return std::max<size_t>(materials.size(), 1); }
  /// Values that override those of all its materials, for this renderer alone.
  PropertyBlock& Properties() { return properties; }

  virtual Bounds WorldBounds() const = 0;
  /// Whether a camera had it in view in the last frame.
  bool IsVisible() const { return visible; }

  /// Raised in the drawing step, and `becameInvisible` also when it is disabled.
  Event<> becameVisible, becameInvisible;
  int order = 0;
  /// Sorts it as if it stood this much farther away: for a floor, or a shadow that lies on one.
  float sortOffset = 0;

 protected:
  Renderer();
  ~Renderer() override;

  void OnEnabled() override;
  void OnDisabled() override;

  /// The slot's material, else the default one.
  const Material& MaterialToDraw(size_t slot = 0) const;
  const PropertyBlock* Overrides() const { return properties.IsEmpty() ? nullptr : &properties; }

  virtual const Material& DefaultMaterial() const;
  virtual bool HasAnythingToDraw() const = 0;
  /// Where it counts as standing when it is sorted.
  virtual Vec3 SortPoint() const;
  virtual bool HasSolids() const { return false; }
  virtual void DrawSolid(Painter& painter, const CameraView& view) {}
  virtual void DrawBlended(Painter& painter, const CameraView& view) = 0;

 private:
  friend class Camera;

  void SetVisible(bool value);
  void Unlist();

  // Files give one or the other. The first stands in for slot 0 of the second.
  Shared<Material> material;
  std::vector<Shared<Material>> materials;
  std::vector<std::weak_ptr<Material>> ownCopies;
  PropertyBlock properties;
  std::uint64_t serial;
  std::optional<size_t> listedAt;
  bool visible = false;
};

}  // namespace Engine
