#pragma once

#include <string>
#include <vector>

#include "platform/storage/files.h"

namespace AssetBundles {

struct VideoManifestEntry {
  bool IsEmbedded() const { return Type == "embedded"; }
  /// The file in the current language, below any folder of videos.
  std::string RelativePath() const;
  /// The file in the current language, in the profile.
  FilePath GetPath() const;
  /// The files of all languages, in the profile.
  std::vector<FilePath> GetAllLanguagePath() const;
  std::string ServerAddress() const;
  std::string ToString() const;

  std::string Key;  // the title, and the file's name
  std::string Type;
  std::string Extension;     // without the dot
  std::string MutiLanguage;  // "true" when each language has a file of its own
  int Version = 0;
};

/// The list of videos and their subtitles, "VideoManifest.xml".
struct VideoManifest {
  /// Fails for what is not a manifest. An entry whose file name could lead out of its folder is logged and left out.
  static Result<VideoManifest> Parse(std::string_view document);
  std::string ToDocument() const;
  /// Makes the profile's folder of videos, with those of the languages inside it.
  static Status CreateFolders();

  // By key in any letter case; null when there is none.
  const VideoManifestEntry* FindVideo(std::string_view key) const;
  const VideoManifestEntry* FindSubtitles(std::string_view key) const;

  std::vector<VideoManifestEntry> entries;
  std::vector<VideoManifestEntry> srtEntries;
};

}  // namespace AssetBundles
