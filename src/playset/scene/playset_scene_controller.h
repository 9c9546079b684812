#pragma once

#include "playset/scene/playset_controller_base.h"

namespace Vantel::Playset {

/// Starts a scene that belongs to one playset. Its world lies in that scene, or comes as a second one from a package.
/// Every prop is woken, then the saved stickers are put back, and then every prop is started.
class PlaysetSceneController final : public PlaysetControllerBase {
 public:
  static void Describe(Schema<PlaysetSceneController>& schema);

  const std::string& PlaysetId() const { return prefabId; }

 private:
  void OnCreated() override;
  void Start() override;

  void LoadPackage();
  void OnLoadSceneComplete(bool success, const std::string& message);
  void WakeInteractables();
  void BeginSceneLoad();
  void InitScene();

  void OnStickerCreated(const Ref<StickerController>& sticker) override;
  bool ExplainsRemoval() const override;

  std::string prefabId;  // the playset's id

  std::shared_ptr<Data::PlaysetData> playset;
  std::vector<Ref<IInteractable>> interactables;
  bool isAdditiveScene = false;
};

}  // namespace Vantel::Playset
