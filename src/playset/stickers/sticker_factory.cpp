/*
 * Turns save units into figures in the scene and keeps the two in step. CreateUnhookedSticker
 * makes the object, starts loading its paintings and registers it; the public calls then add what
 * differs, which is a new unit, a parent, a slot or a finger. Restoring and removing both go
 * through StackOf, which lists a base before the props on it. A restore needs that order, since a
 * prop can only be hung on a parent that is already registered.
 */
#include "playset/stickers/sticker_factory.h"

#include <set>

#include "content/data/data_service_interface.h"
#include "content/data/sticker_face.h"
#include "content/data/user_images.h"
#include "content/packages/asset_manager_interface.h"
#include "core/audio/audio_service_interface.h"
#include "core/input/gesture_service.h"
#include "core/input/raycast_service_interface.h"
#include "core/services/service_container.h"
#include "platform/canvas/pointer_event.h"
#include "platform/graphics/material.h"
#include "platform/graphics/mesh.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/scene/template.h"
#include "platform/scene/transform.h"
#include "platform/storage/files.h"
#include "playset/interactables/interactable.h"
#include "playset/stickers/playset_interaction.h"
#include "playset/stickers/prop_controller.h"

namespace Vantel::Playset {
namespace {

using Data::PlaysetSaveManager;
using Unit = std::shared_ptr<Data::PlaysetSaveUnit>;

constexpr char unlitShaderID[] = "Unlit/Texture";

std::shared_ptr<Data::StickerData> FindRecord(const std::string& stickerID) {
  const auto record = ServiceContainer::GetService<Data::IVantelDataService>()->GetStickerData(stickerID);
  if (!record) Log::Error("Failed to get Sticker Data for: [{}]", stickerID);
  return record;
}

// Gives null when the package cannot be reached or is not on the device yet. The caller then
// builds nothing.
Shared<Mesh> LoadMesh(const Data::StickerData& record) {
  if (!record.IsAssetBundle()) {
    Log::Info("StickerFactory::CreateUnhookedSticker - Loading Sticker bundle from resources");
    return Resources().Load<Mesh>(record.meshPath());
  }
  const std::string package = record.AssetBundleName();
  const auto assets = ServiceContainer::GetService<AssetBundles::IAssetManager>();
  if (!assets) {
    Log::Error("StickerFactory::CreateUnhookedSticker - Unable to get AssetManager");
    return nullptr;
  }
  if (!assets->IsAssetBundleAvailable(package)) {
    Log::Error(
        "StickerFactory::CreateUnhookedSticker - Cannot create sticker. Sticker Asset is not downloaded from bundle {}",
        package);
    return nullptr;
  }
  Log::Info("StickerFactory::CreateUnhookedSticker - Loading Sticker bundle from bundle {}", package);
  return assets->GetResource<Mesh>(package, record.meshPath());
}

/// The silhouette of the figure keeps what the child gave the page around it off the sticker's rim.
Task LoadImageForSticker(Shared<Material> material, std::string imagePath, std::string silhouettePath) {
  // A page that a prop grows into, such as the garden's, need not have been painted yet. Its sticker keeps its face,
  // and a customisable one wears the page's preview there.
  if (!Files::Exists(imagePath)) {
    co_return Log::Info("StickerFactory::LoadImageForSticker - [{}] has not been painted yet", imagePath);
  }
  const auto figure = Resources().LoadAsync<Texture>(std::move(silhouettePath));
  const Shared<Texture>& silhouette = co_await figure;
  // The book's tile of the sticker shows the same texture. Once it has been drawn, its pixels are on the graphics
  // device, from where only this thread can read them.
  Picture outline = silhouette ? silhouette->Pixels() : Picture();
  // Reading the file and cutting it to the outline happen in the background, so the lambda owns
  // its copies of the path and the pixels. A silhouette that failed to load arrives as an empty
  // outline.
  const auto load = RunInBackground([imagePath, outline = std::move(outline)] {
    Result<Picture> picture = Data::DataServiceExtensions::ReadUserImage(imagePath);
    if (picture) picture = Data::StickerFace(std::move(*picture), outline);
    return picture;
  });
  Result<Picture>& picture = co_await load;
  // A failed read leaves the material as it was, and the figure stands all the same.
  if (!picture) {
    co_return Log::Error(
        "StickerFactory::LoadImageForSticker -    WebRequest returned an error of [{}] when trying to load image "
        "[file://{}].",
        picture.Error(), imagePath);
  }
  const bool mipmapped = Data::UserStickerQualitySettings::UseMipMaps();
  material->SetMainTexture(
      Texture::Create(std::move(*picture), mipmapped ? TextureFilter::Mipmapped : TextureFilter::Linear));
}

Shared<Material> MakeFace(const Data::StickerData& record, Data::StickerImageType kind) {
  const Shared<Material> face = Material::Create(unlitShaderID);
  // The task shares ownership of the material, so the face can be returned and worn at once, and
  // gets its texture whenever the load ends. The paths are passed by value for the same reason:
  // the task outlives this call.
  Data::RoutineRunner::Instance()->StartTask(LoadImageForSticker(
      face, Data::DataServiceExtensions::GetFullUserImagePath(record.stickerID, kind), record.EmbeddedUIMaskPath()));
  return face;
}

// Builds a figure without hanging it on a parent or putting it into a slot. The record and the
// mesh are checked before anything is instantiated, so a failure leaves no half-built object in
// the scene.
Ref<SceneObject> CreateUnhookedSticker(const Unit& unit) {
  const auto record = FindRecord(unit->instanceID.stickerID);
  const Shared<Mesh> mesh = record ? LoadMesh(*record) : nullptr;
  if (!mesh) return nullptr;

  const Ref<SceneObject> object = Instantiate(Resources().Require<Template>("Prefabs/Base_Sticker_Prefab"));
  object->Child(0)->GetComponent<MeshRenderer>()->mesh = mesh;
  object->GetTransform()->SetLocalScale({StickerFactory::stickerScale, StickerFactory::stickerScale, 1});
  // The scale and the collider must be in place before Init, which fetches the collider and sizes
  // the shadow from its bounds.
  object->AddComponent<MeshCollider>()->mesh = mesh;

  using enum Data::StickerImageType;
  Shared<Material> face = MakeFace(*record, UserComposite);
  Shared<Material> mirrored = record->hasMirrorMask ? MakeFace(*record, UserCompositeCustomMirrored) : nullptr;
  // Whatever is not of type Sticker becomes a prop. Init is called through the base, and its
  // virtual InitControllers gives the prop its own parts.
  const Ref<StickerController> sticker = record->type == Data::StickerType::Sticker
                                             ? object->AddComponent<StickerController>()
                                             : Ref<StickerController>(object->AddComponent<PropController>());
  sticker->Init(record, unit, std::move(face), std::move(mirrored), StickerFactory::stickerSelectMenu);

  // With a parent, the saved position is relative to that parent and would be wrong as a world
  // position here. HookParentSticker places such a unit instead.
  if (!unit->parentInstanceID && unit->position) {
    StickerTransformController& pose = sticker->TransformController();
    pose.SetPosition(*unit->position);
    pose.UpdateTransform();
    pose.CheckAndSetLastValidGroundPosition(LayerMaskIds::LayerMaskID::PLACEMENT_MESH);
  }
  if (!unit->parentInstanceID && unit->facingDirection != Data::StickerFacing::Invalid) {
    sticker->FlipController().SetFacingDirection(unit->facingDirection);
  }
  PlaysetSaveManager::Instance()->RegisterSceneObject(record->stickerID, object);
  return object;
}

// Reads the saved position in the parent's space, with a missing one counting as the parent's
// origin. For an unrotated parent at (2, 0, 0) with scale 0.5, a saved (0, 1, 0) becomes (2, 0.5,
// 0) in the world. The figure is moved there first and attached afterwards.
void HookParentSticker(const Data::PlaysetSaveUnit& unit, SceneObject& sticker) {
  const Ref<SceneObject> parent = PlaysetSaveManager::Instance()->GetSceneObject(*unit.parentInstanceID);
  // A parent without a figure, or a unit that names itself as parent, leaves the sticker
  // unattached.
  if (!parent || parent == &sticker) return;
  sticker.GetTransform()->SetPosition(parent->GetTransform()->TransformPoint(unit.position.value_or(Vec3())));
  sticker.GetComponent<StickerController>()->TransformController().SetScaleCorrectParent(parent->GetTransform());
}

/// The unit, followed by all that stands on it, each after the one that it stands on.
Data::SaveUnits StackOf(const Unit& base, const Data::SaveUnits& all) {
  Data::SaveUnits stack{base};
  // The list grows while it is walked, hence the index: push_back would invalidate iterators. Take
  // C on B, B on A, saved in the order C, B, A. Starting from A, the first pass adds B and the
  // second adds C, which gives A, B, C. A unit already in the stack is not added again, so parents
  // that form a ring still come to an end.
  for (size_t below = 0; below < stack.size(); ++below) {
    for (const Unit& unit : all) {
      if (unit->parentInstanceID == stack[below]->instanceID && !std::ranges::count(stack, unit)) stack.push_back(unit);
    }
  }
  return stack;
}

std::set<std::string>& SeparateRooms() {
  static std::set<std::string> rooms;
  return rooms;
}

bool SeatedInSeparateRoom(const Data::PlaysetSaveUnit& unit) {
  // The room is whatever follows the last '>' of the slot id, so "Seat>Attic" is looked up as
  // "Attic". An id without that mark belongs to no separate room.
  const size_t mark = unit.slotID.rfind('>');
  return mark != std::string::npos && SeparateRooms().contains(unit.slotID.substr(mark + 1));
}

void PutIntoSavedSlot(StickerController& sticker, const SlotPairs& slots) {
  const std::string& id = sticker.SaveData()->slotID;
  if (id.empty()) return;
  const auto slot = std::ranges::find_if(slots, [&](const auto& pair) { return pair.first->GetSlotID() == id; });
  // If none of the slots has the saved id, the figure stays where it was built and the unit keeps
  // its id.
  if (slot != slots.end()) sticker.InteractableController().LoadInInteractable(slot->second);
}

}  // namespace

Ref<SceneObject> StickerFactory::CreateSticker(const std::string& stickerID) {
  const auto record = FindRecord(stickerID);
  const Ref<PlaysetSaveManager> saves = PlaysetSaveManager::Instance();
  const Unit unit = record ? saves->AddStickerToCurrent(stickerID, record->type == Data::StickerType::Prop) : nullptr;
  const Ref<SceneObject> sticker = unit ? CreateUnhookedSticker(unit) : nullptr;
  if (!sticker) saves->RemoveStickerFromCurrent(unit);
  return sticker;
}

Ref<SceneObject> StickerFactory::CreateSticker(const std::string& stickerID, const PointerEvent& pointer) {
  const Ref<SceneObject> sticker = CreateSticker(stickerID);
  if (sticker) {
    SetActiveTouchOnSticker(sticker, pointer);
  } else {
    Log::Error("Failed to create Sticker for: [{}]", stickerID);
  }
  return sticker;
}

Ref<SceneObject> StickerFactory::CreateSticker(const Unit& saveUnit) {
  const Ref<SceneObject> sticker = CreateUnhookedSticker(saveUnit);
  if (!sticker) Log::Error("Failed to create Sticker for: [{}]", saveUnit->instanceID.stickerID);
  // The parent's figure has to be registered before this call, because it is looked up and not
  // built here.
  if (sticker && saveUnit->parentInstanceID) HookParentSticker(*saveUnit, *sticker);
  return sticker;
}

std::vector<Ref<SceneObject>> StickerFactory::CreateStickers(const Data::SaveUnits& saveUnits, const SlotPairs& slots) {
  const Ref<PlaysetSaveManager> saves = PlaysetSaveManager::Instance();
  std::vector<Ref<SceneObject>> built;
  // Starts as all units outside the separate rooms. Each unit that a stack reaches is struck off,
  // and what is left at the end is taken out of the save.
  Data::SaveUnits adrift = saveUnits;
  std::erase_if(adrift, [](const Unit& unit) { return SeatedInSeparateRoom(*unit); });
  for (const Unit& base : saveUnits) {
    if (base->parentInstanceID || SeatedInSeparateRoom(*base)) continue;
    for (const Unit& unit : StackOf(base, saveUnits)) {
      // Nothing erased means that the unit was dealt with already or waits for its separate room.
      // Striking it off before building is what keeps a unit in the save when its mesh cannot be
      // loaded, for example while its package is not downloaded.
      if (std::erase(adrift, unit) == 0) continue;
      // The parent comes earlier in the stack, so if it has no figure by now it could not be
      // built. The prop is passed over too, but it has been struck off and so stays in the save.
      if (unit->parentInstanceID && !saves->GetSceneObject(*unit->parentInstanceID)) continue;
      if (const Ref<SceneObject> sticker = CreateSticker(unit)) {
        PutIntoSavedSlot(*sticker->GetComponent<StickerController>(), slots);
        built.push_back(sticker);
      }
    }
  }
  // Removal waits until the walk over saveUnits is done, so the caller may pass the save's own
  // list.
  for (const Unit& unit : adrift) saves->RemoveStickerFromCurrent(unit);
  return built;
}

void StickerFactory::AddSeparateRoom(const std::string& rootName) { SeparateRooms().insert(rootName); }

std::vector<Ref<SceneObject>> StickerFactory::PutBackSeatedStickers(const SlotPairs& slots) {
  const Ref<PlaysetSaveManager> saves = PlaysetSaveManager::Instance();
  std::vector<Ref<SceneObject>> built;
  for (const Unit& unit : saves->CurrentUnits()) {
    const auto slot =
        std::ranges::find_if(slots, [&](const auto& pair) { return pair.first->GetSlotID() == unit->slotID; });
    // Skipping units that already have a figure lets a room ask again without getting its stickers
    // twice.
    if (unit->slotID.empty() || slot == slots.end() || saves->GetSceneObject(unit->instanceID)) continue;
    if (const Ref<SceneObject> sticker = CreateSticker(unit)) {
      sticker->GetComponent<StickerController>()->InteractableController().LoadInInteractable(slot->second);
      built.push_back(sticker);
    }
  }
  return built;
}

// Both checks come before any change, so a refused removal leaves the scene and the save as they
// were.
void StickerFactory::RemoveSticker(const std::string& stickerID, const Ref<SceneObject>& obj) {
  const Ref<StickerController> sticker = obj->GetComponent<StickerController>();
  if (!sticker) return Log::Error("Failed to remove sticker: {}", stickerID);
  if (!sticker->SaveData()) return Log::Error("Failed to get PlaysetSaveUnit for sticker: {}", stickerID);

  const Ref<PlaysetSaveManager> saves = PlaysetSaveManager::Instance();
  // StackOf returns its own list, so units can leave the save while this loop runs.
  for (const Unit& unit : StackOf(sticker->SaveData(), saves->CurrentUnits())) {
    const Ref<SceneObject> figure = saves->GetSceneObject(unit->instanceID);
    // A prop that is no longer under this object keeps its unit and its registration. A unit
    // without a figure does not stop here and leaves the save as well.
    if (figure && !figure->IsInside(*obj)) continue;  // Another finger is just carrying it off.
    saves->RemoveStickerFromCurrent(unit);
    saves->UnregisterSceneObject(unit->instanceID.stickerID, figure);
  }
  PlaySystemSFX(SystemSFX::StickerBook_Remove_Sticker);
  // Destroying comes after the loop, which still needs the hierarchy to tell what hangs on the
  // object.
  Destroy(obj);
}

void StickerFactory::SetActiveTouchOnSticker(const Ref<SceneObject>& sticker, const PointerEvent& pointer) {
  using namespace Quorrin::Inputs;
  const Ref<TouchInfo> touch = ServiceContainer::GetService<IInputGestureService>()->GetInputService()->CreateTouch(
      pointer.pointerId, pointer.position);
  // The finger did not go down on this sticker, so the hold is started by hand. The raycast
  // service is then told of it under the same touch index, so that both mean the same finger.
  sticker->GetComponent<StickerController>()->TouchController().ForceStartTouch(touch);
  ServiceContainer::GetService<IInputRaycastService>()->ForceCurrentObject(sticker, touch->index);
}

}  // namespace Vantel::Playset
