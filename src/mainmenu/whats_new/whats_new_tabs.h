#pragma once

#include "mainmenu/whats_new/whats_new_content.h"

inline namespace Engine {
class Text;
}

/// The partner's announcement. The first one that is read holds for the rest of the run.
class WhatsNewAnnouncement final : public WhatsNewContent {
 public:
  static void Describe(Schema<WhatsNewAnnouncement>& schema);
  bool CheckContentExist() override;

 private:
  void OnEnabled() override;

  Ref<Text> AnnouncementText;
};

/// The playsets that the embedded manifest marks as new.
class WhatsNewPlaySet final : public WhatsNewTiles {
 public:
  static void Describe(Schema<WhatsNewPlaySet>& schema);
  WhatsNewPlaySet();

 private:
  size_t TileCount() const override;
  void Start() override;

  Ref<SceneObject> PlaySetSpawnPos;
};

/// The colouring pages that the embedded manifest marks as new.
class WhatsNewSticker final : public WhatsNewTiles {
 public:
  static void Describe(Schema<WhatsNewSticker>& schema);
  WhatsNewSticker();

 private:
  size_t TileCount() const override;
  /// Makes one tile a frame, so a tab that was left early goes on where it stopped.
  void Update() override;

  Ref<SceneObject> StickerSpawnPos;
};

/// Says hello each time it is enabled.
class WelcomeInner final : public Component {
 private:
  void OnEnabled() override;
};
