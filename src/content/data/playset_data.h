#pragma once

#include <string>

inline namespace Engine {
struct XmlElement;
}

namespace Vantel::Data {

/// One playset.
struct PlaysetData {
  /// Throws for a value that does not fit its field.
  static PlaysetData FromXml(const XmlElement& element);
  void WriteXml(XmlElement& element) const;
  /// A playset that the child has unlocked stays so. Nothing else is taken.
  void UpdateWithUserData(const PlaysetData& user) { isLocked &= user.isLocked; }

  bool IsAssetBundle() const;
  /// Empty, with a logged warning, without an id.
  std::string AssetBundleName() const;
  std::string GetMusicFilePath() const { return "Audio/Music/mus_" + musicChannel + ".ogg"; }
  std::string GetMusicAssetPath() const { return "Audio/Persistent/" + musicChannel + ".asset"; }

  std::string playsetID;  // world.pack.Playsets.name
  std::string playsetTemplate;
  std::string baseTemplate;
  std::string interactableTemplates;
  std::string playsetUIImage;
  std::string musicChannel;  // Without one the music stops.
  bool isFree = false;
  bool isLocked = false;
  int coloringPagesForUnlock = -1;  // Below zero it never unlocks by count.
  bool isNew = false;
  bool HasAddonScene = false;  // It has a second package, whose name ends in "_scene".
  float StickerScale = 1;
  std::string EmbeddedPath = "Embedded/";  // in front of the templates' paths
};

}  // namespace Vantel::Data
