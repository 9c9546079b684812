/*
 * Holds the steps that the scene controllers put together into a start, and then runs the playset
 * while the child plays. `RestoreStickers` hooks the book up to `OnStickerAdded`, which checks the
 * limit, creates the sticker and passes it to the derived class. `AllowRemoval` connects a sticker
 * to `OnStickerRemoved`, which takes it out of its slot and out of the world. The save manager
 * keeps one current playset, which is saved at intervals, on a pause and on quitting.
 */
#include "playset/scene/playset_controller_base.h"

#include "content/data/data_service_interface.h"
#include "content/data/playset_save_manager.h"
#include "core/audio/audio_service_interface.h"
#include "core/audio/audio_vo.h"
#include "core/dialogs/dialog_service_interface.h"
#include "core/dialogs/dialog_string.h"
#include "core/input/raycast_services.h"
#include "core/services/service_container.h"
#include "platform/assets/resources.h"
#include "platform/input/input.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"
#include "platform/scene/template.h"
#include "platform/scene/transform.h"
#include "playset/scene/camera_controller.h"
#include "playset/scene/camera_intro_animation.h"
#include "playset/scene/playset_canvas_controller.h"
#include "playset/scene/playset_service.h"
#include "playset/scene/sticker_select_menu_controller.h"
#include "playset/stickers/playset_interaction.h"
#include "playset/stickers/sticker_controller.h"
#include "playset/stickers/sticker_factory.h"

