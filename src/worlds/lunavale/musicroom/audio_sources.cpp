/*
 * Keeps an audio source for each cell of the sheet and schedules it on the audio clock, so that
 * timing does not depend on the frame rate. Play schedules the first half of a pass and arranges
 * the later call for the second; SetClip may replace a cell's sound in between. SetClip also
 * writes the cell's ScheduledTime, so SetMeasureLength has to come before it, and both before
 * Play.
 */
#include "worlds/lunavale/musicroom/audio_sources.h"

#include "platform/audio/audio.h"
#include "platform/scene/schema.h"

namespace Vantel::Playset::Lunavale::MusicRoom {

void MusicRoomAudioSource::SetClip(const Shared<AudioClip>& clip, const AudioMixerGroup& group) {
  if (!source) return;
  source->SetClip(clip);
  source->output = group;
}

void MusicRoomAudioSource::Stop() {
  if (source) source->Stop();
}

void MusicRoomAudioSource::PlayImmediately() {
  if (source && source->Clip()) source->Play();
}

void MusicRoomAudioSource::PlayDelayed(double delay) {
  if (source && source->Clip()) source->PlayScheduled(Engine::Audio::Clock() + delay + bufferTime);
}

void AudioSourceManager::Describe(Schema<AudioSourceManager>& schema) {
  schema.Method("ScheduleSecondHalf", &AudioSourceManager::ScheduleSecondHalf);
}

void AudioSourceManager::OnCreated() {
  for (auto& row : sources)
    for (MusicRoomAudioSource& cell : row) cell.source = Owner().AddComponent<AudioSource>();
  tapSource.source = Owner().AddComponent<AudioSource>();
  tapSource.source->volume = 0.7f;
}

void AudioSourceManager::Play() {
  isPlaying = true;
  playStartTime = Engine::Audio::Clock();
  ScheduleFirstHalf();
  // measureLength is the length of one step. With 16 steps the second half begins 8 steps in, so
  // this call comes one step early.
  Invoke("ScheduleSecondHalf", 7 * measureLength);
}

void AudioSourceManager::Stop() {
  isPlaying = false;
  // Otherwise the pending call would schedule the second half after the stop.
  CancelInvoke("ScheduleSecondHalf");
  for (auto& row : sources)
    for (MusicRoomAudioSource& cell : row) cell.Stop();
}

void AudioSourceManager::ScheduleFirstHalf() {
  for (int step = 0; step < kSteps / 2; ++step)
    for (MusicRoomAudioSource& cell : sources[step]) cell.PlayDelayed();
}

// Subtracting the time already gone keeps the cells on the timeline of the pass: one due at 2.0 s,
// handled 1.75 s in, gets a delay of 0.25 s, to which bufferTime is added.
void AudioSourceManager::ScheduleSecondHalf() {
  const double elapsed = Engine::Audio::Clock() - playStartTime;
  for (int step = kSteps / 2; step < kSteps; ++step)
    for (MusicRoomAudioSource& cell : sources[step]) cell.PlayDelayed(cell.ScheduledTime - elapsed);
}

void AudioSourceManager::SetClip(int step, int /*row*/, const Shared<AudioClip>& clip, int slot,
                                 const AudioMixerGroup& group, bool playImmediate) {
  if (step < 0 || step >= kSteps || slot < 0 || slot >= kSlots) return;
  MusicRoomAudioSource& cell = sources[step][slot];
  cell.SetClip(clip, group);
  cell.ScheduledTime = measureLength * step;
  if (playImmediate) {
    // The preview has a source of its own, so it leaves the cell's schedule alone.
    tapSource.SetClip(clip, group);
    tapSource.PlayImmediately();
  }
  cell.Stop();
  // Scheduling a source again replaces its earlier time, so a cell of the half still to come may be set now too.
  const double elapsed = Engine::Audio::Clock() - playStartTime;
  if (isPlaying && cell.ScheduledTime > elapsed) cell.PlayDelayed(cell.ScheduledTime - elapsed);
}

void AudioSourceManager::PlayScheduled(MusicRoomAudioSource& cell, double delay) {
  cell.ScheduledTime = delay;
  cell.PlayDelayed();
}

}  // namespace Vantel::Playset::Lunavale::MusicRoom
