/*
 * Saves a finished painting as a set of pictures in several sizes. Save attaches a component to
 * the main camera and returns; the work is done when the camera reports that it has rendered, and
 * the callback then hears whether it succeeded. WriteImages composes the colours, the line art
 * and, for some pages, a mirrored version, and hands them over together with the unlocking of the
 * sticker.
 */
#include "colouring/engine/painting_save_utility.h"

#include <stdexcept>

#include "colouring/engine/layer.h"
#include "colouring/page_assets.h"
#include "content/data/data_service_interface.h"
#include "content/data/user_images.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/material.h"
#include "platform/graphics/painter.h"
#include "platform/graphics/texture.h"

namespace Vantel::Painting {
namespace {

using namespace Data::DataServiceExtensions;
using Data::StickerImageType;

constexpr int kPageSide = 1024;
constexpr int kPreviewSide = 512;

// The copy into a target of another size does the scaling.
Shared<RenderTarget> Resampled(const Shared<Texture>& source, Int2 size) {
  Shared<RenderTarget> target = RenderTarget::Create(size.x, size.y);
  Painter::Copy(source, target);
  return target;
}

void DrawOver(const Shared<RenderTarget>& target, const Shared<Texture>& texture) {
  Painter painter(target);
  painter.Use(Material::Default(), texture);
  painter.Quad(kWholeCanvas);
}

/// The composite as it is, when the page's mask is of no use.
Picture Mirrored(const Picture& composite, const Data::StickerData& page) {
  // A missing mask costs only the mirroring: the picture is still saved, with the composite in its
  // place.
  const Shared<Texture> mask = LoadPageAsset<Texture>(page, page.EmbeddedMirrorMaskPath());
  if (!mask) {
    Log::Error("The mirror mask of '{}' is missing.", page.stickerID);
    return composite;
  }
  return PaintingSaveUtility::MirrorTexture(composite, mask->Pixels()).value_or(composite);
}

// Only opaque black is unmarked. Any other value counts, even black with an alpha of 0.
bool IsMarked(const Picture& mask, int x, int y) { return mask.At(x, y) != Pixel{0, 0, 0, 255}; }

bool IsColumnMarked(const Picture& mask, int x) {
  for (int y = 0; y < mask.Height(); ++y) {
    if (IsMarked(mask, x, y)) return true;
  }
  return false;
}

}  // namespace

void PaintingSaveUtility::Save(Shared<Texture> userDrawing, Shared<Texture> lineArt, std::string stickerId,
                               Delegate<bool> onSaveCallback) {
  const Ref<Camera> camera = Camera::Main();
  // Each save gets a component of its own, which holds the textures until the camera has rendered.
  const Ref<PaintingSaveUtility> save = camera->Object()->AddComponent<PaintingSaveUtility>();
  save->stickerId = std::move(stickerId);
  save->userDrawing = std::move(userDrawing);
  save->lineArt = std::move(lineArt);
  save->onSaveCallback = std::move(onSaveCallback);
  camera->rendered.Add({save.Get(), &PaintingSaveUtility::OnRendered});
}

void PaintingSaveUtility::OnRendered() {
  Destroy(Ref<Component>(this));
  // Stays false unless WriteImages returns true, so an exception stopped by Guarded is reported as
  // a failed save.
  bool saved = false;
  Guarded([&] { saved = WriteImages(userDrawing, lineArt, stickerId); });
  onSaveCallback(saved);
}

bool PaintingSaveUtility::WriteImages(const Shared<Texture>& userDrawing, const Shared<Texture>& lineArt,
                                      const std::string& stickerId) {
  const auto data = ServiceContainer::GetService<Data::IVantelDataService>();
  const auto record = data->GetStickerData(stickerId);
  // Thrown before any picture is made, so an unknown sticker leaves nothing behind.
  if (!record) throw std::invalid_argument(fmt::format("There is no sticker '{}'.", stickerId));
  const Int2 size{Data::UserStickerQualitySettings::TextureWidth(), Data::UserStickerQualitySettings::TextureHeight()};

  const Shared<RenderTarget> page = Resampled(userDrawing, Int2(kPageSide));
  // Read before the line art is drawn over the same target, as this picture holds the colours
  // alone.
  std::vector<std::pair<StickerImageType, Picture>> pictures{{StickerImageType::UserColor, page->Read()}};

  DrawOver(page, lineArt);
  if (record->hasMirrorMask) {
    // Mirrored at the page's 1024 pixels, because the mask must match the picture in size, and
    // scaled only afterwards.
    pictures.emplace_back(StickerImageType::UserCompositeCustomMirrored,
                          ScaleTexture(Mirrored(page->Read(), *record), size.x, size.y));
  }
  // When the wanted size is 1024 by 1024, the page itself serves and is not resampled.
  const Shared<RenderTarget> composite = size == page->Size() ? page : Resampled(page, size);
  pictures.emplace_back(StickerImageType::UserComposite, composite->Read());
  pictures.emplace_back(StickerImageType::UserUI_512, Resampled(composite, Int2(kPreviewSide))->Read());

  // The sticker is unlocked while the old pictures can still come back, so that a save that says it failed has kept
  // nothing of the new painting. When that was its first painting, it has none again, and its unlock is taken back.
  const bool wasLocked = record->isStickerLocked;
  if (TrySaveUserImages(stickerId, pictures, [&] { data->UnlockSticker(stickerId); })) return true;
  // Guarded, so that trouble with the lock does not replace the result, which is a failed save
  // either way.
  if (wasLocked) Guarded([&] { data->LockSticker(stickerId); });
  return false;
}

// Flips the marked part of the picture from left to right within the first unbroken run of marked
// columns. Only a difference in size gives no result; a mask without marks gives the input back.
std::optional<Picture> PaintingSaveUtility::MirrorTexture(const Picture& input, const Picture& mirrorMask) {
  if (input.Size() != mirrorMask.Size()) {
    Log::Error("Textures are different size, input is ({},{}) mask is ({},{}).", input.Width(), input.Height(),
               mirrorMask.Width(), mirrorMask.Height());
    return std::nullopt;
  }

  int firstX = 0;
  while (firstX < mirrorMask.Width() && !IsColumnMarked(mirrorMask, firstX)) ++firstX;
  if (firstX == mirrorMask.Width()) {
    Log::Error("No mask pixels found in image!");
    return input;
  }
  // Stops at the first unmarked column, so marks beyond a gap play no part.
  int lastX = firstX;
  while (lastX + 1 < mirrorMask.Width() && IsColumnMarked(mirrorMask, lastX + 1)) ++lastX;

  Picture mirrored = input;
  for (int y = 0; y < input.Height(); ++y) {
    for (int x = firstX; x < lastX; ++x) {
      // With a run from column 100 to 299, the pixel at 120 goes to 279. Reading from the input
      // and not from the copy keeps pixels already written from being flipped back.
      if (IsMarked(mirrorMask, x, y)) mirrored.At(firstX + lastX - x, y) = input.At(x, y);
    }
  }
  return mirrored;
}

}  // namespace Vantel::Painting
