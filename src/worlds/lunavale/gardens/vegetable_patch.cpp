/*
 * Plants a row of vegetables, restores them from stored text and follows each one to its end.
 * OnCreated fills the positions; water then reaches a vegetable through OnWatered, and its events
 * come back to the garden, which records the level, gives a sticker or starts the flight to the
 * cart, and replants. `planted` and `vegetableInfos` are both indexed by position and must stay
 * equally long. Seasonal gardens differ through GardenForm, and fill their template lists from a
 * pack before they run the same OnCreated.
 */
#include "worlds/lunavale/gardens/vegetable_patch.h"

#include <numbers>

#include "content/data/playset_save_manager.h"
#include "content/packages/asset_manager_interface.h"
#include "core/services/service_container.h"
#include "platform/base/json.h"
#include "platform/base/strings.h"
#include "platform/base/time.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/scene/schema.h"
#include "platform/scene/template.h"
#include "platform/scene/transform.h"
#include "platform/storage/preferences.h"
#include "playset/interactables/user_drawings.h"
#include "playset/scene/camera_bounds.h"
#include "playset/scene/camera_controller.h"
#include "playset/stickers/sticker_controller.h"
#include "playset/stickers/sticker_factory.h"
#include "worlds/lunavale/gardens/vegetable.h"
#include "worlds/lunavale/gardens/watering_can.h"

