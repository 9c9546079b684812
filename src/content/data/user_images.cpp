/*
 * Stores, reads and resizes the pictures that belong to stickers, and chooses their size by the
 * device's memory. Saving encodes to JPEG, writes the file and then raises the preference that
 * announces a new sticker; exceptions derived from `std::exception` end in the log and a false
 * result. Loading goes from `TryLoadUserTexture` through `ReadUserImage` to `DecodeUserImage`,
 * which moves undecodable files out of the way. Paths for both directions come from the same two
 * functions, so a change to the name pattern would lose sight of files already stored.
 */
#include "content/data/user_images.h"

#include "core/services/player_pref_keys.h"
#include "platform/base/names.h"
#include "platform/device/device.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/storage/profile.h"

namespace Vantel::Data {
namespace {

constexpr int kJpegQuality = 90;
constexpr int kFullSide = 1024;
constexpr int kHalfSide = 512;

}  // namespace

namespace DataServiceExtensions {

std::string GetRelativeUserImagePath(std::string_view stickerId, StickerImageType stickerImageType) {
  return fmt::format("Data/UserStickers/{}_{}.jpg", stickerId, EnumName(stickerImageType));
}

std::string GetFullUserImagePath(std::string_view stickerId, StickerImageType stickerImageType) {
  return Profile::Folder() / GetRelativeUserImagePath(stickerId, stickerImageType);
}

bool TrySaveUserImage(const Picture& picture, std::string_view stickerId, StickerImageType stickerImageType) {
  const std::string path = GetFullUserImagePath(stickerId, stickerImageType);
  try {
    // The file comes before the flag: a failed write throws here, and no sticker is announced that
    // has no picture.
    Files::Write(path, picture.EncodeJpeg(kJpegQuality)).ThrowIfFailed();
    Preferences::SetInt(PlayerPrefKeys::NewStickerUnlocked, 1);
    if (!Preferences::Save()) throw std::runtime_error("The new sticker could not be noted in the preferences.");
    return true;
  } catch (const std::exception& error) {
    Log::Error(
        "PaintingStateManager::TrySaveUserImage - An exception of type '{}' occured trying to save image '{}' to disk.",
        ShortTypeName(typeid(error)), path);
    Log::Error("{}", error.what());
    return false;
  }
}

bool TrySaveUserImages(std::string_view stickerId, const std::vector<std::pair<StickerImageType, Picture>>& pictures,
                       const std::function<void()>& alongside) {
  // The kind affects only the file's name, so the folder is the same for each kind in `pictures`.
  const FilePath folder = FilePath(GetFullUserImagePath(stickerId, StickerImageType::UserColor)).parent_path();
  // Kept so that a failure can restore the flag instead of clearing it: an earlier sticker may
  // still be waiting to be announced.
  const int wasNew = Preferences::GetInt(PlayerPrefKeys::NewStickerUnlocked);
  try {
    FileGroup painting(folder, std::string(stickerId));
    for (const auto& [kind, picture] : pictures) {
      painting.Add(FilePath(GetRelativeUserImagePath(stickerId, kind)).filename(), picture.EncodeJpeg(kJpegQuality));
    }
    painting.Write().ThrowIfFailed();
    Preferences::SetInt(PlayerPrefKeys::NewStickerUnlocked, 1);
    if (!Preferences::Save()) throw std::runtime_error("The new sticker could not be noted in the preferences.");
    // This must run between `Write` and `Keep`. If it throws, `Keep` is never reached, and
    // `painting` is destroyed before the handler below starts.
    if (alongside) alongside();
    painting.Keep().ThrowIfFailed();
    return true;
  } catch (const std::exception& error) {
    Log::Error(
        "PaintingStateManager::TrySaveUserImages - An exception of type '{}' occured trying to save the painting '{}' "
        "to disk.",
        ShortTypeName(typeid(error)), stickerId);
    Log::Error("{}", error.what());
    // A painting that was not kept brings no new sticker to announce.
    if (Preferences::GetInt(PlayerPrefKeys::NewStickerUnlocked) != wasNew) {
      Preferences::SetInt(PlayerPrefKeys::NewStickerUnlocked, wasNew);
      Preferences::Save();
    }
    return false;
  }
}

Result<Picture> DecodeUserImage(const FilePath& path, ByteView bytes) {
  Result<Picture> picture = Picture::Decode(bytes);
  // Only bytes that fail to decode go on to be set aside. A file that could not be read at all
  // never gets here from `ReadUserImage`, and stays where it is.
  if (picture) return picture;
  Log::Warning("{} is damaged, and is set aside: {}", path.string(), picture.Error());
  if (const Status moved = Files::SetAside(path); !moved) Log::Error("{}", moved.Error());
  // Still carries the decoding error, even when setting the file aside failed as well.
  return picture;
}

Result<Picture> ReadUserImage(const FilePath& path) {
  const Result<Bytes> bytes = Files::Read(path);
  if (!bytes) return Failure{bytes.Error()};
  return DecodeUserImage(path, *bytes);
}

Shared<Texture> TryLoadUserTexture(std::string_view stickerID, StickerImageType imageType) {
  Result<Picture> picture = ReadUserImage(GetFullUserImagePath(stickerID, imageType));
  return picture ? Texture::Create(std::move(*picture)) : nullptr;
}

Picture ScaleTexture(const Picture& source, int targetWidth, int targetHeight) {
  const Vec2 target(targetWidth, targetHeight);
  if (Vec2(source.Size()) == target) return source;
  // Half a source pixel, which moves each sample from a pixel's edge to its centre. Scaling a
  // width of 4 to 2 samples at 0 + 0.125 and 0.5 + 0.125, the centres of source pixels 0 and 2.
  const Vec2 firstPixel = 0.5f / Vec2(source.Size());
  Picture scaled(targetWidth, targetHeight);
  for (int y = 0; y < targetHeight; ++y) {
    for (int x = 0; x < targetWidth; ++x)
      scaled.At(x, y) = Pixel::From(source.Sample(Vec2(x, y) / target + firstPixel));
  }
  return scaled;
}

Picture FlipTexture(const Picture& source, int width, int height) {
  // The crop must come before the flip. Flipping first would take the part from the opposite edge
  // whenever `height` is less than the source's.
  return source.Cropped({}, {width, height}).FlippedVertically();
}

}  // namespace DataServiceExtensions

namespace UserStickerQualitySettings {

Quality CalculateQualitySetting() {
  const int memory = Device::MemoryMegabytes();
  // Both limits are exclusive: 1401 MB is High, 1400 is Medium, and 900 is Low.
  return memory > highQualityCutOff ? Quality::High : memory > mediumQualityCuttOff ? Quality::Medium : Quality::Low;
}

// Width and height test different levels, so Medium is not square: 1000 MB gives 512 by 1024,
// while High gives 1024 by 1024 and Low 512 by 512.
int TextureWidth() { return CalculateQualitySetting() == Quality::High ? kFullSide : kHalfSide; }
int TextureHeight() { return CalculateQualitySetting() == Quality::Low ? kHalfSide : kFullSide; }
bool UseMipMaps() { return CalculateQualitySetting() == Quality::High; }

}  // namespace UserStickerQualitySettings
}  // namespace Vantel::Data
