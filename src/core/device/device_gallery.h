#pragma once

#include <memory>
#include <string>

#include "platform/base/bytes.h"
#include "platform/storage/files.h"

inline namespace Engine {
class Texture;
}

/// The album "Quorrin" in the user's pictures folder. Saving gives false, with a line in the log, when it fails.
///
/// `path` must not be empty and plays no other part. `filename` has no folder; a "{0}" in it becomes the lowest number
/// from 1 that no file has yet, and without one a file of that name is replaced.
namespace DeviceGallery {

inline bool IsSaveToGalleryAllowed() { return true; }

/// A JPEG when the name ends in ".jpg" or ".jpeg"; else a PNG, whose name gets ".png" if it lacks that.
bool SaveToDeviceGallery(const std::shared_ptr<Texture>& image, const std::string& path, const std::string& filename);
bool SaveToDeviceGallery(ByteView mediaBytes, const std::string& path, const std::string& filename, bool isImage);
bool SaveToDeviceGallery(const FilePath& existingMediaPath, const std::string& path, const std::string& filename,
                         bool isImage);

/// Does nothing when there is no such file.
void DeleteFromDeviceGallery(const FilePath& path, bool isImage);

}  // namespace DeviceGallery
