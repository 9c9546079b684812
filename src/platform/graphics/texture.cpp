/*
 * Keeps a picture in two forms: with straight alpha in main memory, and with its colours
 * multiplied by alpha on the graphics device. `Upload` makes the device's copy at the first use,
 * so `Bind`, `BindForDrawing` and `RenderTarget::Read` start with it. Main memory then lets go of
 * its copy unless `keepPixels` is set, and `Pixels` can fetch it again through `ReadBack`. A
 * change to the device's copy clears `mipmapsAreCurrent`, and the next `Bind` that needs mipmaps
 * makes them anew.
 */
#include "platform/graphics/texture.h"

#include <GLES3/gl3.h>

#include <bit>

#include "platform/graphics/gl_state.h"
#include "platform/graphics/painter.h"
#include "platform/graphics/window.h"

inline namespace Engine {
namespace {

constexpr int kOpaque = 255;

// Rounds to the nearest whole: 200 at alpha 128 is stored as 25727 / 255 = 100 and comes back as
// 25564 / 128 = 199, so a round trip can be off by a little. The cap is for dividing a colour
// larger than its alpha, which would not fit in a byte.
std::uint8_t Scale(int value, int times, int over) { return std::min((value * times + over / 2) / over, kOpaque); }

void MultiplyByAlpha(Picture& picture) {
  for (Pixel& p : picture.Pixels()) {
    if (p.a != kOpaque) p = {Scale(p.r, p.a, kOpaque), Scale(p.g, p.a, kOpaque), Scale(p.b, p.a, kOpaque), p.a};
  }
}

void DivideByAlpha(Picture& picture) {
  for (Pixel& p : picture.Pixels()) {
    if (p.a != kOpaque && p.a != 0)
      p = {Scale(p.r, kOpaque, p.a), Scale(p.g, kOpaque, p.a), Scale(p.b, kOpaque, p.a), p.a};
  }
}

Picture ReadBack(unsigned texture, Int2 size) {
  Painter::FlushCurrent();
  // OpenGL ES reads pixels from a framebuffer, not straight from a texture, so one is made for
  // this call.
  GlObject reader;
  reader.Ensure(GlObject::Kind::Framebuffer);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, reader.Name());
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  Picture picture(size.x, size.y);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
  DivideByAlpha(picture);
  return picture;
}

}  // namespace

Result<Shared<Texture>> Texture::Decode(const AssetFile& file) {
  Result<Picture> picture = Picture::Decode(file.bytes);
  if (!picture) return Failure{picture.Error()};
  Shared<Texture> texture = Create(std::move(*picture));
  texture->name = file.path;
  return texture;
}

Shared<Texture> Texture::Create(Picture picture, TextureFilter filter) {
  return std::make_shared<Texture>(std::move(picture), filter);
}

const Shared<Texture>& Texture::White() {
  static const Shared<Texture> white = Create(Picture(1, 1, Pixel::From(kWhite)), TextureFilter::Nearest);
  // Makes `Upload` copy the pixels instead of moving them out.
  white->keepPixels = true;
  return white;
}

const Shared<Texture>& Texture::Clear() {
  static const Shared<Texture> clear = Create(Picture(1, 1), TextureFilter::Nearest);
  return clear;
}

Texture::Texture(Picture picture, TextureFilter filter)
    : filter(filter), size(picture.Size()), pixels(std::move(picture)) {}

Texture::Texture(Int2 size) : filter(TextureFilter::Linear), size(size) {}

const Picture& Texture::Pixels() {
  // Elsewhere the graphics device would answer nothing, and the picture would be clear.
  if (pixels.IsEmpty() && object && !Window::IsContextCurrent()) {
    throw std::logic_error(fmt::format("The pixels of {} are on the graphics device, which only the main thread reads",
                                       name.empty() ? "a texture" : name));
  }
  // From here on an upload leaves the pixels in main memory, so the reference handed out survives
  // it.
  keepPixels = true;
  if (pixels.IsEmpty()) pixels = object ? ReadBack(object.Name(), size) : Picture(size.x, size.y);
  return pixels;
}

void Texture::Write(const Picture& part, Int2 corner) {
  if (!object && pixels.IsEmpty()) pixels = Picture(size.x, size.y);
  pixels.Paste(part, corner);
  if (!object) return;

  Painter::FlushCurrent();
  // A copy, because main memory keeps straight alpha.
  Picture stored = part;
  MultiplyByAlpha(stored);
  Gl::BindForEditing(object.Name());
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, part.Width(), part.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                  stored.Pixels().data());
  mipmapsAreCurrent = false;
}

unsigned Texture::Upload() {
  if (!object.Ensure(GlObject::Kind::Texture)) return object.Name();
  // A new OpenGL texture starts at level 0. An older value left here would make `SetFirstLevel`
  // skip a call that is needed.
  firstLevel = 0;

  Picture stored = keepPixels ? pixels : std::exchange(pixels, {});
  if (stored.IsEmpty()) {
    stored = Picture(size.x, size.y);
  } else {
    MultiplyByAlpha(stored);
  }
  Gl::BindForEditing(object.Name());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, stored.Pixels().data());
  mipmapsAreCurrent = false;
  return object.Name();
}

void Texture::Bind(int unit, bool withMipmaps, int level) {
  const unsigned uploaded = Upload();
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, uploaded);
  // The flag is exchanged only if mipmaps are wanted, so a plain `Bind` does not mark them as
  // made.
  if ((withMipmaps || level > 0) && !std::exchange(mipmapsAreCurrent, true)) {
    // Mipmaps are made from the first level.
    SetFirstLevel(0);
    glGenerateMipmap(GL_TEXTURE_2D);
  }
  SetFirstLevel(level);
}

// Counts the halvings down to one pixel: 300 x 100 has a bit width of 9, so the last level is 8.
int Texture::LastLevel() const { return std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))) - 1; }

// Acts on the texture bound to the active unit, so bind first.
void Texture::SetFirstLevel(int level) {
  if (level == std::exchange(firstLevel, level)) return;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, level);
}

void Texture::Invalidate() {
  pixels = {};
  mipmapsAreCurrent = false;
}

Shared<RenderTarget> RenderTarget::Create(int width, int height) {
  return std::make_shared<RenderTarget>(Int2(width, height));
}

RenderTarget::RenderTarget(Int2 size) : Texture(size) {
  if (std::min(size.x, size.y) < 1) throw std::invalid_argument("A render target needs at least one pixel");
}

Picture RenderTarget::Read() { return ReadBack(Upload(), Size()); }

void RenderTarget::BindForDrawing(bool withDepth) {
  const unsigned uploaded = Upload();
  const bool isNew = framebuffer.Ensure(GlObject::Kind::Framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer.Name());
  if (isNew) glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, uploaded, 0);
  // The framebuffer remembers its attachments, so the depth buffer is made and attached once, and
  // stays for later calls without depth.
  if (withDepth && depth.Ensure(GlObject::Kind::Renderbuffer)) {
    glBindRenderbuffer(GL_RENDERBUFFER, depth.Name());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, Width(), Height());
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth.Name());
  }
  Invalidate();
}

}  // namespace Engine
