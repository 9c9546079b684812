/*
 * Picks a song by the size of landmarks on the screen, and crosses from song to song with two
 * audio sources. Visibility events keep a list of candidate regions, Update measures only those,
 * and EnterRegion acts only when the choice changes. Every change of song ends in PlaySong, which
 * swaps the two sources so that `activeAudioSource` holds the newest song. OnCreated makes the
 * sources, so it must run before anything is played or muted.
 */
#include "playset/music/music_per_region.h"

#include "core/audio/audio_service_interface.h"
#include "core/utils/utils.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/screen.h"
#include "platform/physics/physics.h"
#include "platform/scene/schema.h"

namespace Vantel::Playset::Music {
namespace {

constexpr float kCrossFadeSeconds = 1;

/// The longer side, in pixels, of as much of it as is on the screen.
float SizeOnScreen(const Ref<ObservableRenderer>& landmark) {
  const Ref<Camera> camera = Camera::Main();
  const Ref<Collider> collider = landmark ? landmark->GetComponent<BoxCollider>() : nullptr;
  if (!camera || !collider) return 0;
  const Bounds box = collider->WorldBounds();
  // Two opposite corners, both at the depth of the box's centre, stand for the whole box. On a
  // screen 1000 wide, a box from x -200 to 600 and y 100 to 500 counts as 600 by 400, and gives
  // 600.
  const Rect seen = Rect::Between(camera->WorldToScreen({Vec2(box.min), box.Center().z}),
                                  camera->WorldToScreen({Vec2(box.max), box.Center().z}))
                        .Intersection(Screen::Area());
  return seen.IsEmpty() ? 0 : std::max(seen.width, seen.height);
}

}  // namespace

Ref<Renderer> ObservableRenderer::TargetRenderer() const { return GetComponent<Renderer>(); }

void ObservableRenderer::OnCreated() {
  TargetRenderer()->becameVisible.Add({this, [this] { becameVisible.Trigger(TargetRenderer()); }});
  TargetRenderer()->becameInvisible.Add({this, [this] { becameInvisible.Trigger(TargetRenderer()); }});
}

void RegionSong::Describe(Schema<RegionSong>& schema) {
  schema.Field("song", &RegionSong::song);
  schema.Field("landmark", &RegionSong::landmark);
}

void MusicPerRegion::Describe(Schema<MusicPerRegion>& schema) {
  schema.Field("introSong", &MusicPerRegion::introSong);
  schema.Field("baseLoop", &MusicPerRegion::baseLoop);
  schema.Field("regions", &MusicPerRegion::regions);
  schema.Field("minRegionSizeOnScreen", &MusicPerRegion::minRegionSizeOnScreen);
  // StartBaseLoop is registered because Start invokes it by this name.
  schema.Method("StartBaseLoop", &MusicPerRegion::StartBaseLoop);
}

// Regions are only ever added at the end, so an index stays good in `visibleLandmarks` and
// `activeRegion`.
int MusicPerRegion::AddRegion(Shared<AudioClip> clip, Ref<ObservableRenderer> renderer) {
  regions.push_back({std::move(clip), std::move(renderer)});
  const int index = static_cast<int>(regions.size()) - 1;
  Watch(index);
  return index;
}

// Changes the first region with that landmark. If its song is playing, it plays on, and the new
// one is heard when the region is next entered.
bool MusicPerRegion::SetMusicOfRegion(const Ref<ObservableRenderer>& key, Shared<AudioClip> music) {
  const auto region = std::ranges::find_if(regions, [&](const RegionSong& entry) { return entry.landmark == key; });
  if (region != regions.end()) region->song = std::move(music);
  return region != regions.end();
}

void MusicPerRegion::OverridePlayRegionSong(int index) {
  overrideEnabled = true;
  EnterRegion(index);
}

// Both sources are muted, so that a cross fade is silent too and a later swap does not bring the
// sound back.
void MusicPerRegion::MuteSong(bool val) { activeAudioSource->mute = crossFadeAudioSource->mute = val; }

void MusicPerRegion::SetBaseLoop(Shared<AudioClip> clip) {
  // This is asked before `baseLoop` is replaced, as it compares with the old clip. During the
  // intro it is false, so the intro plays on and StartBaseLoop takes the new loop afterwards.
  const bool playsBaseLoop = activeRegion == kNoRegion && activeAudioSource && activeAudioSource->IsPlaying() &&
                             activeAudioSource->Clip() == baseLoop;
  baseLoop = std::move(clip);
  if (playsBaseLoop) PlaySong(baseLoop, /*loop=*/true);
}

void MusicPerRegion::OnCreated() {
  const AudioMixerGroup music =
      Resources().Require<AudioMixer>(Audio::kMainMixerPath)->FindMatchingGroups("BackgroundMusic").at(0);
  activeAudioSource = Object()->AddComponent<AudioSource>();
  crossFadeAudioSource = Object()->AddComponent<AudioSource>();
  activeAudioSource->output = crossFadeAudioSource->output = music;
  for (int index = 0; index < std::ssize(regions); ++index) Watch(index);
}

void MusicPerRegion::Start() {
  if (!introSong) return StartBaseLoop();
  PlaySong(introSong, /*loop=*/false);
  Invoke("StartBaseLoop", introSong->Length());
}

void MusicPerRegion::Update() {
  if (overrideEnabled) return;
  int best = kNoRegion;
  // The bar is in pixels and rises with each find. At 0.8 and a height of 1000, a landmark of 800
  // is not enough; one of 900 is chosen, and the next must exceed 900. On a tie the one that
  // appeared first wins.
  float bestSize = minRegionSizeOnScreen * Screen::Height();
  for (const int index : visibleLandmarks) {
    const float size = SizeOnScreen(regions[index].landmark);
    if (size <= bestSize) continue;
    best = index;
    bestSize = size;
  }
  EnterRegion(best);
}

void MusicPerRegion::Watch(int index) {
  const Ref<ObservableRenderer> landmark = regions[index].landmark;
  if (!landmark) return;
  // A landmark already in view is listed at once, without waiting for an event.
  if (landmark->TargetRenderer()->IsVisible()) visibleLandmarks.push_back(index);
  landmark->BecameVisible().AddListener({this, [this, index] { visibleLandmarks.push_back(index); }});
  landmark->BecameInvisible().AddListener({this, [this, index] { std::erase(visibleLandmarks, index); }});
}

void MusicPerRegion::StartBaseLoop() {
  // The intro's timer may end after a region was chosen, or after the base loop has already come
  // back. Neither song is to be cut off or started again.
  if (activeRegion == kNoRegion && activeAudioSource->Clip() != baseLoop) PlaySong(baseLoop, /*loop=*/true);
}

void MusicPerRegion::EnterRegion(int index) {
  // Update calls this in every frame, so without the early return the song would start over each
  // time.
  if (std::exchange(activeRegion, index) == index) return;
  PlaySong(index == kNoRegion ? baseLoop : regions.at(index).song, /*loop=*/true);
}

void MusicPerRegion::PlaySong(Shared<AudioClip> clip, bool loop) {
  // A running fade is finished first, which frees the second source. If C comes while A fades into
  // B, A stops, B jumps to full volume, and then B fades out under C. When nothing is playing, the
  // clip starts at full volume without a fade.
  CompleteCrossFade();
  const bool fades = activeAudioSource->IsPlaying();
  if (fades) std::swap(activeAudioSource, crossFadeAudioSource);
  activeAudioSource->SetClip(std::move(clip));
  activeAudioSource->loop = loop;
  activeAudioSource->Play();
  if (!fades) return;

  const auto blend = [this](float progress) {
    activeAudioSource->volume = progress;
    crossFadeAudioSource->volume = 1 - progress;
  };
  crossFade = StartTask(Utils::DoActionForDuration(kCrossFadeSeconds, blend, [this] { CompleteCrossFade(); }));
}

void MusicPerRegion::CompleteCrossFade() {
  crossFade.Stop();
  crossFadeAudioSource->Stop();
  activeAudioSource->volume = 1;
}

}  // namespace Vantel::Playset::Music