namespace Vantel::Playset::Lunavale {

namespace {

constexpr float kTiltAboutZ = 3;       // degrees either way
constexpr float kShiftAlongX = 0.2f;   // either way
constexpr float kRewardRespawn = 2;    // seconds
constexpr float kCameraMove = 1;       // seconds
constexpr float kFlightToCart = 0.7f;  // seconds
constexpr float kFlightHeight = 6;
constexpr double kHighestStoredLevel = 1000;  // far past any vegetable's last stage

}  // namespace

std::string VegetableCollection::ToJson() const {
  Json::List infos;
  for (const VegetableInfo& info : vegetableInfos) {
    infos.emplace_back(Json::Members{{"prefabPath", info.prefabPath}, {"growthLevel", info.growthLevel}});
  }
  return Json(Json::Members{{"vegetableInfos", std::move(infos)}}).Dump();
}

std::optional<VegetableCollection> VegetableCollection::FromJson(std::string_view text) {
  const Result<Json> json = Json::Parse(text);
  // An empty list passes and gives an empty collection, which OnCreated plants like a first visit.
  if (!json || !(*json)["vegetableInfos"].IsList()) return std::nullopt;
  VegetableCollection collection;
  for (const Json& entry : (*json)["vegetableInfos"].AsList()) {
    // The entry is added before its members are read, so one with a missing member still holds its
    // place and the later ones keep their positions.
    VegetableInfo& info = collection.vegetableInfos.emplace_back();
    if (entry["prefabPath"].IsText()) info.prefabPath = entry["prefabPath"].AsText();
    // Any number is taken, however large: one past the last level is grown full all the same.
    if (entry["growthLevel"].IsNumber()) {
      // The clamp must come before the cast, as converting a double outside the range of int is
      // undefined. 1e12 becomes 1000, -7 becomes -1, and 2.9 is cut to 2.
      info.growthLevel = static_cast<int>(std::clamp(entry["growthLevel"].AsDouble(), -1.0, kHighestStoredLevel));
    }
  }
  return collection;
}

void VegetablePatch::Describe(Schema<VegetablePatch>& schema) {
  schema.Field("wateringCan", &VegetablePatch::wateringCan);
  schema.Field("vegetablePositions", &VegetablePatch::vegetablePositions);
  schema.Field("vegetablePrefabs", &VegetablePatch::vegetablePrefabs);
  schema.Field("rareVegetablePrefabs", &VegetablePatch::rareVegetablePrefabs);
  schema.Field("veryRareVegetablePrefabs", &VegetablePatch::veryRareVegetablePrefabs);
  schema.Field("audioSource", &VegetablePatch::audioSource);
  schema.Field("cameraPosition", &VegetablePatch::cameraPosition);
  schema.Field("vegetableCart", &VegetablePatch::vegetableCart);
}

// The form is static, so the returned reference stays valid. Changing `key` leaves the stored
// garden behind; changing `pathPrefix` makes LoadStored turn down the entries stored under the old
// one, and their positions are planted anew.
const VegetablePatch::Form& VegetablePatch::GardenForm() const {
  static constexpr Form form{
      .key = "Vantel.Playset.Lunavale.VegPatch",
      .pathPrefix = "Embedded/IPs/lunavale/Pack1/Playsets/lunavale/Prefabs/Vegetables/",
      .package = "",
      .missingWarning = "Failed to load vegetable::",
      .turnAboutY = 90,
      .logSpawns = false,
  };
  return form;
}

void VegetablePatch::OnCreated() {
  // Set only here, so a seasonal garden that goes while still waiting for its pack does not
  // overwrite its stored vegetables with an empty list.
  hasPlanted = true;
  wateringCan->WaterHit().AddListener({this, &VegetablePatch::OnWatered});
  wateringCan->DragStarted().AddListener({this, &VegetablePatch::OnWateringCanSelected});

  const Form& form = GardenForm();
  const std::string stored = Preferences::GetString(form.key);
  if (!stored.empty()) vegetableCollection = VegetableCollection::FromJson(stored).value_or(VegetableCollection{});

  const int positions = static_cast<int>(vegetablePositions.size());
  planted.assign(positions, nullptr);
  std::vector<VegetableInfo>& infos = vegetableCollection.vegetableInfos;
  // Nothing stored and unreadable text both end here. The list is sized first, because
  // SpawnVegetable writes to its entry by index.
  if (infos.empty()) {
    infos.resize(positions);
    for (int index = 0; index < positions; ++index) SpawnVegetable(index);
    return;
  }

  // Taken before the resize, which hides how many entries were stored. With 3 entries and 5
  // positions, 0 to 2 are restored and 3 and 4 planted; with 8 entries, the last 3 are dropped.
  const int restored = std::min(positions, static_cast<int>(infos.size()));
  infos.resize(positions);
  for (int index = 0; index < positions; ++index) {
    if (index >= restored) {
      SpawnVegetable(index);
      continue;
    }
    VegetableInfo& info = infos[index];
    const Shared<Template> prefab = LoadStored(info.prefabPath);
    const Ref<Vegetable> vegetable = prefab ? PlaceVegetable(prefab, index) : nullptr;
    if (!vegetable) {
      // Logged before the replanting, which overwrites the path in `info`.
      Log::Warning("{}{}", form.missingWarning, info.prefabPath);
      SpawnVegetable(index);
      continue;
    }
    // These two listeners must be in place before the level is set: a sticker vegetable stored as
    // fully grown gives its sticker during that call. LeveledUp is joined afterwards, as the entry
    // already holds the level.
    vegetable->FullyGrown().AddListener({this, [this, index, vegetable] { OnVegetableFullyGrown(index, vegetable); }});
    vegetable->Collected().AddListener({this, [this, index, vegetable] { DropIntoCart(index, vegetable); }});
    // SetGrowthLevel announces full growth only at the exact level. A stored 1000 on a vegetable
    // with three stages becomes 3, and so is ready to be tapped.
    info.growthLevel = std::min(info.growthLevel, vegetable->FullGrowth());
    vegetable->SetGrowthLevel(info.growthLevel, false);
    vegetable->LeveledUp().AddListener({this, [this, index](int level) { UpdateVegetableLevel(index, level); }});
  }
}

void VegetablePatch::OnDestroyed() {
  if (!hasPlanted) return;
  // The can may already be gone when the scene is taken down; the vegetables are stored all the
  // same.
  if (wateringCan) {
    wateringCan->WaterHit().RemoveListener({this, &VegetablePatch::OnWatered});
    wateringCan->DragStarted().RemoveListener({this, &VegetablePatch::OnWateringCanSelected});
  }
  Store();
}

void VegetablePatch::Store() const { Preferences::SetString(GardenForm().key, vegetableCollection.ToJson()); }

// Gives null for a path outside the garden's folder, a missing asset service or a pack that does
// not load; OnCreated then plants something else. Stored paths carry no extension, so the pack
// branch appends it.
Shared<Template> VegetablePatch::LoadStored(const std::string& prefabPath) const {
  const Form& form = GardenForm();
  // Only the garden's own vegetables: the stored text is not to open anything else.
  if (!ToLower(prefabPath).starts_with(ToLower(form.pathPrefix))) return nullptr;
  if (form.package.empty()) return Resources().Load<Template>(prefabPath);

  const std::string package(form.package);
  const auto assets = ServiceContainer::GetService<AssetBundles::IAssetManager>();
  if (!assets || !assets->LoadAssetBundle(package)) return nullptr;
  return assets->GetAssetWithExtension<Template>(package, prefabPath + Template::kExtensions[0], false);
}

// The range's upper end is excluded, so a draw is 0 to 9 and exceeds 2 seven times in ten. The
// second draw happens only if the first fails: 70% common, 21% rare and 9% very rare, as long as
// no list is empty.
Shared<Template> VegetablePatch::GetVegetablePrefab() const {
  const auto& chosen = Random().Range(0, 10) > 2   ? vegetablePrefabs
                       : Random().Range(0, 10) > 2 ? rareVegetablePrefabs
                                                   : veryRareVegetablePrefabs;
  // A list left empty gives way to the others, from the commonest.
  for (const auto* list : {&chosen, &vegetablePrefabs, &rareVegetablePrefabs, &veryRareVegetablePrefabs}) {
    if (!list->empty()) return (*list)[Random().Range(0, static_cast<int>(list->size()))];
  }
  return nullptr;
}

bool VegetablePatch::RareVegetagle() { return Random().Range(0, 10) < 3; }

// Puts a copy at the position and records it in `planted`, but leaves listeners and the stored
// entry to the caller. A template without a Vegetable is removed again and gives null.
Ref<Vegetable> VegetablePatch::PlaceVegetable(const Shared<Template>& prefab, int index) {
  const Ref<SceneObject> copy = Instantiate(prefab, vegetablePositions[index]->Object());
  const Ref<Vegetable> vegetable = copy->GetComponent<Vegetable>();
  if (!vegetable) {
    Destroy(copy);
    return nullptr;
  }
  const float turn = GardenForm().turnAboutY;
  Transform& place = *copy->GetTransform();
  place.Rotate({0, Random().Range(-turn, turn), 0});
  place.Rotate({0, 0, Random().Range(-kTiltAboutZ, kTiltAboutZ)});
  // The shift follows the turns because it runs along the vegetable's own x axis: after a quarter
  // turn about y, it moves along the position's z.
  place.SetLocalPosition(place.LocalPosition() +
                         place.LocalRotation() * Vec3(Random().Range(-kShiftAlongX, kShiftAlongX), 0, 0));
  planted[index] = vegetable;
  return vegetable;
}

void VegetablePatch::SpawnVegetable(int index) {
  const Shared<Template> prefab = GetVegetablePrefab();
  const Ref<Vegetable> vegetable = prefab ? PlaceVegetable(prefab, index) : nullptr;
  // On failure the position's entry keeps its former content.
  if (!vegetable) return Log::Warning("The garden has no vegetable to plant at {}", index);
  if (GardenForm().logSpawns) {
    const Vec3 place = vegetablePositions[index]->Position();
    Log::Info("Spawning vegetable {} at ({}, {}, {}): {}", prefab->Name(), place.x, place.y, place.z,
              vegetable->Object()->Name());
  }
  Listen(index, vegetable);
  // The path is rebuilt from the template's name, so a template must be named like its file to
  // load on the next visit. The level starts at -1, a sprout.
  vegetableCollection.vegetableInfos[index] = {fmt::format("{}{}", GardenForm().pathPrefix, prefab->Name()), -1};
}

// For new vegetables, which are still sprouts, so the order of joining does not matter here as it
// does in OnCreated.
void VegetablePatch::Listen(int index, const Ref<Vegetable>& vegetable) {
  vegetable->LeveledUp().AddListener({this, [this, index](int level) { UpdateVegetableLevel(index, level); }});
  vegetable->FullyGrown().AddListener({this, [this, index, vegetable] { OnVegetableFullyGrown(index, vegetable); }});
  vegetable->Collected().AddListener({this, [this, index, vegetable] { DropIntoCart(index, vegetable); }});
}

// LeveledUp follows FullyGrown, so GiveReward has by then set the entry back to -1. Writing the
// full level over it would grant the sticker again when the garden is restored.
void VegetablePatch::UpdateVegetableLevel(int index, int level) {
  // A sticker vegetable has gone by the time its last level is told, and its place is a sprout's again.
  if (planted[index] && !planted[index]->Object()->IsBeingDestroyed()) {
    vegetableCollection.vegetableInfos[index].growthLevel = level;
  }
}

// Keeps one element for each position, so a caller can still use the index; an outgoing vegetable
// reads as null even before its object is gone.
std::vector<Ref<Vegetable>> VegetablePatch::Vegetables() const {
  std::vector<Ref<Vegetable>> alive;
  for (const Ref<Vegetable>& vegetable : planted) {
    alive.push_back(vegetable && !vegetable->Object()->IsBeingDestroyed() ? vegetable : nullptr);
  }
  return alive;
}

void VegetablePatch::OnWatered(const Ref<Collider>& collider) {
  if (!collider) return;
  // Only a collider on the vegetable's own object counts; Grow itself ignores hits during the
  // cooldown.
  if (const Ref<Vegetable> vegetable = collider->GetComponent<Vegetable>()) vegetable->Grow();
}

void VegetablePatch::OnWateringCanSelected() {
  const auto camera = ServiceContainer::GetService<CameraController>();
  if (!camera || !cameraPosition) return;
  // An earlier move must end first, or two tasks would set the camera's position in the same
  // frames.
  cameraMove.Stop();
  cameraMove = StartTask(MoveToCameraPosition(camera));
}

// On a screen too wide for the spot, the camera stops where its box lets it, so that it does not jump there once the
// child lets go.
Task VegetablePatch::MoveToCameraPosition(Ref<CameraController> camera) {
  const Vec3 from = camera->GetTransform()->Position();
  Vec3 to = cameraPosition->Position();
  if (const Ref<CameraBounds> box = camera->bounds) {
    // The target goes into the box's local space, is brought inside there and comes back to world
    // space. The fourth component of 1 makes the matrices apply their translation too.
    to = box->LocalToWorldMatrix() * Vec4(box->GetClosestInternalPosition(box->WorldToLocalMatrix() * Vec4(to, 1)), 1);
  }
  for (float elapsed = 0; elapsed < kCameraMove; elapsed += Time::Delta()) {
    camera->GetTransform()->SetPosition(Slerp(from, to, elapsed / kCameraMove));
    co_await NextFrame();
  }
  // The loop ends before its fraction reaches 1: with frames of 0.3 seconds it sets 0, 0.3, 0.6
  // and 0.9. This last step lands on the spot itself.
  camera->GetTransform()->SetPosition(to);
}

void VegetablePatch::OnVegetableFullyGrown(int index, const Ref<Vegetable>& vegetable) {
  // A plain vegetable stays where it is until it is tapped.
  if (vegetable->StickerID().empty()) return;
  GiveReward(index, vegetable);
}

// Runs inside the vegetable's SetGrowthLevel, by way of FullyGrown. Whether or not the sticker can
// be made, the vegetable goes and its position is replanted after the delay.
void VegetablePatch::GiveReward(int index, const Ref<Vegetable>& vegetable) {
  using Data::PlaysetSaveManager;
  const std::string& stickerID = vegetable->StickerID();
  const Ref<PlaysetSaveManager> saves = PlaysetSaveManager::Instance();
  const auto unit = saves->AddStickerToCurrent(stickerID, true);
  Ref<SceneObject> sticker;
  if (unit) {
    // Set before the sticker is created from the unit, so that it appears where the vegetable
    // stood.
    unit->position = vegetable->GetTransform()->Position();
    sticker = StickerFactory::CreateSticker(unit);
  }
  if (sticker) {
    CustomizablePlaysetStickerController::SetupCustomizableSticker(*sticker->GetComponent<StickerController>());
    if (audioSource) audioSource->Play("completed");
  } else {
    // Takes back the unit just added, so the save does not keep a sticker that could not be shown.
    if (unit) saves->RemoveStickerFromCurrent(unit);
    Log::Error("The garden could not grow the sticker {}", stickerID);
  }

  // SetGrowthLevel switches the taps on after this returns, so the flag is what keeps a late tap
  // from collecting the vegetable.
  vegetable->SetLeaving();
  if (const auto view = vegetable->View()) Destroy(view);
  Destroy(vegetable->Object());
  vegetableCollection.vegetableInfos[index].growthLevel = -1;
  Store();  // So that the sticker is given once, even when the garden is made again before it is written.
  StartTask(DelayedSpawnVegetable(index, kRewardRespawn));
}

// Until the delay is over, the entry names the old vegetable at level -1, so a garden stored
// meanwhile brings that one back as a sprout.
Task VegetablePatch::DelayedSpawnVegetable(int index, float delay) {
  co_await Seconds(delay);
  SpawnVegetable(index);
}

void VegetablePatch::DropIntoCart(int index, const Ref<Vegetable>& vegetable) {
  // Without this, a second tap during the flight would start a second drop and plant the position
  // twice.
  vegetable->SetLeaving();
  if (audioSource) audioSource->Play("collect");
  StartTask(DropIntoCartCoroutine(index, vegetable));
}

// Takes the reference by value, because the caller's may be gone once the task is suspended. The
// entry keeps its full level until the replanting, so a garden stored in mid-flight restores the
// vegetable ready to tap. With no view or no drop position the flight is skipped, and the rest
// still runs.
Task VegetablePatch::DropIntoCartCoroutine(int index, Ref<Vegetable> vegetable) {
  const Ref<SceneObject> view = vegetable->View();
  // The conditional makes a temporary copy of the list, and binding it to this reference keeps it
  // alive across the waits below.
  const auto& drops = vegetableCart ? vegetableCart->DropPositions() : std::vector<Ref<Transform>>{};
  if (view && !drops.empty()) {
    const Vec3 from = view->GetTransform()->Position();
    const Vec3 to = drops[Random().Range(0, static_cast<int>(drops.size()))]->Position();
    for (float elapsed = 0;;) {
      co_await NextFrame();
      // The view can disappear between frames; the flight then ends early and the position is
      // still replanted.
      if (!view) break;
      elapsed += Time::Delta();
      const float t = std::min(elapsed / kFlightToCart, 1.0f);
      // Half a sine wave is added to the straight line: nothing at either end, and the full 6
      // units at t = 0.5, which is 0.35 seconds into the flight.
      view->GetTransform()->SetPosition(Lerp(from, to, t) +
                                        kUp * (kFlightHeight * std::sin(std::numbers::pi_v<float> * t)));
      if (t >= 1) break;
    }
  }
  if (vegetableCart) vegetableCart->DroppedIntoCart();
  co_await EndOfFrame();
  if (vegetable) Destroy(vegetable->Object());
  // The old vegetable is destroyed first, and only then does a new one take over its place in
  // `planted` and its entry.
  SpawnVegetable(index);
}

void PackVegetablePatch::Describe(Schema<PackVegetablePatch>& schema) {
  schema.Field("vegetableNames", &PackVegetablePatch::vegetableNames);
  schema.Field("rareVegetableNames", &PackVegetablePatch::rareVegetableNames);
  schema.Field("veryRareVegetableNames", &PackVegetablePatch::veryRareVegetableNames);
}

// Holds back the base's OnCreated until Plant, so a waiting garden has neither vegetables nor
// listeners on the can.
void PackVegetablePatch::OnCreated() {
  if (PackIsThere()) return Plant();
  Log::Info("The garden waits for its pack {}", GardenForm().package);
  StartTask(PlantOnceThePackIsThere());
}

bool PackVegetablePatch::PackIsThere() const {
  const auto assets = ServiceContainer::GetService<AssetBundles::IAssetManager>();
  return assets && assets->IsAssetBundleAvailable(std::string(GardenForm().package));
}

Task PackVegetablePatch::PlantOnceThePackIsThere() {
  co_await Until([this] { return PackIsThere(); });
  Plant();
}

// Call it only once PackIsThere holds, as the asset service is used here without a check. If the
// pack does not load, the garden still starts, with whatever templates its lists already had.
void PackVegetablePatch::Plant() {
  const Form& form = GardenForm();
  const std::string package(form.package);
  const auto assets = ServiceContainer::GetService<AssetBundles::IAssetManager>();
  if (assets->LoadAssetBundle(package)) {
    const auto load = [&](const std::vector<std::string>& names, std::vector<Shared<Template>>& into) {
      for (const std::string& name : names) {
        const std::string path = fmt::format("{}{}{}", form.pathPrefix, name, Template::kExtensions[0]);
        // A name that does not load is left out, and the others in its list share the draw.
        if (Shared<Template> prefab = assets->GetAssetWithExtension<Template>(package, path, false)) {
          into.push_back(std::move(prefab));
        }
      }
    };
    load(vegetableNames, vegetablePrefabs);
    load(rareVegetableNames, rareVegetablePrefabs);
    load(veryRareVegetableNames, veryRareVegetablePrefabs);
  }
  // Must come last, as it draws from the lists filled above and reads stored vegetables from the
  // same pack.
  VegetablePatch::OnCreated();
}

// Has a key of its own, so its vegetables are stored apart from the other gardens'. A vegetable
// turns by up to 40 degrees either way, against 90 in the base garden.
const VegetablePatch::Form& WWVegetablePatch::GardenForm() const {
  static constexpr Form form{
      .key = "Vantel.Playset.Lunavale.VegPatch_winter_wonderland",
      .pathPrefix =
          "Assets/Vantel_Main/Resources/IPs/lunavale_winter_wonderland/Pack1/Playsets/"
          "lunavale_winter_wonderland/Prefabs/Vegetables/",
      .package = "playset_lunavale_winter_wonderland",
      .missingWarning = "Failed to load vegetable from Assets::",
      .turnAboutY = 40,
      .logSpawns = false,
  };
  return form;
}

// Turns its vegetables like the winter garden, but `logSpawns` makes SpawnVegetable log each new
// one with its place; restored ones are not logged there.
const VegetablePatch::Form& HalloweenVegetablePatch::GardenForm() const {
  static constexpr Form form{
      .key = "Vantel.Playset.Lunavale.VegPatch_Halloween",
      .pathPrefix =
          "Assets/Vantel_Main/Resources/IPs/lunavale_halloween/Pack1/Playsets/lunavale_halloween/Prefabs/"
          "Vegetables/",
      .package = "playset_lunavale_halloween",
      .missingWarning = "Failed to load vegetable from Assets::",
      .turnAboutY = 40,
      .logSpawns = true,
  };
  return form;
}

}  // namespace Vantel::Playset::Lunavale
