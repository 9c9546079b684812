#include "mainmenu/whats_new/whats_new_tabs.h"

#include "content/data/manifests.h"
#include "core/audio/audio_service_interface.h"
#include "core/audio/audio_vo.h"
#include "core/services/player_pref_keys.h"
#include "partner/core/read_record.h"
#include "partner/net/ozzet_server.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/graphics/sprite.h"
#include "platform/graphics/texture.h"
#include "platform/scene/schema.h"
#include "platform/scene/template.h"
#include "platform/storage/localisation.h"

namespace {

using namespace Vantel::Data;

constexpr char kPlaysetTilePath[] = "Prefabs/WhatsNewPlaysetButton";
constexpr char kPageTilePath[] = "Prefabs/WhatsNewPageImage";
constexpr char kPlaysetIconFolder[] = "IAP/Store-Icons/";
constexpr char kNoBreakSpace[] = "\u00a0";

std::optional<Ozzet::OzzetAnnInfo> announcementInfo;

/// The last word of each one's id.
const std::vector<std::string>& NewPlaysets() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> found;
    for (const auto& playset : PlaysetManifest::LoadEmbedded().playsets) {
      if (playset->isNew) found.push_back(playset->playsetID.substr(playset->playsetID.rfind('.') + 1));
    }
    return found;
  }();
  return names;
}

const StickerList& NewStickers() {
  static const StickerList pages = [] {
    StickerList found = StickerManifest::LoadEmbedded().stickers;
    std::erase_if(found, [](const auto& page) { return !page->isColoringPageNewlyUnlocked; });
    return found;
  }();
  return pages;
}

/// Gives the image that is to show the tile's picture.
Ref<Image> AddTile(const char* path, const Ref<SceneObject>& parent, const std::string& name, Delegate<> onClick) {
  const Ref<SceneObject> tile = Instantiate(Resources().Require<Template>(path), parent);
  tile->SetName(name);
  tile->GetComponent<Button>()->onClick.Add(std::move(onClick));
  return tile->FindChild("Picture")->GetComponent<Image>();
}

}  // namespace

void WhatsNewAnnouncement::Describe(Schema<WhatsNewAnnouncement>& schema) {
  schema.Field("AnnouncementText", &WhatsNewAnnouncement::AnnouncementText);
}

bool WhatsNewAnnouncement::CheckContentExist() {
  if (announcementInfo) return true;
  const std::string content = Ozzet::OzzetServer::Get()->GetAnnouncementContent();
  if (!content.empty()) announcementInfo = Ozzet::ReadRecord<Ozzet::OzzetAnnInfo>(content, "The announcement");
  return announcementInfo.has_value();
}

void WhatsNewAnnouncement::OnEnabled() {
  if (!announcementInfo) return;
  const std::string code = Localisation::CurrentCode();
  const auto& text = code == "zh-TW"   ? announcementInfo->zh_tw
                     : code == "zh-CN" ? announcementInfo->zh_cn
                                       : announcementInfo->en;
  AnnouncementText->SetText(ReplaceAll(text.value_or(""), " ", kNoBreakSpace));
}

void WhatsNewPlaySet::Describe(Schema<WhatsNewPlaySet>& schema) {
  schema.Field("PlaySetSpawnPos", &WhatsNewPlaySet::PlaySetSpawnPos);
}

WhatsNewPlaySet::WhatsNewPlaySet()
    : WhatsNewTiles(PlayerPrefKeys::OzzetWhatsNewPlayset, PlayerPrefKeys::OzzetWhatsNewPlaysetClick) {}

size_t WhatsNewPlaySet::TileCount() const { return NewPlaysets().size(); }

void WhatsNewPlaySet::Start() {
  for (const std::string& name : NewPlaysets()) {
    const auto open = [this, name] { iWhatsNew->LoadNewPlaySet(name); };
    const Ref<Image> picture = AddTile(kPlaysetTilePath, PlaySetSpawnPos, name, {this, open});
    picture->sprite = Resources().Load<Sprite>(kPlaysetIconFolder + name);
    // Without its icon the tile would stand blank.
    if (!picture->sprite) Log::Error("The new playset {} has no icon in {}", name, kPlaysetIconFolder);
  }
}

void WhatsNewSticker::Describe(Schema<WhatsNewSticker>& schema) {
  schema.Field("StickerSpawnPos", &WhatsNewSticker::StickerSpawnPos);
}

WhatsNewSticker::WhatsNewSticker()
    : WhatsNewTiles(PlayerPrefKeys::OzzetWhatsNewSticker, PlayerPrefKeys::OzzetWhatsNewStickerClick) {}

size_t WhatsNewSticker::TileCount() const { return NewStickers().size(); }

void WhatsNewSticker::Update() {
  const int made = StickerSpawnPos->ChildCount();
  if (made >= std::ssize(NewStickers())) return;
  const StickerData& page = *NewStickers()[made];
  const auto open = [this, id = page.stickerID] { iWhatsNew->LoadNewSticker(id); };
  const Ref<Image> picture = AddTile(kPageTilePath, StickerSpawnPos, page.stickerID, {this, open});
  picture->SetTexture(Resources().Load<Texture>(page.EmbeddedUIPath()));
}

void WelcomeInner::OnEnabled() { PlaySystemVO(SystemVo::AudioVO::intro_welcome()); }
