/*
 * Turns slider positions into decibels for an audio mixer and back. On creation each slider takes
 * the mixer's present level and then gets a handler, which sends later moves through SetVolume to
 * the mixer and the preferences.
 */
#include "ui/widgets/audio_mixer_controller.h"

#include "platform/audio/audio_mixer.h"
#include "platform/canvas/slider.h"
#include "platform/scene/schema.h"
#include "platform/storage/preferences.h"

namespace Vantel::UI {
namespace {

constexpr float kDecibelsPerDoubling = 6.02f;
// Used for a volume of 0, whose logarithm is minus infinity. DbToVolume turns it into about
// 0.0001, not exactly 0.
constexpr float kSilence = -80;

std::string ParameterOf(AudioMixerController::MixerProperty property) { return EnumName(property) + "Volume"; }

}  // namespace

void AudioMixerController::Describe(Schema<AudioMixerController>& schema) {
  schema.Field("audioMixer", &AudioMixerController::audioMixer);
  schema.Field("masterSlider", &AudioMixerController::masterSlider);
  schema.Field("musicSlider", &AudioMixerController::musicSlider);
  schema.Field("sfxSlider", &AudioMixerController::sfxSlider);
}

float AudioMixerController::VolumeToDb(float volume) {
  // 1 gives 0 dB, 0.5 gives -6.02 dB and 0.25 gives -12.04 dB.
  return volume > 0 ? std::log2(volume) * kDecibelsPerDoubling : kSilence;
}

float AudioMixerController::DbToVolume(float db) { return std::exp2(db / kDecibelsPerDoubling); }

void AudioMixerController::SetVolume(MixerProperty property, float volume) {
  const float db = VolumeToDb(volume);
  if (audioMixer->SetFloat(ParameterOf(property), db)) {
    Preferences::SetFloat("Vantel.Settings.Audio" + ParameterOf(property), db);
  }
}

void AudioMixerController::OnCreated() {
  Bind(*masterSlider, MixerProperty::Master);
  Bind(*musicSlider, MixerProperty::Music);
  Bind(*sfxSlider, MixerProperty::SFX);
}

void AudioMixerController::Bind(Slider& slider, MixerProperty property) {
  // Set before the handler is added, so this first value does not reach SetVolume. A level the
  // mixer cannot give counts as 0 dB, a volume of 1.
  slider.SetValue(DbToVolume(audioMixer->GetFloat(ParameterOf(property)).value_or(0)));
  slider.onValueChanged.Add({this, [this, property](float volume) { SetVolume(property, volume); }});
}

}  // namespace Vantel::UI
