/*
 * Decides from the files in the profile whether a child has already used it, and if so marks a
 * tutorial with no stored progress as finished. Playset saves are looked at first, and then
 * paintings, leaving out those whose names belong to ready-made stickers.
 */
#include "content/data/first_run.h"

#include "content/data/manual_sticker_unlocker.h"
#include "content/data/playset_save.h"
#include "content/data/user_images.h"
#include "core/services/player_pref_keys.h"
#include "core/tutorial/tutorial.h"
#include "platform/base/log.h"
#include "platform/storage/preferences.h"

namespace Vantel::Data {
namespace {

/// The regular files of a folder, which may be missing.
std::vector<FilePath> FilesIn(const FilePath& folder) {
  std::vector<FilePath> files;
  std::error_code error;
  // With an error code, a folder that cannot be opened gives an end iterator, so the loop does not
  // run and the result is empty.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file(error)) files.push_back(entry.path());
  }
  return files;
}

// The underscore must follow the id at once: "cat_01" claims "cat_01_x.jpg" but not
// "cat_010_x.jpg".
bool IsReadyMade(const ManualStickerUnlocker& readyMade, std::string_view fileName) {
  return std::ranges::any_of(readyMade.textureDataList, [&](const auto& entry) {
    return fileName.starts_with(entry.stickerID) && fileName.substr(entry.stickerID.size()).starts_with("_");
  });
}

}  // namespace

bool HoldsChildWork(const ManualStickerUnlocker& readyMade) {
  for (const FilePath& save : FilesIn(PlaysetSave::Folder())) {
    if (save.extension() == ".xml") return true;
  }
  // The folder of every painting.
  const FilePath paintings =
      FilePath(DataServiceExtensions::GetFullUserImagePath("", StickerImageType::UserComposite)).parent_path();
  return std::ranges::any_of(FilesIn(paintings), [&](const FilePath& painting) {
    return painting.extension() == ".jpg" && !IsReadyMade(readyMade, painting.filename().string());
  });
}

void FinishTutorialOfUsedProfile(const ManualStickerUnlocker& readyMade) {
  // Stored progress of any value is left alone, and the folders are then not searched.
  if (Preferences::HasKey(PlayerPrefKeys::TutotialState) || !HoldsChildWork(readyMade)) return;
  Log::Warning("The tutorial's progress is lost from a profile that holds a child's work, and counts as finished");
  Preferences::SetInt(PlayerPrefKeys::TutotialState, static_cast<int>(Ozzet::Tutorial::TutorialState::Finish));
}

}  // namespace Vantel::Data
