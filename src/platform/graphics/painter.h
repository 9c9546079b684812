#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/assets/resources.h"
#include "platform/graphics/sprite_mesh.h"
#include "platform/graphics/vertex.h"
#include "platform/math/geometry.h"

inline namespace Engine {

class Material;
class Mesh;
class PropertyBlock;
class RenderTarget;
class Shader;
class Sprite;
class Texture;

/// Draws on the screen or into a render target, in the order of the calls. Triangles that follow one another with the
/// same material values, texture and clip go to the graphics device as one batch.
///
///     Painter painter(canvas);
///     painter.Use(*brush);
///     for (const Dab& dab : dabs) painter.Quad(dab.area, color);
///
/// A painter lives for one piece of drawing. Another may be made meanwhile; the newest one draws until it is gone,
/// and the one before it then needs its `Use` again.
class Painter final {
 public:
  /// On the screen, in its pixels. Only what `Graphics` calls to draw a frame has a use for it.
  Painter();
  /// Into a target, which reaches from (0, 0) at its bottom left to (1, 1). None stands for the screen.
  explicit Painter(Shared<RenderTarget> target);
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;
  ~Painter();

  /// Replaces the whole of a target with a texture, stretched. With a material, draws the texture through that.
  static void Copy(const Shared<Texture>& source, const Shared<RenderTarget>& target);
  static void Copy(const Shared<Texture>& source, const Shared<RenderTarget>& target, const Material& material);
  /// Sends the batch that the newest painter holds, if there is one.
  static void FlushCurrent();
  /// Counts the batches and meshes sent since the program started.
  static std::uint64_t DrawCalls();
  /// Called as a frame's drawing begins.
  static void BeginFrame();
  /// Called once all of a frame is drawn: hands the rest over, so that the colouring goes on while the frame ends.
  static void EndFrame();

  /// In pixels.
  Int2 Size() const;
  /// For what is drawn from now on. A change that is undone before anything is drawn costs nothing.
  void SetProjection(const Mat4& viewProjection, const Vec3& eye = {});
  /// From now on solids hide what lies behind them, whatever the order of the calls.
  void EnableDepth();
  /// Nothing outside the area is touched. It is given in pixels of the screen or target.
  void SetClip(const std::optional<Rect>& area);
  void Clear(const Color& color);

  /// Draws what follows with the material's values as they are now. A texture given here stands in for its main
  /// texture, and a block overrides its values.
  void Use(const Material& material, const Shared<Texture>& texture = nullptr, const PropertyBlock* block = nullptr);

  // Triangles face the viewer when their corners run clockwise, which matters to one-sided materials only.
  /// The corners go round the quad.
  void Quad(const std::array<Vertex, 4>& corners);
  /// The second set of texture coordinates runs from (0, 0) to (1, 1).
  void Quad(const Rect& area, const Color& color = kWhite, const Rect& uvs = {0, 0, 1, 1});
  void Triangles(std::span<const Vertex> corners, std::span<const std::uint16_t> triangles);
  void DrawMesh(Mesh& mesh, size_t subMesh, const Mat4& placement);
  /// Needs no `Use`. The placement applies to the sprite's `LocalRect`. Of a large sprite, empty areas are left out and
  /// plain ones drawn without the texture, so this is the way to draw a backdrop.
  void DrawSprite(const Sprite& sprite, const Mat4& placement, const Color& color, const Material& material,
                  const PropertyBlock* block = nullptr);

  /// How many pixels a triangle covers.
  float PixelArea(const Vec3& a, const Vec3& b, const Vec3& c) const;
  void Flush();

 private:
  /// What tells one batch from the next.
  struct Look {
    bool operator==(const Look&) const = default;

    const Shader* shader = nullptr;
    std::uint64_t materialStamp = 0, blockStamp = 0;
    const Texture* texture = nullptr;
    int blend = 0;
    bool twoSided = true;
    bool plain = false;
  };

  void Activate();
  void ApplyClip();
  void ApplyProjection();
  void ApplyPlacement(const Mat4& placement);
  /// Just before a draw: which way round the corners of a triangle that faces the viewer run.
  void ApplyFrontFace();
  /// Of the screen's pixels, the most that the box can cover.
  float ScreenArea(const Bounds& bounds, const Mat4& placement) const;
  void UseLook(const Material& material, const Shared<Texture>& texture, const PropertyBlock* block, bool plain);
  void ApplyValues(const Material& material, const Shared<Texture>& texture, const PropertyBlock* block);
  void RequireMaterial() const;
  void ChooseMipmaps(const Vertex& a, const Vertex& b, const Vertex& c);
  int FlatMipLevel(const Vertex& a, const Vertex& b, const Vertex& c) const;
  void DrawSpritePart(const Sprite& sprite, const SpriteMesh::Part& part, const Mat4& placement, const Color& color);

  Shared<RenderTarget> target;
  Painter* outer;
  Rect viewport;
  Mat4 viewProjection;
  Vec3 eye;
  // What the shader was last given. The batch in the making was made for these.
  Mat4 appliedViewProjection;
  Vec3 appliedEye;
  std::optional<Rect> clip;
  bool depth = false;
  bool mirrored = false;  // by the placement applied last
  std::optional<bool> appliedMirrored;
  float pendingPixels = 0;  // that the triangles about to come cover, roughly

  Look look;
  Shared<Shader> shader;              // none until a material is chosen
  std::vector<Shared<Texture>> held;  // by the batch in the making
  Shared<Texture> adaptive;           // a given texture whose mipmaps are read only where it is drawn small
  int mipLevel = 0;                   // that it reads from, or one that the renderer chooses pixel by pixel
  bool adaptiveRepeats = false;
};

}  // namespace Engine
