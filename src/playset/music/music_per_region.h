#pragma once

#include "core/events/event_slot.h"
#include "platform/scene/component.h"

inline namespace Engine {
class AudioClip;
class AudioSource;
class Renderer;
}  // namespace Engine

namespace Vantel::Playset::Music {

/// Passes on when the renderer of its object comes into view and leaves it.
class ObservableRenderer final : public Component {
 public:
  Ref<Renderer> TargetRenderer() const;
  IEventRegister<Ref<Renderer>>& BecameVisible() { return becameVisible; }
  IEventRegister<Ref<Renderer>>& BecameInvisible() { return becameInvisible; }

 private:
  void OnCreated() override;

  EventSlot<Ref<Renderer>> becameVisible, becameInvisible;
};

struct RegionSong {
  static void Describe(Schema<RegionSong>& schema);

  Shared<AudioClip> song;
  Ref<ObservableRenderer> landmark;  // A box collider on its object gives its size.
};

/// Music that follows the camera: the song of the landmark that is largest on the screen, if that is large enough, and
/// otherwise the base loop. Disabling it stops the choosing, not the music.
class MusicPerRegion final : public Component {
 public:
  static void Describe(Schema<MusicPerRegion>& schema);

  /// Gives the new region's index.
  int AddRegion(Shared<AudioClip> clip, Ref<ObservableRenderer> renderer);
  /// False when no region has that landmark.
  bool SetMusicOfRegion(const Ref<ObservableRenderer>& key, Shared<AudioClip> music);
  /// Plays that region's song, wherever the camera goes, until `DisableOverride`.
  void OverridePlayRegionSong(int index);
  void DisableOverride() { overrideEnabled = false; }
  void MuteSong(bool val);
  /// The loop for when no region is chosen. When the old one is what plays, the new one fades in at once.
  void SetBaseLoop(Shared<AudioClip> clip);

 private:
  static constexpr int kNoRegion = -1;

  void OnCreated() override;
  void Start() override;
  void Update() override;

  void Watch(int index);
  void StartBaseLoop();
  void EnterRegion(int index);
  void PlaySong(Shared<AudioClip> clip, bool loop);
  void CompleteCrossFade();

  Shared<AudioClip> introSong;  // optional, and played once
  Shared<AudioClip> baseLoop;
  std::vector<RegionSong> regions;
  float minRegionSizeOnScreen = 0.8f;  // of the screen's height

  Ref<AudioSource> activeAudioSource, crossFadeAudioSource;
  TaskHandle crossFade;
  int activeRegion = kNoRegion;
  std::vector<int> visibleLandmarks;  // in the order in which they appeared
  bool overrideEnabled = false;
};

}  // namespace Vantel::Playset::Music
