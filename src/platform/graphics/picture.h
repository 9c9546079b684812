#pragma once

#include <span>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/base/result.h"
#include "platform/math/color.h"
#include "platform/math/math.h"

inline namespace Engine {

/// Pixels in main memory, sRGB with straight alpha. Rows start at the bottom. Any thread may use one.
class Picture {
 public:
  /// Larger files are refused as damaged.
  static constexpr int kMaxSide = 8192;

  /// Reads a PNG or a JPEG, whichever the bytes are. A file that is cut short fails.
  static Result<Picture> Decode(ByteView bytes);

  Picture() = default;
  Picture(int width, int height, Pixel fill = {});

  int Width() const { return width; }
  int Height() const { return height; }
  Int2 Size() const { return {width, height}; }
  bool IsEmpty() const { return pixels.empty(); }

  /// The place must lie inside the picture.
  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  /// The nearest pixel, for a place that may lie outside.
  Pixel AtClamped(int x, int y) const { return At(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1)); }
  /// Blends the four nearest pixels. (0, 0) and (1, 1) are the picture's outer corners.
  Color Sample(Vec2 uv) const;
  std::span<Pixel> Pixels() { return pixels; }
  std::span<const Pixel> Pixels() const { return pixels; }

  /// Replaces pixels with those of another picture. What falls outside is left out.
  void Paste(const Picture& source, Int2 corner);
  /// What lies outside is clear.
  Picture Cropped(Int2 corner, Int2 size) const;
  Picture Scaled(Int2 size) const;
  Picture FlippedVertically() const;

  // Both throw `std::runtime_error` for an empty picture.
  /// Without alpha, the file has three channels, and what is not opaque is taken as if it were.
  Bytes EncodePng(bool withAlpha = true) const;
  /// The quality is 1..100. Alpha is dropped.
  Bytes EncodeJpeg(int quality) const;

  bool operator==(const Picture&) const = default;

 private:
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace Engine
