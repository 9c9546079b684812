#include "core/device/device_gallery.h"

#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/device/device.h"
#include "platform/graphics/texture.h"

namespace DeviceGallery {
namespace {

constexpr char kAlbum[] = "Quorrin";
constexpr char kNumberPlace[] = "{0}";
constexpr int kJpegQuality = 100;

bool Refuse(std::string_view reason) {
  Log::Info("DeviceGallery::SaveToDeviceGallery - Failed! {}", reason);
  return false;
}

FilePath GetSavedPath(const std::string& filename) {
  const FilePath album = Device::PicturesFolder() / kAlbum;
  if (filename.find(kNumberPlace) == std::string::npos) return album / filename;
  for (int number = 1;; ++number) {
    const FilePath candidate = album / ReplaceAll(filename, kNumberPlace, std::to_string(number));
    if (!Files::Exists(candidate)) return candidate;
  }
}

bool Save(ByteView content, const std::string& path, const std::string& filename) {
  if (path.empty()) return Refuse("Null or empty path!");
  if (filename.empty()) return Refuse("Null or empty file name!");
  if (!Files::IsPlainName(filename)) return Refuse("The file name leads out of the album!");

  const FilePath savedPath = GetSavedPath(filename);
  if (const Status written = Files::Write(savedPath, content); !written) return Refuse(written.Error());
  Log::Info("SaveToDeviceGallery");
  Log::Info("Saving to gallery: {}", savedPath.string());
  return true;
}

}  // namespace

bool SaveToDeviceGallery(const Shared<Texture>& image, const std::string& path, const std::string& filename) {
  if (!image) return Refuse("Image is NULL!");
  if (filename.ends_with(".jpeg") || filename.ends_with(".jpg")) {
    return Save(image->Pixels().EncodeJpeg(kJpegQuality), path, filename);
  }
  return Save(image->Pixels().EncodePng(), path, filename.ends_with(".png") ? filename : filename + ".png");
}

bool SaveToDeviceGallery(ByteView mediaBytes, const std::string& path, const std::string& filename, bool isImage) {
  return mediaBytes.empty() ? Refuse("Null or empty byte array!") : Save(mediaBytes, path, filename);
}

bool SaveToDeviceGallery(const FilePath& existingMediaPath, const std::string& path, const std::string& filename,
                         bool isImage) {
  if (!Files::Exists(existingMediaPath)) {
    Log::Info("DeviceGallery::SaveToDeviceGallery - {} doesn not exist!", existingMediaPath.string());
    return false;
  }
  const Result<Bytes> content = Files::Read(existingMediaPath);
  return content ? Save(*content, path, filename) : Refuse(content.Error());
}

void DeleteFromDeviceGallery(const FilePath& path, bool isImage) {
  if (!Files::Exists(path)) return;
  Files::Delete(path).ThrowIfFailed();
  Log::Info("Deleted from gallery: {}", path.string());
}

}  // namespace DeviceGallery
