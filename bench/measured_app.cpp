/*
 * Drives the real app for the benchmarks: it plays scripted steps, runs single frames, fills
 * playsets and starts other programs. Nearly all movement between scenes goes through `Play`,
 * which throws when a step fails, so a measurement does not go on from the wrong place. Filling
 * writes saves to the profile, `KeepPlaysets` then holds their bytes in memory, and
 * `RestorePlaysets` writes them back before a world is opened again.
 */
#include "measured_app.h"

#include <GLES3/gl3.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "content/data/data_service.h"
#include "content/data/playset_save.h"
#include "content/data/user_images.h"
#include "content/packages/asset_manager_interface.h"
#include "core/services/service_container.h"
#include "platform/device/date_time.h"
#include "platform/runtime/application.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"

using namespace Vantel::Data;

// The runtime is started in stepped mode, and `Frame` moves it on by one step at a time.
MeasuredApp::MeasuredApp(const std::filesystem::path& profile)
    : runtime(*Runtime::Start({.profile = profile,
                               .dataFolders = {Application::ProgramFolder() / "data"},
                               .windowSize = {1920, 1080},
                               .stepped = true})) {
  player.emplace(*runtime, "");
  Play("include past_tutorial.steps \n start SCN_MainMenu \n wait 2");
}

void MeasuredApp::Play(std::string_view steps) {
  // Included step files are looked up beside the program, so the working directory does not
  // matter.
  player->Play(Journey::ParseScript(steps, Application::ProgramFolder() / "journeys" / "steps"));
  player->CheckErrors().ThrowIfFailed();
}

void MeasuredApp::Frame() {
  runtime->Step();
  // The wait makes a frame's time include the GPU's work and not only the issuing of commands.
  Finish();
}

void MeasuredApp::Finish() { glFinish(); }

void MeasuredApp::FillCarnival() { FillPlayset(VantelDataService::Instance()->GetAvailablePlaysets().at(0), 3); }

// Saves a playset with up to thirty free pages, each placed once and with pictures as if it had
// been coloured. `back` is the depth of the rear row and `middle` the centre of the rows.
void MeasuredApp::FillPlayset(const std::string& playsetID, float back, float middle) {
  constexpr int kStickers = 30, kInARow = 10;
  const Ref<VantelDataService> data = VantelDataService::Instance();
  PlaysetSave save{playsetID};
  for (const auto& page : data->GetOrderedStickerData(StickerDataOrder::StickerFirst)) {
    // The number of stickers so far is also the index of the next one, so pages that are skipped
    // leave no gaps in the rows.
    const int placed = static_cast<int>(save.stickers.size());
    if (!page->isFree || page->hasMirrorMask || placed == kStickers) continue;
    const Picture colours = Resources().Require<Texture>(page->EmbeddedColorPath())->Pixels();
    // The handle to the texture is gone by now and its pixels are kept in `colours`, so the
    // textures of earlier pages need not pile up.
    AssetLibrary::UnloadUnused();
    for (const auto kind : {StickerImageType::UserComposite, StickerImageType::UserUI_512}) {
      const Int2 size = kind == StickerImageType::UserUI_512 ? Int2(512) : colours.Size();
      DataServiceExtensions::TrySaveUserImage(colours.Scaled(size), page->stickerID, kind);
    }
    data->UnlockSticker(page->stickerID);
    // Steps of 0.1 towards the camera, 0, 1 or 2 of them, with the held sticker on the nearest.
    const int nearer = (placed % 3 - kHeldSticker % 3 + 5) % 3;
    // Ten in a row, 1.8 apart, reach from 8.1 left of the middle to 8.1 right of it. Sticker 13 is
    // the fourth in the second row, at `middle` - 2.7 and 1.5 in front of the rear row, before the
    // small steps.
    const Vec3 place(middle - 8.1f + 1.8f * (placed % kInARow), 0, back - 1.5f * (placed / kInARow) - 0.1f * nearer);
    save.stickers.push_back(std::make_shared<PlaysetSaveUnit>(StickerInstanceID{page->stickerID}, place));
    save.instanceDict[page->stickerID] = 1;
  }
  save.SavePlayset().ThrowIfFailed();
}

void MeasuredApp::KeepPlaysets() {
  keptSaves.clear();
  for (const auto& file : std::filesystem::directory_iterator(PlaysetSave::Folder())) {
    if (file.is_regular_file()) keptSaves[file.path()] = *Files::Read(file.path());
  }
}

// Files that were not there when the saves were kept stay as they are. The benchmarks call this
// after going home and before opening a world.
void MeasuredApp::RestorePlaysets() {
  for (const auto& [path, content] : keptSaves) Files::Write(path, content).ThrowIfFailed();
}

void MeasuredApp::OpenBrowser() { Play("include open_browser.steps"); }
void MeasuredApp::OpenPage() { Play("include open_pipkin.steps"); }
void MeasuredApp::OpenCarnival() { Play("include open_fair.steps"); }
void MeasuredApp::FillRacingPlace() {
  FillPlayset("roadly.Pack1.Playsets.grindale", 1.2f);
  FetchPackage("playset_grindale");
}

// Drags the row of portals until the wanted one can be touched, then enters it. For "grindale" and
// "SCN_Playset" it taps `playset_portal_grindale/Portal` and expects that scene.
void MeasuredApp::OpenPortal(std::string_view world, std::string_view scene) {
  Play(fmt::format(R"(tap PlaySetsButton
                      until touchable playset_portal_{0}/Portal
                        drag 1700,540 to 300,540 in 0.4 hold 0.2
                      end
                      tap playset_portal_{0}/Portal
                      expect scene {1}
                      wait 3.2)",
                   world, scene));
}

