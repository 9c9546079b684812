#pragma once

#include <memory>

#include "content/data/playset_data.h"
#include "content/data/playset_save.h"
#include "platform/canvas/pointer_event.h"
#include "platform/scene/component.h"

namespace Vantel::UI::Playset {
class PlaysetCanvasController;
class StickerSelectMenuController;
}  // namespace Vantel::UI::Playset

namespace Vantel::Playset {

class IInteractable;
class ISlotInteractable;
class PlaysetService;
class StickerController;

/// What both kinds of scene controller do: keep the playset saved, take stickers in from the book, and throw them away.
class PlaysetControllerBase : public Component {
 public:
  /// A sticker needs one of the child's pictures, and two when it has a mirror mask.
  static constexpr int MaxStickerTexturesAllowedInPlayset = 30;
  static constexpr char StickerRemoveParticles[] = "Prefabs/Sticker_Remove_Particles";

  static void Describe(Schema<PlaysetControllerBase>& schema);
  ~PlaysetControllerBase() override;

  /// For a room built after the save was restored: seats in its slots the stickers saved there.
  void PutBackSeatedStickers(const std::vector<Ref<ISlotInteractable>>& slots);

 protected:
  using Stickers = std::vector<Ref<StickerController>>;

  PlaysetControllerBase();

  /// Forgets the last playset's save, gesture and held objects.
  void OnCreated() override;
  void OnEnabled() override;

  // The steps of a start.
  /// None, with a logged error, when there is no such playset.
  static std::shared_ptr<Data::PlaysetData> FindPlayset(const std::string& playsetID);
  static void StartAudio(const Data::PlaysetData& playset);
  /// The active ones of all loaded scenes.
  static std::vector<Ref<IInteractable>> CollectInteractables();
  void RegisterService(const std::string& playsetID);
  /// Opens the playset's save, builds its stickers, and from then on takes new ones from the book. Stickers set aside
  /// get no figures, and wait in the save for its next opening.
  Stickers RestoreStickers(const std::string& playsetID, const std::vector<Ref<ISlotInteractable>>& slots,
                           bool setAside = false);
  /// The same for a save that is already open, whose units were these when it opened.
  Stickers RestoreStickers(const Data::SaveUnits& units, const std::vector<Ref<ISlotInteractable>>& slots);
  void GiveBookToCamera() const;
  /// True when the child comes back from colouring.
  static bool RestoreCameraPosition();
  /// After a failed start, so that there is a way out.
  void ShowButtonsOnly() const;

  /// For a sticker that has just come out of the book. It can be thrown away only after `AllowRemoval`.
  virtual void OnStickerCreated(const Ref<StickerController>& sticker) = 0;
  virtual bool ExplainsRemoval() const { return true; }
  void AllowRemoval(const Ref<StickerController>& sticker);

  Ref<UI::Playset::PlaysetCanvasController> uiCanvasController;
  Ref<UI::Playset::StickerSelectMenuController> stickerSelectMenu;

 private:
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void OnStickerAdded(const std::string& stickerId, const PointerEvent& pointer);
  void OnStickerRemoved(const std::string& stickerId, Ref<SceneObject> object);
  static void ShowRemoveEffect(const Vec3& position);

  float savePeriodSeconds = 180;
  float saveTime = 0;  // seconds since the last autosave
  std::unique_ptr<PlaysetService> service;
};

}  // namespace Vantel::Playset
