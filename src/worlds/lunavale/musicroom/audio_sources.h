#pragma once

#include <array>

#include "platform/audio/audio_source.h"
#include "worlds/lunavale/musicroom/music_sequencer.h"

namespace Vantel::Playset::Lunavale::MusicRoom {

/// One cell's sound, which plays once in each pass at its own time.
struct MusicRoomAudioSource {
  /// What is scheduled plays this much later, so that it is never late.
  static constexpr double bufferTime = 0.2;  // seconds

  void SetClip(const Shared<AudioClip>& clip, const AudioMixerGroup& group);
  void Stop();
  void PlayImmediately();
  /// At its time in the pass, counted from now.
  void PlayDelayed() { PlayDelayed(ScheduledTime); }
  void PlayDelayed(double delay);

  Ref<AudioSource> source;
  double ScheduledTime = 0;  // seconds from the start of a pass
};

/// A source for every cell of the sheet, each scheduled on the audio clock half a pass ahead.
class AudioSourceManager final : public Component {
 public:
  static void Describe(Schema<AudioSourceManager>& schema);

  void SetMeasureLength(double seconds) { measureLength = seconds; }
  void Play();
  void Stop();
  void ScheduleFirstHalf();
  void ScheduleSecondHalf();
  /// The cell (step, slot) takes the clip, none for silence; while playing, it sounds in this pass if its time is
  /// still ahead. With `playImmediate` it is heard at once as well.
  void SetClip(int step, int row, const Shared<AudioClip>& clip, int slot, const AudioMixerGroup& group,
               bool playImmediate);
  void PlayScheduled(MusicRoomAudioSource& cell, double delay);

  bool IsPlaying() const { return isPlaying; }
  const MusicRoomAudioSource& Cell(int step, int slot) const { return sources[step][slot]; }
  const Ref<AudioSource>& TapSource() const { return tapSource.source; }

 private:
  void OnCreated() override;

  std::array<std::array<MusicRoomAudioSource, kSlots>, kSteps> sources;
  MusicRoomAudioSource tapSource;
  bool isPlaying = false;
  double measureLength = 1;  // seconds a step
  double playStartTime = 0;  // on the audio clock
};

}  // namespace Vantel::Playset::Lunavale::MusicRoom