void MeasuredApp::FetchPackage(const char* package) {
  const auto assets = ServiceContainer::GetService<AssetBundles::IAssetManager>();
  assets->DownloadAssetBundleAsync(package, {}, {}, false);
  // The download is waited for by running frames, at most 600 of them. A package that is already
  // there costs none, and one that has not come by then throws.
  for (int frame = 0; frame < 600 && !assets->IsAssetBundleAvailable(package); ++frame) Frame();
  if (!assets->IsAssetBundleAvailable(package)) throw std::runtime_error(fmt::format("{} was not fetched", package));
}

void MeasuredApp::OpenSeravinsCastle() { OpenPortal("seravins_castle", "SCN_Playset"); }

void MeasuredApp::FillLorellesCastle() {
  FillPlayset("princess_lorelle.Pack1.Playsets.lorelle_castle", 1.2f);
  FetchPackage("playset_lorelle_castle");
}

void MeasuredApp::FillSavanna() {
  FillPlayset("savanna.Pack1.Playsets.sunmarrow", 2.4f, 4);
  FetchPackage("playset_sunmarrow");
  FetchPackage("playset_sunmarrow_scene");
}

void MeasuredApp::OpenSavanna() { OpenPortal("sunmarrow", "SCN_Sunmarrow"); }

void MeasuredApp::FillWrennasCastle() {
  FillPlayset("princess_wrenna.Pack1.Playsets.wrennas_castle", 1.2f);
  FetchPackage("playset_wrennas_castle");
}

void MeasuredApp::FillLunavale() {
  FillPlayset("lunavale.Pack1.Playsets.lunavale", 2);
  Preferences::SetInt("Vantel.Playset.Lunavale.LastDayPlayed", DateTime::Today().DayOfYear());
  Preferences::Save();
  FetchPackage("playset_lunavale_halloween");
  FetchPackage("playset_lunavale_winter_wonderland");
  FetchPackage("playset_lunavale_kitchen");
  FetchPackage("playset_lunavale_music_room");
}

void MeasuredApp::OpenLunavale() { Play("include open_lunavale.steps"); }

void MeasuredApp::OpenLunavaleKitchen() {
  // The seats are written into the save before the world is opened, so this has to be called while
  // the playset is closed. The change stays on disk until the saves are restored.
  PlaysetSave save = PlaysetSave::LoadPlayset("lunavale.Pack1.Playsets.lunavale");
  if (save.stickers.size() < 2) throw std::runtime_error("The theme park has too few stickers to seat two");
  save.stickers[0]->slotID = "Seat1>Table>KitchenRoom";
  save.stickers[1]->slotID = "Seat2>Table>KitchenRoom";
  save.SavePlayset().ThrowIfFailed();
  Play(R"(include open_lunavale.steps
          until touchable KitchenDoor/Door
            drag 700,540 to 1300,540 in 0.3 hold 0.2
          end
          tap KitchenDoor/Door
          expect object KitchenRoom
          wait 1.5
          tap Eggs
          wait 0.8
          tap Pot)");
}

void MeasuredApp::OpenWrennasCastle() { OpenPortal("wrennas_castle", "SCN_Playset"); }

void MeasuredApp::OpenLorellesCastle() { OpenPortal("lorelles_castle", "SCN_Playset"); }

void MeasuredApp::OpenDelphyCastle() { OpenPortal("delphy_castle", "SCN_DelphyCastle"); }

void MeasuredApp::OpenRacingPlace() { OpenPortal("grindale", "SCN_Playset"); }

void MeasuredApp::OpenIcePalace() {
  // Unlike `OpenPortal`, this does not drag first, so it counts on the portal being in reach as
  // soon as the list opens.
  Play("tap PlaySetsButton \n tap playset_portal_ice_palace/Portal \n expect scene SCN_IcePalace \n wait 3.2");
}
void MeasuredApp::OpenKairuCastle() { OpenPortal("kairu_castle", "SCN_KairuCastle"); }
void MeasuredApp::OpenVexorsLair() { Play("include open_vexors_lair.steps"); }
void MeasuredApp::OpenForest() { OpenPortal("thornwick", "SCN_Thornwick"); }
void MeasuredApp::OpenTown() { Play("tap PlaySetsButton \n include enter_cobbleton.steps"); }
void MeasuredApp::OpenBodkinTower() { Play("include open_bodkin_tower.steps"); }
void MeasuredApp::GoHome() { Play("include go_home.steps"); }

// Runs a program that lies beside this one and waits for it to end. The words and settings are
// taken by value because the spawn call wants writable text, which must stay in place until the
// call is made. `words` must not be empty.
void RunProgram(std::vector<std::string> words, std::vector<std::string> settings) {
  words[0] = Application::ProgramFolder() / words[0];
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  std::vector<char*> environment;
  // The settings go in front of the inherited environment, as a lookup usually takes the first
  // match, so they win over a variable of the same name.
  for (std::string& setting : settings) environment.push_back(setting.data());
  for (char** setting = environ; *setting; ++setting) environment.push_back(*setting);
  environment.push_back(nullptr);

  // Whatever is still buffered here is written out first, so that it does not appear after the
  // child's output.
  std::fflush(nullptr);
  pid_t child = 0;
  int status = 0;
  // The wait is reached only if the spawn worked. A status other than 0 covers both an exit code
  // and an end by a signal.
  if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environment.data()) != 0 ||
      waitpid(child, &status, 0) != child || status != 0) {
    throw std::runtime_error(words[0] + " failed");
  }
}
