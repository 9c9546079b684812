#pragma once

#include <array>

#include "platform/assets/resources.h"
#include "platform/graphics/gl_object.h"
#include "platform/graphics/picture.h"

inline namespace Engine {

enum class TextureFilter {
  Nearest,
  Linear,
  Mipmapped,  // linear, and still smooth when drawn at less than half its size
};

/// A picture that can be drawn. Any thread may make one; it goes to the graphics device when it is first used.
class Texture {
 public:
  static constexpr std::array kExtensions{".png", ".jpg", ".jpeg"};
  static Result<Shared<Texture>> Decode(const AssetFile& file);

  static Shared<Texture> Create(Picture picture, TextureFilter filter = TextureFilter::Mipmapped);
  /// One pixel each.
  static const Shared<Texture>& White();
  static const Shared<Texture>& Clear();

  Texture(Picture picture, TextureFilter filter);
  virtual ~Texture() = default;

  int Width() const { return size.x; }
  int Height() const { return size.y; }
  Int2 Size() const { return size; }

  /// Main memory lets go of the pixels at the first drawing, unless they were asked for. Asking later reads them back,
  /// once, which only the main thread can do: elsewhere that throws `std::logic_error`. The reference holds until the
  /// texture is written or drawn into.
  const Picture& Pixels();
  /// Replaces some pixels, which must fit inside.
  void Write(const Picture& part, Int2 corner = {});

  /// For the painter: puts the texture on a texture unit. A first level above 0 hides the larger mipmaps.
  void Bind(int unit, bool withMipmaps, int level = 0);
  /// The smallest mipmap level.
  int LastLevel() const;

  std::string name;
  TextureFilter filter;

 protected:
  explicit Texture(Int2 size);

  /// The name of the texture on the graphics device.
  unsigned Upload();
  /// What was drawn into the texture makes its copies out of date.
  void Invalidate();

 private:
  void SetFirstLevel(int level);

  Int2 size;
  Picture pixels;
  bool keepPixels = false;
  bool mipmapsAreCurrent = false;
  int firstLevel = 0;
  GlObject object;
};

/// A texture that a `Painter` or a `Camera` draws into: 8 bits a channel, sRGB, clear at first. Colours are stored
/// and blended as they are written, so a copy is exact.
class RenderTarget final : public Texture {
 public:
  static Shared<RenderTarget> Create(int width, int height);
  explicit RenderTarget(Int2 size);

  /// Waits for what was drawn so far.
  Picture Read();

  /// For the painter: sends drawing here. A depth buffer is added when one is first asked for.
  void BindForDrawing(bool withDepth);

 private:
  GlObject framebuffer;
  GlObject depth;
};

}  // namespace Engine
