#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "content/data/sticker_data.h"
#include "core/services/singleton.h"
#include "platform/graphics/texture.h"
#include "platform/storage/files.h"

namespace Vantel::Data {

/// The child's pictures: one JPEG file in the profile for each sticker and kind.
namespace DataServiceExtensions {

std::string GetRelativeUserImagePath(std::string_view stickerId, StickerImageType stickerImageType);
std::string GetFullUserImagePath(std::string_view stickerId, StickerImageType stickerImageType);

/// It also notes that there is a new sticker. A failure is logged, and leaves the old or the new file whole.
bool TrySaveUserImage(const Picture& picture, std::string_view stickerId, StickerImageType stickerImageType);
/// A painting's pictures, written as one: whatever fails and whenever the process stops, they are all the old ones or
/// all the new ones (`FileGroup`). `alongside` runs once the new ones are in place, and may throw; after that, as after
/// any failure, which is logged, the old ones are back. It also notes that there is a new sticker.
bool TrySaveUserImages(std::string_view stickerId, const std::vector<std::pair<StickerImageType, Picture>>& pictures,
                       const std::function<void()>& alongside = {});
/// The picture in one of the child's files, or why there is none. A file that is there but is no picture is damaged: it
/// is logged and set aside, so that no save overwrites it. Any thread may call these.
Result<Picture> DecodeUserImage(const FilePath& path, ByteView bytes);
Result<Picture> ReadUserImage(const FilePath& path);
/// None when the file is missing or is no picture (`ReadUserImage`).
Shared<Texture> TryLoadUserTexture(std::string_view stickerID, StickerImageType imageType);

/// Bilinear. The last sample lies one target pixel short of the far edge.
Picture ScaleTexture(const Picture& source, int targetWidth, int targetHeight);
/// The bottom-left part of that size, upside down.
Picture FlipTexture(const Picture& source, int width, int height);

}  // namespace DataServiceExtensions

/// How large a sticker's picture is stored, by the device's memory.
namespace UserStickerQualitySettings {

enum class Quality { Low, Medium, High };

// Megabytes.
inline constexpr int highQualityCutOff = 1400;
inline constexpr int mediumQualityCuttOff = 900;

Quality CalculateQualitySetting();
int TextureWidth();
int TextureHeight();
bool UseMipMaps();

}  // namespace UserStickerQualitySettings

/// Runs tasks for code that is no component.
class RoutineRunner final : public Quorrin::Core::Singleton<RoutineRunner> {};

}  // namespace Vantel::Data
