/*
 * Turns PNG and JPEG bytes into a Picture and back, through libspng and TurboJPEG. Decode picks
 * the decoder by the first bytes alone; damaged input comes back as a failed Result, while the
 * encoders throw. Both formats start at the top row and Picture at the bottom one, so PNG rows are
 * placed one by one in reverse and TurboJPEG is told to flip. Library contexts and buffers are
 * held by unique_ptr, so that each early exit frees them.
 */
#include <spng.h>
#include <turbojpeg.h>

#include <cstdlib>
#include <memory>

#include "platform/graphics/picture.h"

inline namespace Engine {
namespace {

using PngContext = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;
using JpegContext = std::unique_ptr<void, decltype(&tjDestroy)>;

constexpr int kPngCompression = 2;  // Flat art packs well even at a quick level.

Result<Picture> DecodePng(ByteView bytes) {
  const PngContext png(spng_ctx_new(0), spng_ctx_free);
  // Must be set before the header is read, so that an oversized image fails there and no Picture
  // is allocated for it.
  spng_set_image_limits(png.get(), Picture::kMaxSide, Picture::kMaxSide);
  spng_set_png_buffer(png.get(), bytes.data(), bytes.size());

  spng_ihdr header{};
  int error = spng_get_ihdr(png.get(), &header);
  if (!error)
    error = spng_decode_image(png.get(), nullptr, 0, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE);
  if (error) return Fail("Damaged PNG: {}", spng_strerror(error));

  Picture picture(static_cast<int>(header.width), static_cast<int>(header.height));
  spng_row_info row{};
  // Success also ends in a nonzero code: SPNG_EOI comes with the last row, and anything else is
  // damage. The row number is asked for each time because an interlaced file does not deliver its
  // rows simply from top to bottom. In a picture 10 high, row 0 lands at y = 9.
  while (!error && !(error = spng_get_row_info(png.get(), &row))) {
    Pixel* pixels = &picture.At(0, picture.Height() - 1 - static_cast<int>(row.row_num));
    error = spng_decode_row(png.get(), pixels, header.width * sizeof(Pixel));
  }
  if (error != SPNG_EOI) return Fail("Damaged PNG: {}", spng_strerror(error));
  return picture;
}

Result<Picture> DecodeJpeg(ByteView bytes) {
  const JpegContext jpeg(tjInitDecompress(), tjDestroy);
  const auto damaged = [&] { return Fail("Damaged JPEG: {}", tjGetErrorStr2(jpeg.get())); };

  int width = 0, height = 0, sampling = 0, colorSpace = 0;
  if (tjDecompressHeader3(jpeg.get(), bytes.data(), bytes.size(), &width, &height, &sampling, &colorSpace) != 0) {
    return damaged();
  }
  // Checked before the allocation below, which takes its size from the header's claim.
  if (std::min(width, height) < 1 || std::max(width, height) > Picture::kMaxSide) {
    return Fail("Damaged JPEG: it claims to be {} x {}", width, height);
  }

  Picture picture(width, height);
  // A pitch of 0 means tightly packed rows, as Picture stores them. Without TJFLAG_STOPONWARNING a
  // file that is cut short would still count as decoded, and TJFLAG_LIMITSCANS bounds the work
  // that a progressive file can demand.
  if (tjDecompress2(jpeg.get(), bytes.data(), bytes.size(), &picture.At(0, 0).r, width, 0, height, TJPF_RGBA,
                    TJFLAG_BOTTOMUP | TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS) != 0) {
    return damaged();
  }
  return picture;
}

}  // namespace

Result<Picture> Picture::Decode(ByteView bytes) {
  if (AsText(bytes).starts_with("\x89PNG")) return DecodePng(bytes);
  if (AsText(bytes).starts_with("\xff\xd8")) return DecodeJpeg(bytes);
  return Fail("Neither a PNG nor a JPEG");
}

Bytes Picture::EncodePng(bool withAlpha) const {
  const PngContext png(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
  spng_set_option(png.get(), SPNG_ENCODE_TO_BUFFER, 1);
  spng_set_option(png.get(), SPNG_IMG_COMPRESSION_LEVEL, kPngCompression);
  spng_set_option(png.get(), SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_UP);
  spng_ihdr header{
      .width = static_cast<std::uint32_t>(width),
      .height = static_cast<std::uint32_t>(height),
      .bit_depth = 8,
      .color_type = static_cast<std::uint8_t>(withAlpha ? SPNG_COLOR_TYPE_TRUECOLOR_ALPHA : SPNG_COLOR_TYPE_TRUECOLOR)};

  int error = spng_set_ihdr(png.get(), &header);
  if (!error)
    error = spng_encode_image(png.get(), nullptr, 0, SPNG_FMT_PNG, SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE);
  // Only needed to drop alpha, since the rows handed to the encoder must match the header's
  // channels.
  std::vector<std::uint8_t> row(withAlpha ? 0 : static_cast<size_t>(width) * 3);
  for (int y = height - 1; y >= 0 && !error; --y) {
    if (withAlpha) {
      error = spng_encode_row(png.get(), &At(0, y), width * sizeof(Pixel));
      continue;
    }
    for (int x = 0; x < width; ++x) {
      const Pixel& pixel = At(x, y);
      std::uint8_t* rgb = &row[static_cast<size_t>(x) * 3];
      rgb[0] = pixel.r, rgb[1] = pixel.g, rgb[2] = pixel.b;
    }
    error = spng_encode_row(png.get(), row.data(), row.size());
  }

  size_t size = 0;
  // Finishing the last row yields SPNG_EOI. An empty picture never gets there, because a side of 0
  // is refused with the header, and so it ends in the throw below.
  void* buffer = error == SPNG_EOI ? spng_get_png_buffer(png.get(), &size, &error) : nullptr;
  if (!buffer) throw std::runtime_error(fmt::format("Cannot encode a PNG: {}", spng_strerror(error)));
  const std::unique_ptr<std::uint8_t, decltype(&std::free)> file(static_cast<std::uint8_t*>(buffer), std::free);
  return {file.get(), file.get() + size};
}

Bytes Picture::EncodeJpeg(int quality) const {
  const JpegContext jpeg(tjInitCompress(), tjDestroy);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // Colour is kept at full resolution, or it would bleed across the lines of a painting a little more at every save.
  const int error = tjCompress2(jpeg.get(), reinterpret_cast<const unsigned char*>(pixels.data()), width, 0, height,
                                TJPF_RGBA, &buffer, &size, TJSAMP_444, quality, TJFLAG_BOTTOMUP);
  // Takes ownership of what tjCompress2 allocated before the error is looked at, so that the throw
  // frees it too.
  const std::unique_ptr<unsigned char, decltype(&tjFree)> file(buffer, tjFree);
  if (error) throw std::runtime_error(fmt::format("Cannot encode a JPEG: {}", tjGetErrorStr2(jpeg.get())));
  return {buffer, buffer + size};
}

}  // namespace Engine
