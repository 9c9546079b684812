/*
 * Adds five audio component types to the list the caller passes in, which is the only thing it
 * changes.
 */
#include "core/audio/audio_types.h"

#include "core/audio/audio_id_enum_generator.h"
#include "core/audio/audio_list.h"
#include "core/audio/audio_source_asset.h"
#include "core/audio/music_controller.h"
#include "core/audio/ps_one_shot.h"
#include "platform/scene/schema.h"

void AddAudioTypes(TypeList& types) {
  using namespace Vantel::Audio;
  // `MusicController` and `PSOneShot` are global; the using directive supplies the names from
  // `Vantel::Audio`.
  types.Add<AudioIDEnumGenerator, AudioList, AudioSourceAsset, MusicController, PSOneShot>();
}
