/*
 * Puts the music room's scene types on the list it is given, in a single call.
 */
#include "worlds/lunavale/musicroom/musicroom_types.h"

#include "platform/scene/schema.h"
#include "worlds/lunavale/musicroom/audio_sources.h"
#include "worlds/lunavale/musicroom/music_controller.h"
#include "worlds/lunavale/musicroom/music_props.h"
#include "worlds/lunavale/musicroom/music_screen.h"
#include "worlds/lunavale/musicroom/music_sheet.h"

void AddMusicRoomTypes(TypeList& types) {
  using namespace Vantel::Playset::Lunavale::MusicRoom;
  // MusicMenu is a DataAsset and PageIndicator a Component, yet both go on the same list. A new
  // type of the room needs its header above and its name here.
  types.Add<MusicMenu, AudioSourceManager, MusicController, MusicUIButton, Playhead, MusicUI, PageIndicator,
            MusicRoomAddonController, TappableInstrument, TappableInstrumentController, MusicInstrumentSwapper,
            MusicianSpot, BaubleSpot>();
}
