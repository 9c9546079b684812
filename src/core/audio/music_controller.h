#pragma once

#include "platform/scene/component.h"

/// The parents' music switch. It mutes or restores all sound, and remembers the choice between runs.
class MusicController final : public Component {
 public:
  static void Describe(Schema<MusicController>& schema);

  /// Only the mixer state `On` counts as on.
  void SwitchMusicOnOff();
  void SetMusicOn() { SetMusic(true); }
  void SetMusicOff() { SetMusic(false); }

 private:
  void Start() override;
  void SetMusic(bool on);

  // The switch's two looks.
  Ref<SceneObject> onTexMesh;
  Ref<SceneObject> offTexMesh;
};
