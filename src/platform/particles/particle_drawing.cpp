/*
 * Turns the live particles into textured quads, and works out the bounds that enclose them. For
 * each particle, `DrawBlended` derives size, colour and sway from its age and its own `chance`,
 * takes the axes that suit the facing, and hands four corners to the painter. Positions are in the
 * system's space until `ToWorld` is applied, which changes nothing when `worldSpace` is set.
 */
#include "platform/graphics/material.h"
#include "platform/graphics/painter.h"
#include "platform/graphics/shader.h"
#include "platform/graphics/sprite.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/transform.h"

inline namespace Engine {
namespace {

constexpr float kSwaysPerSecond = 0.5f;
constexpr float kSpriteChoices = 997;  // keeps the choice of sprite apart from the phase

/// A particle's right and up in the world, before its own rotation.
std::pair<Vec3, Vec3> Axes(ParticleSystem::Facing facing, const CameraView& view, const Vec3& velocity) {
  const Vec3 right = view.rotation * kRight, up = view.rotation * kUp;
  if (facing == ParticleSystem::Facing::Up) return {kRight, kForward};
  // The velocity as the camera sees it. A particle at rest, or flying straight along the view, has
  // no heading and falls back to the camera's axes.
  const Vec2 heading = Normalized(Vec2(glm::dot(velocity, right), glm::dot(velocity, up)));
  if (facing == ParticleSystem::Facing::Camera || heading == Vec2()) return {right, up};
  // The picture's up follows the heading and its right stays perpendicular: for a heading of (1,
  // 0), up becomes the camera's right and right becomes the camera's down.
  return {right * heading.y - up * heading.x, right * heading.x + up * heading.y};
}

}  // namespace

Mat4 ParticleSystem::ToWorld() const { return worldSpace ? Mat4() : GetTransform()->LocalToWorld(); }

Bounds ParticleSystem::WorldBounds() const {
  if (particles.empty()) return Bounds::Around(GetTransform()->Position(), {});
  Bounds bounds = Bounds::Around(particles[0].position, {});
  float largest = 0;
  for (const Particle& particle : particles) {
    bounds.Include(particle.position);
    largest = std::max(largest, particle.size);
  }
  float growth = 0;
  for (const Curve::Key& key : sizeOverLife.Keys()) growth = std::max(growth, key.value);
  // Uses the whole size where a corner needs less, so any rotation fits: a square of side 3 has
  // its corners about 2.1 from the centre, and the reach is 3. Tumbling only shrinks the height,
  // while sway shifts the centre and is therefore added.
  const float reach = largest * growth * std::max(stretch, 1.0f) + std::abs(sway);
  return Bounds{bounds.min - reach, bounds.max + reach}.Transformed(ToWorld());
}

const Material& ParticleSystem::DefaultMaterial() const {
  static const Material dot(Shader::Stock("Dot"));
  return sprite || !sprites.empty() ? Material::Default() : dot;
}

void ParticleSystem::DrawBlended(Painter& painter, const CameraView& view) {
  const Material& material = MaterialToDraw();
  const Mat4 toWorld = ToWorld();
  // The length of the transformed y axis stands for the scale in all directions, so uneven scaling
  // of the object does not distort the quads.
  const float scale = glm::length(toWorld[1]);
  PropertyBlock values = Properties();
  const Texture* bound = nullptr;
  painter.Use(material, nullptr, &values);

  for (const Particle& particle : particles) {
    const float life = Progress(particle.age, particle.lifetime);
    // Starting at `chance` puts particles of the same age at different points of the wave.
    const auto wave = [&](float perSecond) { return std::cos(2 * kPi * (particle.chance + particle.age * perSecond)); };
    const Sprite* picture = sprite.get();
    if (!sprites.empty())
      picture = sprites[static_cast<size_t>(particle.chance * kSpriteChoices) % sprites.size()].get();

    // The size is that of a sprite's longer side.
    const Vec2 pixels = picture ? picture->PixelSize() : Vec2(1);
    // A sprite of 200 by 100 pixels at a final size of 2 becomes 2 by 1.
    Vec2 extent = pixels / std::max(pixels.x, pixels.y) * (particle.size * sizeOverLife.Evaluate(life) * scale);
    // The wave runs from 1 to -1, so the quad flattens, turns upside down and comes back. Zero is
    // kept apart because a wave at no speed would squash each particle by a fixed, random amount.
    extent.y *= stretch * (tumble == 0 ? 1 : wave(tumble));

    // A fourth component of 0 leaves out the object's position, which must not affect a direction;
    // the centre below takes 1 to include it.
    const auto [right, up] = Axes(facing, view, toWorld * Vec4(particle.velocity, 0));
    const float cosine = std::cos(glm::radians(particle.rotation)), sine = std::sin(glm::radians(particle.rotation));
    const Vec3 across = (right * cosine + up * sine) * extent.x;
    const Vec3 along = (up * cosine - right * sine) * extent.y;
    const Vec3 center = toWorld * Vec4(particle.position + kRight * (sway * wave(kSwaysPerSecond)), 1);
    const Color color = particle.color * colorOverLife.Evaluate(life);
    const auto corner = [&](const Vec2& at) {
      return Vertex{center + across * (at.x - 0.5f) + along * (at.y - 0.5f), picture ? picture->Uv(at * pixels) : at,
                    at, color};
    };

    // As a value of the material the texture is read one way at every size, which keeps the batch whole.
    if (picture && picture->GetTexture().get() != bound) {
      // Remembering the bound texture means that `Use` is called again only when the next
      // particle's picture lies on another one.
      bound = picture->GetTexture().get();
      values.SetTexture(kMainTextureId, picture->GetTexture());
      painter.Use(material, nullptr, &values);
    }
    painter.Quad({corner({0, 1}), corner({1, 1}), corner({1, 0}), corner({0, 0})});
  }
}

}  // namespace Engine
