/*
 * Shows a finished sticker as a spinning figure over the painting screen, with sound, particles
 * and buttons that lead onward. One component fits and turns the figure; the menu builds it, hands
 * it over and then paints it from the saved image once that has loaded. Showing the menu switches
 * off the objects under it, and both sharing and removal switch them on again. Button presses are
 * passed on to the canvas controller, which decides where to go.
 */
#include "colouring/screen/sticker_unlocked_menu_controller.h"

#include "colouring/page_assets.h"
#include "colouring/screen/painting_ui_controller.h"
#include "content/data/sticker_face.h"
#include "content/data/user_images.h"
#include "core/audio/audio_service_interface.h"
#include "core/tutorial/tutorial.h"
#include "platform/graphics/material.h"
#include "platform/graphics/mesh.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/texture.h"
#include "platform/math/random.h"
#include "platform/net/url.h"
#include "platform/net/web_request.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/schema.h"
#include "platform/scene/template.h"
#include "platform/scene/transform.h"

namespace Vantel::Painting::UI {
namespace {

using Ozzet::Tutorial::Tutorial;
using Ozzet::Tutorial::TutorialState;

constexpr float targetMaxBounds = 4;  // the figure's longer side, in world units
constexpr float zScale = 3;

constexpr int kCongratLines = 7;
constexpr size_t kBackSlot = 1;
constexpr size_t kFaceSlot = 2;

}  // namespace

void StickerUnlockedMeshController::Describe(Schema<StickerUnlockedMeshController>& schema) {
  schema.Field("spinSpeed", &StickerUnlockedMeshController::spinSpeed);
}

void StickerUnlockedMeshController::SetMesh(Ref<Transform> figure, const Bounds& bounds) {
  mesh = std::move(figure);
  const int longerAxis = bounds.Size().y > bounds.Size().x ? 1 : 0;
  // Only the longer of width and height decides the scale. Bounds of 2 by 8 in a container of
  // scale 1 give 4 / 8 = 0.5, so the figure becomes 1 by 4. Depth takes its own fixed scale.
  const float scale = targetMaxBounds / (bounds.Size() * GetTransform()->LocalScale())[longerAxis];
  mesh->SetLocalScale({scale, scale, zScale});

  const Vec3 size = bounds.Size() * mesh->LocalScale();
  // Dropping the figure by half its height centres it on its old position. The shift against its
  // forward direction includes half the width, because a spinning figure sweeps that far to the
  // front.
  mesh->SetPosition(mesh->Position() - kUp * (size.y / 2) - mesh->Forward() * (size.z + size.x / 2));
}

void StickerUnlockedMeshController::Update() {
  // There is no figure until SetMesh has run. Scaling by the frame time keeps the speed
  // independent of the frame rate: at 100 degrees a second, a turn takes 3.6 seconds.
  if (mesh) mesh->Rotate(kUp * spinSpeed * Time::Delta());
}

void StickerUnlockedMenuController::Describe(Schema<StickerUnlockedMenuController>& schema) {
  using Self = StickerUnlockedMenuController;
  schema.Field("canvasController", &Self::canvasController);
  schema.Field("meshContainer", &Self::meshContainer);
  schema.Field("audioAsset", &Self::audioAsset);
  schema.Field("particles", &Self::particles);
  schema.Field("sunrayParticles", &Self::sunrayParticles);
  schema.Field("coloringMenuButton", &Self::coloringMenuButton);
  schema.Field("playsetMenuButton", &Self::playsetMenuButton);
  schema.Field("genericDoneButton", &Self::genericDoneButton);
  schema.Field("shareButton", &Self::shareButton);
  schema.Field("covered", &Self::covered);
  schema.Field("IsNewSticker", &Self::IsNewSticker);
  schema.Method("OnBack", &Self::OnBack);
  schema.Method("OnPlaysetMenu", &Self::OnPlaysetMenu);
  schema.Method("OnShare", &Self::OnShare);
}

void StickerUnlockedMenuController::ChooseButtons(bool offerMenus) {
  coloringMenuButton->SetActive(offerMenus);
  playsetMenuButton->SetActive(offerMenus);
  genericDoneButton->SetActive(!offerMenus);
}

void StickerUnlockedMenuController::OnEnabled() {
  if (shareButton) shareButton->SetActive(false);
  if (Tutorial::Get()->IsCurrentState(TutorialState::Step_11)) canvasController->SetTutorialMaskActive(11, true);
}

void StickerUnlockedMenuController::OnDisabled() {
  // The id is empty when no voice line was started, as when the tutorial speaks instead.
  if (audioAsset && !audioId.empty()) audioAsset->Stop(audioId);
}

void StickerUnlockedMenuController::ShowMenu(float transitionTime) {
  MenuController::ShowMenu(transitionTime);
  for (const Ref<SceneObject>& object : covered) object->SetActive(false);
  for (const Ref<ParticleSystem>& effect : {particles, sunrayParticles}) {
    if (effect) effect->Play();
  }

  // An unfinished tutorial with its own voice-over silences both the spoken line and the unlock
  // sound. The particles above have already started, so they play either way.
  if (!Tutorial::Get()->IsFinishedTutorial() && Tutorial::Get()->HasTutorialVo()) return;
  if (audioAsset) audioId = audioAsset->Play(ChooseVoiceLine());
  PlaySystemSFX(SystemSFX::new_sticker_unlock);
}

std::string StickerUnlockedMenuController::ChooseVoiceLine() const {
  if (IsNewSticker) return Random().Value() < 0.5f ? "info_new_sticker_1" : "info_new_sticker_2";
  return fmt::format("congrat_{}", Random().Range(1, kCongratLines + 1));
}

void StickerUnlockedMenuController::SetMesh(const Data::StickerData& record) {
  const Shared<Mesh> mesh = LoadPageAsset<Mesh>(record, record.meshPath());
  // Without a mesh nothing is instantiated, and the menu stays up without a figure.
  if (!mesh) return Log::Error("The figure of '{}' is missing.", record.stickerID);

  tempsticker = Instantiate(Resources().Require<Template>("Templates/Base_Sticker_Template"), Vec3(), Quat());
  const Ref<MeshRenderer> renderer = tempsticker->Child(0)->GetComponent<MeshRenderer>();
  renderer->mesh = mesh;
  // The template comes with its own layer, so the figure takes the container's to be drawn by the
  // same camera.
  renderer->Object()->SetLayer(meshContainer->Object()->Layer());
  meshContainer->SetMesh(tempsticker->GetTransform(), mesh->LocalBounds());

  const Shared<Material> painted = Material::Create("Unlit/Texture");
  // Both slots share one material, so the texture that arrives later appears on both at once.
  for (const size_t slot : {kBackSlot, kFaceSlot}) renderer->SetMaterial(painted, slot);
  StartTask(LoadImageForSticker(
      painted, LoadPageAsset<Texture>(record, record.EmbeddedUIMaskPath()),
      Data::DataServiceExtensions::GetFullUserImagePath(record.stickerID, Data::StickerImageType::UserComposite)));
}

// The arguments are taken by value because the coroutine outlives the call that starts it, and
// references could dangle after the first suspension.
Task StickerUnlockedMenuController::LoadImageForSticker(Shared<Material> mat, Shared<Texture> silhouette,
                                                        std::string imagePath) {
  const WebRequest request = WebRequest::Get(Url::OfFile(imagePath));
  co_await request;
  // A failed request and a failed decode end up in the same result, so one branch below handles
  // both. On failure the material just keeps its initial look.
  Result<Picture> picture = request.Succeeded()
                                ? Data::DataServiceExtensions::DecodeUserImage(imagePath, request.Body())
                                : Failure{request.Error()};
  if (picture) {
    // A missing silhouette is passed on as an empty picture, so the composite is still used.
    mat->SetMainTexture(
        Texture::Create(Data::StickerFace(std::move(*picture), silhouette ? silhouette->Pixels() : Picture())));
  } else {
    Log::Error("{} {}", picture.Error(), request.Address());
  }
}

void StickerUnlockedMenuController::OnBack() {
  PlaySystemSFX(SystemSFX::UI_Select_Item);
  canvasController->OnBack();
}

void StickerUnlockedMenuController::OnPlaysetMenu() {
  PlaySystemSFX(SystemSFX::UI_Select_Item);
  canvasController->OnPlaysetMenu();
  // Outside step 11 the press only navigates. In step 11 it also completes the step and lifts the
  // mask that OnEnabled put up.
  if (!Tutorial::Get()->IsCurrentState(TutorialState::Step_11)) return;
  Tutorial::Get()->NextStep();
  canvasController->SetTutorialMaskActive(11, false);
}

void StickerUnlockedMenuController::OnShare() {
  PlaySystemSFX(SystemSFX::UI_Select_Item);
  HideMenu(0);
  Destroy(tempsticker);
  // The covered objects are switched on before the canvas controller takes over, since the share
  // flow starts from the screen beneath.
  Uncover();
  canvasController->OnShare();
}

void StickerUnlockedMenuController::Uncover() {
  for (const Ref<SceneObject>& object : covered) object->SetActive(true);
}

void StickerUnlockedMenuController::DestoryObject() {
  // The covered objects must come back before this object goes, as it holds the list of them.
  Uncover();
  Destroy(Object());
}

}  // namespace Vantel::Painting::UI
