/*
 * Works out the form, place and pairing of colliders. Proxy asks the derived class for its Shape
 * and Center at each call and passes them on, so changed fields and transforms take effect the
 * next time it is asked. Fitted colliders fill in missing measures from the bounds of the object's
 * art, which are found once and then kept.
 */
#include "platform/physics/collider.h"

#include "platform/graphics/cutout.h"
#include "platform/graphics/mesh.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/sprite.h"
#include "platform/physics/collider_proxy.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

inline namespace Engine {
namespace {

constexpr float kCutoutThickness = 0.1f;

// Signs are dropped because a scale may be negative.
float Largest(const Vec3& v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

std::optional<Bounds> OwnArtBounds(const SceneObject& object) {
  // A cut-out with a sprite wins over a mesh on the same object.
  if (const Ref<Cutout> cutout = object.GetComponent<Cutout>(); cutout && cutout->sprite) {
    const Rect rect = cutout->sprite->LocalRect();
    // A flip mirrors the middle and leaves the size alone: a centre at x 0.3 moves to -0.3.
    const Vec2 flip(cutout->flipX ? -1 : 1, cutout->flipY ? -1 : 1);
    return Bounds::Around(Vec3(rect.Center() * flip, 0), Vec3(rect.Size(), kCutoutThickness));
  }
  const Ref<MeshRenderer> solid = object.GetComponent<MeshRenderer>();
  return solid && solid->mesh ? std::optional(solid->mesh->LocalBounds()) : std::nullopt;
}

// Gathers art in the space of the object where the search began. That object's own scale is left
// out, because Shape and Proxy apply it later.
void IncludeDescendants(const SceneObject& object, const Mat4& toRoot, std::optional<Bounds>& total) {
  for (const auto& child : object.OwnedChildren()) {
    // Skips everything below an inactive child too.
    if (!child->IsActive()) continue;
    const Transform& place = *child->GetTransform();
    const Mat4 childToRoot = toRoot * Compose(place.LocalPosition(), place.LocalRotation(), place.LocalScale());
    if (const std::optional<Bounds> art = OwnArtBounds(*child)) {
      const Bounds placed = art->Transformed(childToRoot);
      // Starts from the first art found, so that the origin is not drawn into the bounds.
      if (!total) total = placed;
      total->Include(placed.min);
      total->Include(placed.max);
    }
    IncludeDescendants(*child, childToRoot, total);
  }
}

}  // namespace

void Collider::Describe(Schema<Collider>& schema) {
  schema.Field("isTrigger", &Collider::isTrigger);
  schema.Field("collidesWith", &Collider::collidesWith);
  schema.Field("bounce", &Collider::bounce);
  schema.Field("friction", &Collider::friction);
}

Collider::Collider() : proxy(std::make_unique<ColliderProxy>()) {}
// Defined here because deleting the proxy needs its full type, which the header only declares.
Collider::~Collider() = default;

Bounds Collider::WorldBounds() const { return Proxy().WorldBounds(); }
Ref<Rigidbody> Collider::AttachedBody() const { return Owner().GetComponentInParent<Rigidbody>(); }

bool Collider::Meets(const Collider& other) const {
  // Both masks must agree. One list of ignored colliders is enough to look at, since Ignore writes
  // to both sides.
  return collidesWith.Contains(other.Owner().Layer()) && other.collidesWith.Contains(Owner().Layer()) &&
         std::ranges::none_of(ignored, [&](const Ref<Collider>& entry) { return entry == &other; });
}

void Collider::Ignore(Collider& other, bool ignore) {
  for (const auto& [self, partner] : {std::pair(this, &other), std::pair(&other, this)}) {
    // Removing the partner first keeps a repeated call from listing it twice, and is all that
    // ignore = false needs. Empty references go as well.
    std::erase_if(self->ignored, [&](const Ref<Collider>& entry) { return !entry || entry == partner; });
    if (ignore) self->ignored.push_back(partner);
  }
}

ColliderProxy& Collider::Proxy() const {
  const Transform& place = *GetTransform();
  // The scale acts twice, on the form and on the offset of the centre, so both grow together.
  proxy->Update(Shape(place.WorldScale()), place.TransformPoint(Center()), place.Rotation());
  return *proxy;
}

void FittedCollider::Describe(Schema<FittedCollider>& schema) { schema.Field("center", &FittedCollider::center); }

// A given size settles the matter before the art is searched.
Vec3 FittedCollider::Center() const { return center ? *center : HasOwnSize() ? Vec3() : ArtBounds().Center(); }

const Bounds& FittedCollider::ArtBounds() const {
  // The result is cached, so art that changes after the first use does not alter the collider.
  if (!artBounds) artBounds = OwnArtBounds(Owner());
  if (!artBounds) IncludeDescendants(Owner(), Mat4(), artBounds);
  if (!artBounds) artBounds = Bounds::Around({}, Vec3(1));
  return *artBounds;
}

void BoxCollider::Describe(Schema<BoxCollider>& schema) { schema.Field("size", &BoxCollider::size); }

// The form holds half measures: a size of 2, 1, 1 at scale 3, 1, 1 gives 3, 0.5, 0.5.
ShapeForm BoxCollider::Shape(const Vec3& scale) const { return {ShapeForm::Kind::Box, Size() * scale / 2.0f}; }

void SphereCollider::Describe(Schema<SphereCollider>& schema) { schema.Field("radius", &SphereCollider::radius); }

float SphereCollider::Radius() const { return radius ? *radius : Largest(ArtBounds().Extents()); }

ShapeForm SphereCollider::Shape(const Vec3& scale) const {
  // A radius of 0.5 at scale 1, -3, 2 becomes 1.5.
  return {ShapeForm::Kind::Sphere, Vec3(Radius() * Largest(scale))};
}

void CapsuleCollider::Describe(Schema<CapsuleCollider>& schema) {
  schema.Field("radius", &CapsuleCollider::radius);
  schema.Field("height", &CapsuleCollider::height);
}

ShapeForm CapsuleCollider::Shape(const Vec3& scale) const {
  // Blanks out y, so that the radius follows only the width and depth.
  const Vec3 across(1, 0, 1);
  const float worldRadius = (radius ? *radius : Largest(ArtBounds().Extents() * across)) * Largest(scale * across);
  const float worldHeight = (height ? *height : ArtBounds().Size().y) * std::abs(scale.y);
  // Half the height from tip to tip, caps included: radius 0.5 and height 2 at scale 1, 2, 3 give
  // 1.5, 2, 1.5.
  return {ShapeForm::Kind::Capsule, {worldRadius, worldHeight / 2, worldRadius}};
}

void MeshCollider::Describe(Schema<MeshCollider>& schema) {
  schema.Field("mesh", &MeshCollider::mesh);
  schema.Field("convex", &MeshCollider::convex);
}

ShapeForm MeshCollider::Shape(const Vec3& scale) const {
  const Ref<Rigidbody> body = AttachedBody();
  // Decided at each call, so the form changes when a body is added above or its isKinematic is
  // switched.
  const bool hull = convex || (body && !body->isKinematic);
  // The renderer is looked up only when no mesh is given; with neither, the form carries a null
  // mesh.
  const Ref<MeshRenderer> drawn = mesh ? nullptr : GetComponent<MeshRenderer>();
  return {hull ? ShapeForm::Kind::Hull : ShapeForm::Kind::Triangles, scale, drawn ? drawn->mesh : mesh};
}

}  // namespace Engine
