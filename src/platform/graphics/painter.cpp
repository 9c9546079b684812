/*
 * Draws into a render target or the window, gathering triangles into one batch that is handed to
 * GL when the state they depend on is about to change. Each change therefore flushes first, so
 * that waiting triangles are drawn with the state they were added under. Painters nest: a new one
 * flushes the one before and takes its place until it is destroyed, so they must end in reverse
 * order. `Use` has to precede drawing, and again after another painter has ended. Meshes skip the
 * batch but flush it first, which keeps the order of drawing.
 */
#include "platform/graphics/painter.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/base/time.h"
#include "platform/graphics/gl_state.h"
#include "platform/graphics/material.h"
#include "platform/graphics/mesh.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/shader.h"
#include "platform/graphics/window.h"

inline namespace Engine {
namespace {

constexpr float kFlatDepth = 10'000;  // leaves room for flat things that are turned out of their plane
constexpr float kShrunkArea = 0.36f;  // pixels to a texel, below which a texture is read from its mipmaps
constexpr int kMainTextureUnit = 0;   // every shader declares the main texture first
constexpr int kRendererChooses = -1;  // a mipmap level
constexpr std::array<std::uint16_t, 6> kQuadTriangles{0, 1, 2, 0, 2, 3};

// The newest painter alive, or null when there is none.
Painter* current = nullptr;
std::uint64_t drawCalls = 0;
// The batch in the making. Only the newest painter has one, so they all share the memory.
std::vector<Vertex> batchVertices;
std::vector<std::uint32_t> batchIndices;

/// A software renderer sorts triangles on this thread, and colours them on others only once it is told to. Telling it
/// now and then lets the two go on side by side: after so many triangles, which cost this thread, or so many pixels,
/// which cost the others.
constexpr size_t kTrianglesPerHandOver = 8000;
constexpr float kPixelsPerHandOver = 1920 * 1080;
// Its other threads wait idle while a frame begins, so the first hand-over comes sooner.
constexpr size_t kTrianglesToFirstHandOver = 300;
size_t waitingTriangles = 0;
float waitingPixels = 0;
float batchPixels = 0;  // that the batch in the making covers, roughly

// Whichever limit is reached first triggers the hand-over, and both counts then start again.
void CountDraw(size_t indices, float pixels) {
  ++drawCalls;
  waitingTriangles += indices / 3;
  waitingPixels += pixels;
  if (waitingTriangles < kTrianglesPerHandOver && waitingPixels < kPixelsPerHandOver) return;
  waitingTriangles = 0;
  waitingPixels = 0;
  glFlush();
}

// A value in the block wins over the material's, property by property.
const PropertyBlock& Owner(PropertyId id, const Material& material, const PropertyBlock* block) {
  return block && block->Has(id) ? *block : material;
}

// Half the cross product of two sides, without its sign, so the direction of the corners does not
// matter: (0, 0), (4, 0), (0, 2) give 4.
float Area(Vec2 a, Vec2 b, Vec2 c) { return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2; }

}  // namespace

Painter::Painter() : Painter(nullptr) {}

Painter::Painter(Shared<RenderTarget> surface) : target(std::move(surface)), outer(current) {
  Window::RequireContext();
  // Has to come before `Activate`, which binds another framebuffer and replaces the current
  // painter.
  FlushCurrent();
  // A render target is measured from 0 to 1 along both axes, whatever its size in pixels; the
  // window is measured in screen units.
  const Vec2 extent = target ? Vec2(1) : Vec2(Screen::Size());
  viewProjection = glm::orthoLH_NO(0.0f, extent.x, 0.0f, extent.y, -kFlatDepth, kFlatDepth);
  Activate();
}

Painter::~Painter() {
  Flush();
  current = nullptr;
  // The outer painter binds its own surface again, but has forgotten its look, so it needs another
  // `Use` before it draws.
  if (outer) outer->Activate();
}

void Painter::Copy(const Shared<Texture>& source, const Shared<RenderTarget>& target) {
  Copy(source, target, Material(Shader::Stock("Copy")));
}

void Painter::Copy(const Shared<Texture>& source, const Shared<RenderTarget>& target, const Material& material) {
  Painter painter(target);
  painter.Use(material, source);
  // At equal sizes each pixel has a texel of its own, so nothing needs blending. This must follow
  // `Use`, which binds the texture with its usual filter.
  if (source && source->Size() == target->Size() && !material.GetShader()->Source().needsMainTexture) {
    Gl::BindTexture(kMainTextureUnit, *source, TextureFilter::Nearest, painter.adaptiveRepeats);
  }
  // Fills the target, whose projection runs from 0 to 1.
  painter.Quad({0, 0, 1, 1});
}

void Painter::FlushCurrent() {
  if (current) current->Flush();
}

std::uint64_t Painter::DrawCalls() { return drawCalls; }

void Painter::BeginFrame() {
  // Starts the count at 7700 of 8000, so that 300 more triangles bring the first hand-over. A
  // higher count is kept.
  waitingTriangles = std::max(waitingTriangles, kTrianglesPerHandOver - kTrianglesToFirstHandOver);
}

void Painter::EndFrame() {
  FlushCurrent();
  waitingTriangles = 0;
  waitingPixels = 0;
  glFlush();
}

Int2 Painter::Size() const { return target ? target->Size() : Screen::Size(); }

// Makes this painter the current one and sets up its surface. What it remembers of GL's state is
// dropped, because another painter may have changed it since; with no shader left, drawing throws
// until the next `Use`.
void Painter::Activate() {
  if (target) {
    target->BindForDrawing(depth);
  } else {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  }
  // Must be known before `ApplyClip`, which scales by it.
  viewport = target ? Rect::Between({}, Size()) : Window::ScreenArea();
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  Gl::Switch(GL_DEPTH_TEST, depth);
  ApplyClip();
  appliedMirrored.reset();
  look = {};
  shader = nullptr;
  current = this;
}

// Only stores the values. `Triangles` compares them with the applied ones, so setting a projection
// and putting it back without drawing costs no flush.
void Painter::SetProjection(const Mat4& matrix, const Vec3& viewer) {
  viewProjection = matrix;
  eye = viewer;
}

void Painter::ApplyProjection() {
  if (appliedViewProjection == viewProjection && appliedEye == eye) return;
  Flush();
  ApplyPlacement(Mat4());
}

// Binds the surface anew, now with depth, and so drops the look: a material has to be chosen after
// this.
void Painter::EnableDepth() {
  Flush();
  depth = true;
  Activate();
  glDepthFunc(GL_LEQUAL);
  // Clearing obeys the depth mask, which a blended material may have left off.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  // Pulls triangles slightly nearer, but only while `UseLook` has the offset switched on.
  glPolygonOffset(-1, -4);
}

void Painter::SetClip(const std::optional<Rect>& area) {
  if (area == clip) return;
  Flush();
  clip = area;
  ApplyClip();
}

void Painter::ApplyClip() {
  const Rect whole = Rect::Between({}, Size());
  const Rect area = clip ? clip->Intersection(whole) : whole;
  // Pixels of the viewport to one unit of `Size`.
  const Vec2 scale = viewport.Size() / whole.Size();
  const Int2 min = glm::round(viewport.Min() + area.Min() * scale);
  // Both edges are rounded, rather than the size, so that neighbouring areas meet: at scale 1.5, 0
  // to 1 and 1 to 2 become pixels 0 to 2 and 2 to 3. The floor of 0 is there because GL refuses a
  // negative size.
  const Int2 size = glm::max(Int2(glm::round(viewport.Min() + area.Max() * scale)) - min, 0);
  // Compared with the whole window, not the viewport: a screen that fills just a part of it keeps
  // the scissor on even without a clip. `Clear` relies on that, since clearing ignores the
  // viewport.
  Gl::Switch(GL_SCISSOR_TEST, size != (target ? Size() : Window::Size()));
  glScissor(min.x, min.y, size.x, size.y);
}

void Painter::Clear(const Color& color) {
  Flush();
  // Colours are multiplied by their alpha first: (1, 0.5, 0, 0.5) clears to (0.5, 0.25, 0, 0.5).
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

// Without a main texture, or with the white one, the shader's plain program is used.
void Painter::Use(const Material& material, const Shared<Texture>& texture, const PropertyBlock* block) {
  const Shared<Texture> main = texture ? texture : Owner(kMainTextureId, material, block).GetTexture(kMainTextureId);
  UseLook(material, texture, block, !main || main == Texture::White());
}

void Painter::UseLook(const Material& material, const Shared<Texture>& texture, const PropertyBlock* block,
                      bool plain) {
  // Everything that needs a new setup when it differs. Draws with an equal look go on filling the
  // same batch. The pointers stay comparable because `shader` and `held` keep what they point to
  // alive.
  const Look wanted{material.GetShader().get(),
                    material.Stamp(),
                    block ? block->Stamp() : 0,
                    texture.get(),
                    static_cast<int>(material.blend),
                    material.twoSided,
                    plain};
  if (wanted == look) return;
  Flush();
  look = wanted;
  shader = material.GetShader();

  const Shader::Program& program = shader->GetProgram(plain);
  glUseProgram(program.object.Name());
  glUniform1f(program.time, Time::Now());
  glUniform1f(program.leastAlpha, material.IsSolid() ? 1 : 0);
  // Vertices in the batch are already placed, so they get the identity.
  ApplyPlacement(Mat4());
  ApplyValues(material, texture, block);

  Gl::SetBlend(material.blend);
  Gl::Switch(GL_CULL_FACE, !material.twoSided);
  // Blended things are tested against the depth but leave it as it is, so they do not hide what is
  // drawn after them.
  glDepthMask(material.IsSolid());
  // A picture that lies on the face of a solid wins against it.
  Gl::Switch(GL_POLYGON_OFFSET_FILL, depth && !material.IsSolid());
}

// Sends placement and projection to the program in use, and notes which projection that was for
// `ApplyProjection` to compare.
void Painter::ApplyPlacement(const Mat4& placement) {
  appliedViewProjection = viewProjection;
  appliedEye = eye;
  const Shader::Program& program = shader->GetProgram(look.plain);
  glUniformMatrix4fv(program.model, 1, GL_FALSE, glm::value_ptr(placement));
  glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(program.cameraPosition, 1, glm::value_ptr(eye));
  // A mirroring matrix has a negative determinant and reverses the direction of the corners on
  // screen. Two of them cancel out, so only a difference counts.
  mirrored = (glm::determinant(placement) < 0) != (glm::determinant(viewProjection) < 0);
}

void Painter::ApplyFrontFace() {
  // Empty after `Activate`, which makes the first call set the state in any case.
  if (mirrored == appliedMirrored) return;
  appliedMirrored = mirrored;
  glFrontFace(mirrored ? GL_CCW : GL_CW);
}

void Painter::ApplyValues(const Material& material, const Shared<Texture>& given, const PropertyBlock* block) {
  using Type = ShaderSource::Uniform::Type;
  const std::vector<ShaderSource::Uniform>& uniforms = shader->Source().uniforms;
  const std::vector<int>& locations = shader->GetProgram(look.plain).locations;
  // Holds the given texture, null or not, and then one entry for each texture bound below.
  // `ChooseMipmaps` counts on that.
  held.assign(1, given);
  adaptive = nullptr;
  mipLevel = 0;

  int unit = kMainTextureUnit;
  for (size_t index = 0; index < uniforms.size(); ++index) {
    const ShaderSource::Uniform& uniform = uniforms[index];
    const int location = locations[index];
    // Counted even for a uniform that this program lacks, so that a texture's unit depends only on
    // the order of declaration.
    const int textureUnit = uniform.type == Type::Texture ? unit++ : -1;
    if (location < 0) continue;

    const PropertyBlock& values = Owner(uniform.id, material, block);
    const Vec4 vector = values.GetVector(uniform.id);
    switch (uniform.type) {
      case Type::Float:
        glUniform1f(location, vector.x);
        break;
      case Type::Vec2:
        glUniform2fv(location, 1, &vector.x);
        break;
      case Type::Vec3:
        glUniform3fv(location, 1, &vector.x);
        break;
      case Type::Vec4:
        glUniform4fv(location, 1, &vector.x);
        break;
      case Type::Mat4:
        glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(values.GetMatrix(uniform.id)));
        break;
      case Type::Texture: {
        const bool isGiven = given && textureUnit == kMainTextureUnit;
        Shared<Texture> texture = isGiven ? given : values.GetTexture(uniform.id);
        if (!texture) texture = uniform.clear ? Texture::Clear() : Texture::White();
        // The uniform right after a texture is read as its placement, so a texture cannot be the
        // last one declared.
        const PropertyId placement = uniforms[index + 1].id;
        const bool repeat =
            uniform.repeat || Owner(placement, material, block).GetVector(placement) != Vec4(1, 1, 0, 0);

        TextureFilter filter = uniform.nearest ? TextureFilter::Nearest : texture->filter;
        if (isGiven) adaptiveRepeats = repeat;
        // Begins at the full size, without mipmaps. `ChooseMipmaps` then decides for each call of
        // `Triangles`.
        if (isGiven && filter == TextureFilter::Mipmapped) {
          adaptive = texture;
          filter = TextureFilter::Linear;
        }
        Gl::BindTexture(textureUnit, *texture, filter, repeat);
        glUniform1i(location, textureUnit);
        held.push_back(std::move(texture));
      }
    }
  }
}

// Estimates the pixels a box covers by the rectangle around its eight corners on screen, cut off
// at the edges of the viewport.
float Painter::ScreenArea(const Bounds& bounds, const Mat4& placement) const {
  const float whole = viewport.width * viewport.height;
  const Mat4 toScreen = viewProjection * placement;
  Vec2 least(1), most(-1);
  for (int corner = 0; corner < 8; ++corner) {
    // Each bit of the number picks the far or near end of one axis: corner 5, binary 101, has the
    // greatest x and z and the least y.
    const Vec3 point = glm::mix(bounds.min, bounds.max, Vec3(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1));
    const Vec4 clipped = toScreen * Vec4(point, 1);
    // A corner level with the eye or behind it has no place on screen, so the whole viewport is
    // assumed.
    if (clipped.w <= 0) return whole;
    least = glm::min(least, Vec2(clipped) / clipped.w);
    most = glm::max(most, Vec2(clipped) / clipped.w);
  }
  const Vec2 size = glm::clamp(most, -1.0f, 1.0f) - glm::clamp(least, -1.0f, 1.0f);
  // The visible range is 2 by 2, hence the 4: a box half as wide and half as high as the screen
  // gives 1 * 1 / 4, a quarter of it.
  return std::max(size.x, 0.0f) * std::max(size.y, 0.0f) / 4 * whole;
}

float Painter::PixelArea(const Vec3& a, const Vec3& b, const Vec3& c) const {
  constexpr float kNearestDepth = 1e-3f;
  const auto project = [&](const Vec3& point) {
    const Vec4 clipped = viewProjection * Vec4(point, 1);
    return Vec2(clipped) / std::max(clipped.w, kNearestDepth) * viewport.Size() / 2.0f;
  };
  return Area(project(a), project(b), project(c));
}

void Painter::ChooseMipmaps(const Vertex& a, const Vertex& b, const Vertex& c) {
  const float texels = Area(a.uv, b.uv, c.uv) * adaptive->Width() * adaptive->Height();
  // With 100 by 100 texels on 50 by 50 pixels, half the quad has 1250 pixels, below 5000 * 0.36 =
  // 1800, so it is small. On 70 by 70 it has 2450 and is not.
  const bool small = PixelArea(a.position, b.position, c.position) < texels * kShrunkArea;
  // Without perspective a triangle reads one level throughout, so it is chosen here as the renderer would: a software
  // renderer that reads one level alone spends a fifth less than one that chooses it for every few pixels. The level
  // is set on the texture, so no other unit may read that.
  const bool flat = glm::row(viewProjection, 3) == Vec4(0, 0, 0, 1) && std::ranges::count(held, adaptive) == 2;
  const int level = !small ? 0 : flat ? FlatMipLevel(a, b, c) : kRendererChooses;
  if (level == mipLevel) return;
  // The waiting triangles still need the level that is bound now.
  Flush();
  mipLevel = level;
  Gl::BindTexture(kMainTextureUnit, *adaptive,
                  level == kRendererChooses ? TextureFilter::Mipmapped : TextureFilter::Linear, adaptiveRepeats,
                  std::max(level, 0));
}

/// The level that the renderer would choose: the most texels that a step of one pixel crosses in either direction,
/// rounded to the nearest power of two.
int Painter::FlatMipLevel(const Vertex& a, const Vertex& b, const Vertex& c) const {
  const Vec2 pixels = viewport.Size() / 2.0f;
  const auto onScreen = [&](const Vec3& point) { return Vec2(viewProjection * Vec4(point, 1)) * pixels; };
  const Vec2 texels = adaptive->Size();
  const glm::mat2 screenSides(onScreen(b.position) - onScreen(a.position), onScreen(c.position) - onScreen(a.position));
  const glm::mat2 textureSides((b.uv - a.uv) * texels, (c.uv - a.uv) * texels);
  // Undoing the triangle's sides on screen and applying those on the texture gives the texels
  // crossed by one pixel to the right and one upwards.
  const glm::mat2 perPixel = textureSides * glm::inverse(screenSides);
  const float most =
      std::max({std::abs(perPixel[0].x), std::abs(perPixel[0].y), std::abs(perPixel[1].x), std::abs(perPixel[1].y)});
  // The factor moves the rounding to halfway between powers of two: 2.8 texels become 3.96 and
  // give level 1, while 2.9 become 4.1 and give level 2.
  return std::clamp(std::ilogb(most * std::numbers::sqrt2_v<float>), 0, adaptive->LastLevel());
}

void Painter::RequireMaterial() const {
  if (!shader || current != this) throw std::logic_error("Only the newest painter can draw, once it has a material");
}

void Painter::Quad(const std::array<Vertex, 4>& corners) { Triangles(corners, kQuadTriangles); }

void Painter::Quad(const Rect& area, const Color& color, const Rect& uvs) {
  const auto corner = [&](Vec2 at) {
    return Vertex{Vec3(area.Min() + area.Size() * at, 0), uvs.Min() + uvs.Size() * at, at, color};
  };
  // Clockwise from the top left, with y upwards, so that the quad faces the viewer.
  Quad({corner({0, 1}), corner({1, 1}), corner({1, 0}), corner({0, 0})});
}

void Painter::Triangles(std::span<const Vertex> corners, std::span<const std::uint16_t> triangles) {
  RequireMaterial();
  if (triangles.size() < 3) return;
  ApplyProjection();
  // The first triangle decides for the whole call.
  if (adaptive) ChooseMipmaps(corners[triangles[0]], corners[triangles[1]], corners[triangles[2]]);

  // Added after the steps above that may flush, so that it counts towards the batch these
  // triangles join.
  batchPixels += std::exchange(pendingPixels, 0.0f);
  const auto first = static_cast<std::uint32_t>(batchVertices.size());
  batchVertices.insert(batchVertices.end(), corners.begin(), corners.end());
  // Indices are moved past the vertices already waiting: after one quad, 0 1 2 0 2 3 become 4 5 6
  // 4 6 7.
  for (const std::uint16_t index : triangles) batchIndices.push_back(first + index);
}

void Painter::DrawMesh(Mesh& mesh, size_t subMesh, const Mat4& placement) {
  RequireMaterial();
  Flush();
  ApplyPlacement(placement);
  // Must follow the placement, which decides whether the front is mirrored.
  ApplyFrontFace();
  mesh.Draw(subMesh);
  CountDraw(mesh.Data().subMeshes[subMesh].size(), ScreenArea(mesh.LocalBounds(), placement));
  // Back to the identity, or the next batch would be moved along with this mesh.
  ApplyPlacement(Mat4());
}

void Painter::Flush() {
  if (batchIndices.empty()) return;
  ApplyFrontFace();
  Gl::DrawOnce(batchVertices, batchIndices);
  CountDraw(batchIndices.size(), std::exchange(batchPixels, 0.0f));
  // Clearing keeps the memory for the next batch.
  batchVertices.clear();
  batchIndices.clear();
}

}  // namespace Engine
