#pragma once

#include <string>

#include "platform/scene/component.h"

inline namespace Engine {
class Animator;
class Toggle;
}  // namespace Engine

/// Takes the child to what a tile of the what's-new panel shows.
class IWhatsNew {
 public:
  virtual void LoadNewSticker(const std::string& stickerID) = 0;
  virtual void LoadNewPlaySet(const std::string& playsetID) = 0;

 protected:
  ~IWhatsNew() = default;
};

/// A tab of the what's-new panel. It sits on the tab's page, so it is enabled while the tab is the selected one.
class WhatsNewContent : public Component {
 public:
  static void Describe(Schema<WhatsNewContent>& schema);

  /// Whether the tab has anything to show. It is called while the panel is hidden too.
  virtual bool CheckContentExist() = 0;
  /// Whether its dot shows.
  virtual bool IsUnseen() const { return false; }

  /// Puts the tab into the bar only if it has anything to show, and tells whether it has.
  bool OnInit();
  /// Puts the tab into the bar, or takes it out.
  void SetActive(bool active) { Panel->SetActive(active); }
  /// Selects the tab or not.
  void SetToggleOn(bool on);
  void SetWhatsNewInterface(Ref<IWhatsNew> host) { iWhatsNew = std::move(host); }

 protected:
  Ref<IWhatsNew> iWhatsNew;

 private:
  Ref<Toggle> ButtonToggle;
  Ref<SceneObject> Panel;  // the tab's place in the bar
};

/// A tab of tiles, which wears a dot and shakes until it has been opened once.
class WhatsNewTiles : public WhatsNewContent {
 public:
  static void Describe(Schema<WhatsNewTiles>& schema);

  /// Only with tiles, and then the dot is checked too.
  bool CheckContentExist() final;
  bool IsUnseen() const override { return NewDot->IsActive(); }

 protected:
  /// The preferences that say that the dot was checked before, and that the tab was opened.
  WhatsNewTiles(const char* checkedKey, const char* clickKey) : checkedKey(checkedKey), clickKey(clickKey) {}

  void OnEnabled() override { OnButtonClick(); }

 private:
  virtual size_t TileCount() const = 0;
  void OnButtonClick();

  Ref<SceneObject> NewDot;
  Ref<Animator> ShakeAniation;

  const char* checkedKey;
  const char* clickKey;
};