namespace Vantel::Playset {

using Data::IVantelDataService;
using Data::PlaysetSaveManager;

namespace {

constexpr float kAudioFadeSeconds = 1;

}  // namespace

PlaysetControllerBase::PlaysetControllerBase() = default;
// Defined here because the header only declares `PlaysetService`, and the `unique_ptr` needs the
// full type to delete it.
PlaysetControllerBase::~PlaysetControllerBase() = default;

void PlaysetControllerBase::Describe(Schema<PlaysetControllerBase>& schema) {
  // Its hooks call the props, so the props' own hooks come first.
  schema.Priority(1);
  schema.Field("uiCanvasController", &PlaysetControllerBase::uiCanvasController);
  schema.Field("stickerSelectMenu", &PlaysetControllerBase::stickerSelectMenu);
  schema.Field("savePeriodSeconds", &PlaysetControllerBase::savePeriodSeconds);
}

void PlaysetControllerBase::OnCreated() {
  // An override must call this method before it opens a save, or the save it has just opened is
  // dropped again.
  PlaysetSaveManager::Instance()->DropCurrentPlayset();
  PlaysetInteraction::Type = InteractionType::NONE;
  Core::Vantel_InputRaycastService::Register();
}

void PlaysetControllerBase::OnEnabled() { Engine::Input::SetMultiTouch(true); }

void PlaysetControllerBase::Update() {
  saveTime += Time::Delta();
  // The save comes in the first frame past the period, and the excess is dropped: with 180
  // seconds, 179.99 plus a frame of 0.02 saves, and counting begins again at 0. Saves on a pause
  // leave the timer alone.
  if (saveTime <= savePeriodSeconds) return;
  saveTime = 0;
  SaveOpenPlayset();
}

void PlaysetControllerBase::OnApplicationPause(bool paused) {
  // A mobile system may end a paused app without a call to `OnApplicationQuit`, so this can be the
  // last chance to save.
  if (paused) SaveOpenPlayset();
}

void PlaysetControllerBase::OnApplicationQuit() { SaveOpenPlayset(); }

std::shared_ptr<Data::PlaysetData> PlaysetControllerBase::FindPlayset(const std::string& playsetID) {
  const auto records = ServiceContainer::GetService<IVantelDataService>();
  if (!records) {
    Log::Error("A playset cannot start without the IVantelDataService");
    return nullptr;
  }
  auto playset = records->GetPlaysetData(playsetID);
  if (!playset) Log::Error("There is no playset [{}]", playsetID);
  return playset;
}

void PlaysetControllerBase::StartAudio(const Data::PlaysetData& playset) {
  const auto audio = ServiceContainer::GetService<IAudioManagementService>();
  // Music is stopped just for a playset without a channel. For the others nothing is started or
  // changed here.
  if (playset.musicChannel.empty()) audio->StopMusic();
  audio->SetAudioState(AudioState::On, kAudioFadeSeconds);
}

std::vector<Ref<IInteractable>> PlaysetControllerBase::CollectInteractables() {
  auto interactables = FindComponents<IInteractable>();
  Log::Info("Found {} interactables", interactables.size());
  return interactables;
}

void PlaysetControllerBase::RegisterService(const std::string& playsetID) {
  // The container gets a bare pointer, and this controller stays the owner. A second call would
  // delete the first service.
  service = std::make_unique<PlaysetService>(uiCanvasController, playsetID);
  ServiceContainer::AddServiceForActiveSceneDuration<PlaysetService>(service.get());
}

PlaysetControllerBase::Stickers PlaysetControllerBase::RestoreStickers(const std::string& playsetID,
                                                                       const std::vector<Ref<ISlotInteractable>>& slots,
                                                                       bool setAside) {
  const Data::SaveUnits units = PlaysetSaveManager::Instance()->StartPlayset(playsetID);
  if (!setAside) return RestoreStickers(units, slots);
  // This works on the current playset, so it must follow `StartPlayset`. The empty units passed on
  // below keep the saved stickers from being built.
  PlaysetSaveManager::Instance()->SetAsideCurrentUnits();
  return RestoreStickers(Data::SaveUnits{}, slots);
}

PlaysetControllerBase::Stickers PlaysetControllerBase::RestoreStickers(
    const Data::SaveUnits& units, const std::vector<Ref<ISlotInteractable>>& slots) {
  StickerFactory::stickerSelectMenu = stickerSelectMenu;
  // Assigned, not added, so a repeated call still leaves one handler and the book's stickers are
  // not created twice.
  stickerSelectMenu->onCreateSticker = {this, &PlaysetControllerBase::OnStickerAdded};

  SlotPairs pairs;
  for (const Ref<ISlotInteractable>& slot : slots) pairs.emplace_back(slot, slot.As<Component>()->Object());

  Stickers stickers;
  for (const Ref<SceneObject>& object : StickerFactory::CreateStickers(units, pairs)) {
    stickers.push_back(object->GetComponent<StickerController>());
    AllowRemoval(stickers.back());
  }
  return stickers;
}

void PlaysetControllerBase::PutBackSeatedStickers(const std::vector<Ref<ISlotInteractable>>& slots) {
  // No save is opened here: the current one is used, so a playset must have been started before.
  SlotPairs pairs;
  for (const Ref<ISlotInteractable>& slot : slots) pairs.emplace_back(slot, slot.As<Component>()->Object());
  for (const Ref<SceneObject>& object : StickerFactory::PutBackSeatedStickers(pairs)) {
    AllowRemoval(object->GetComponent<StickerController>());
  }
}

void PlaysetControllerBase::GiveBookToCamera() const {
  if (const auto camera = FindComponent<CameraController>()) camera->stickerSelectMenu = stickerSelectMenu;
}

bool PlaysetControllerBase::RestoreCameraPosition() {
  // The position is used up by this read. The result is true even when the scene has no
  // `CameraIntroAnimation` to receive it.
  const auto message = UI::Common::MessagingManagerHelper::TryGetMessageAndClear<UI::Common::CameraPositionBroadcast>();
  if (!message) return false;
  if (const auto intro = FindComponent<CameraIntroAnimation>()) intro->SetCameraPosition(message->cameraPosition);
  return true;
}

void PlaysetControllerBase::ShowButtonsOnly() const {
  uiCanvasController->ShowMenu(UI::Common::MenuState::PlaysetMenu, true);
}

void PlaysetControllerBase::OnStickerAdded(const std::string& stickerId, const PointerEvent& pointer) {
  const auto record = ServiceContainer::GetService<IVantelDataService>()->GetStickerData(stickerId);
  const int count = PlaysetSaveManager::Instance()->GetUserCompisiteTextureCount();
  // With 29 pictures in use a plain sticker still fits, as 29 + 1 is 30, but one with a mirror
  // mask makes 31 and is refused. A sticker without a record counts as one.
  if (count + (record && record->hasMirrorMask ? 2 : 1) > MaxStickerTexturesAllowedInPlayset) {
    Quorrin::UI::ShowErrorDialog(Quorrin::UI::DialogString::TooManyStickersInPlayset);
    PlaySystemVO(SystemVo::AudioVO::vo_max_stickers());
    return;
  }

  if (const Ref<SceneObject> object = StickerFactory::CreateSticker(stickerId, pointer)) {
    OnStickerCreated(object->GetComponent<StickerController>());
  }
  // The count was read before the creation, so 0 means that no picture was in use until now.
  if (count == 0 && ExplainsRemoval()) PlaySystemVO(SystemVo::AudioVO::new_delete_1());
}

void PlaysetControllerBase::AllowRemoval(const Ref<StickerController>& sticker) {
  sticker->onRemoved.Add({this, &PlaysetControllerBase::OnStickerRemoved});
}

void PlaysetControllerBase::OnStickerRemoved(const std::string& stickerId, Ref<SceneObject> object) {
  if (!object) return;
  if (const auto sticker = object->GetComponent<StickerController>()) {
    // The pair must equal the one given to `Add`, or the handler is not found.
    sticker->onRemoved.Remove({this, &PlaysetControllerBase::OnStickerRemoved});
    sticker->InteractableController().RemoveFromInteractable();
    // The effect is placed while the object still has its position, half the sticker's height
    // above it: at height 2 with a `halfHeight` of 0.4, it appears at 2.4.
    ShowRemoveEffect(object->GetTransform()->Position() + kUp * sticker->TransformController().halfHeight);
  }
  StickerFactory::RemoveSticker(stickerId, object);
}

void PlaysetControllerBase::ShowRemoveEffect(const Vec3& position) {
  const Ref<SceneObject> effect = Instantiate(Resources().Load<Template>(StickerRemoveParticles), position, Quat());
  Destroy(effect, effect->GetComponent<ParticleSystem>()->duration);
}

}  // namespace Vantel::Playset
