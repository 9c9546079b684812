/*
 * Counts the floor's dirt, blends a layer for each step into the floor's picture, and saves the
 * result before showing it. The same count drives Update, where the mop and bucket sway more
 * widely and faster with each layer. A tap starts LiftMop, which holds Update off through
 * mopCoroutineActive and ends by triggering the floor drawing.
 */
#include "worlds/lunavale/kitchen/magic_mop.h"

#include "content/data/user_images.h"
#include "platform/base/time.h"
#include "platform/graphics/material.h"
#include "platform/graphics/painter.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/texture.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"
#include "playset/interactables/tappable_interactable.h"
#include "playset/interactables/user_drawings.h"

namespace Vantel::Playset::Lunavale {
namespace {

constexpr float kLiftSeconds = 3;
constexpr float kSway = 0.0125f;

// Runs from 0 up to length and back: for a length of 1, 0.25 stays 0.25 and 1.25 gives 0.75. The
// length must be above 0; Update ensures that by returning when there is no dirt.
float PingPong(float t, float length) {
  const float cycle = std::fmod(t, 2 * length);
  return cycle <= length ? cycle : 2 * length - cycle;
}

}  // namespace

void MagicMopController::Describe(Schema<MagicMopController>& schema) {
  schema.Field("dirtyTextures", &MagicMopController::dirtyTextures);
  schema.Field("floorDrawing", &MagicMopController::floorDrawing);
  schema.Field("combineMat", &MagicMopController::combineMat);
  schema.Field("mopObj", &MagicMopController::mopObj);
  schema.Field("mopHead", &MagicMopController::mopHead);
  schema.Field("floorPoofFX", &MagicMopController::floorPoofFX);
  schema.Field("floorSparkleFX", &MagicMopController::floorSparkleFX);
  schema.Field("mopTrailFX", &MagicMopController::mopTrailFX);
  schema.Field("mop_targetPos", &MagicMopController::mop_targetPos);
}

void MagicMopController::OnCreated() {
  bucketTappable = GetComponent<TappableInteractable>();
  if (bucketTappable) bucketTappable->Tapped().AddListener({this, &MagicMopController::OnBucketTapped});
  // Update works out each pose from these start values instead of adding to the last one, so the
  // sway does not drift.
  mop_startPos = mopObj->Position();
  mop_startRot = mopObj->Euler();
  mopHead_startLocalPos = mopHead->LocalPosition();
}

void MagicMopController::DirtyFloor() {
  const int old = dirt;
  timer = 0;
  // The count rises even when the picture cannot be changed. The old count is the index of the
  // layer to lay, so the first splash uses layer 0.
  dirt = std::min(old + 1, kMaxDirt);
  if (old >= kMaxDirt || old >= static_cast<int>(dirtyTextures.size()) || !floorDrawing) return;

  const Shared<Texture>& layer = dirtyTextures[old];
  const Ref<Renderer> floor = floorDrawing->DrawingRenderer();
  const Shared<Material> floorMaterial = floor ? floor->OwnMaterial(0) : nullptr;
  if (!layer || !floorMaterial || !combineMat) return;
  const Shared<Texture> source = floorMaterial->MainTexture();

  // Works on a copy, so the shared combineMat keeps its own textures.
  Material combine = *combineMat;
  combine.SetTexture("_MainTex", source);
  combine.SetTexture("_SecTex", layer);
  combine.SetTexture("_FilTex", layer);
  // The new picture takes the layer's size, whatever size the old one had.
  const Shared<RenderTarget> target = RenderTarget::Create(layer->Width(), layer->Height());
  // A floor without a picture is blended from white.
  Painter::Copy(source ? source : Texture::White(), target, combine);
  const Shared<Texture> dirtied = Texture::Create(target->Read(), TextureFilter::Linear);

  using enum Data::StickerImageType;
  // The same pixels are saved under both image types, and the floor shows the dirt whatever the
  // saves return.
  Data::DataServiceExtensions::TrySaveUserImage(dirtied->Pixels(), kFloorPage, UserColor);
  Log::Info("DIRTIED:{}", Data::DataServiceExtensions::TrySaveUserImage(dirtied->Pixels(), kFloorPage, UserComposite));
  floorMaterial->SetMainTexture(dirtied);
  if (floorPoofFX) floorPoofFX->Play();
}

void MagicMopController::OnBucketTapped() {
  if (!mopCoroutineActive) StartTask(LiftMop());
}

void MagicMopController::Update() {
  if (mopCoroutineActive || dirt <= 0) return;
  const float d = static_cast<float>(dirt);
  timer += Time::Delta();
  const float tau = timer;
  // Swings between -d/3 and d/3. With three layers that is -1 to 1, which takes the bucket's
  // height from 0.8 to 1.2; with one layer it stays within about 0.93 to 1.07.
  const float g = d / kMaxDirt * std::sin(tau * d);
  mopObj->SetPosition(glm::mix(mop_startPos, mop_startPos + Vec3(-kSway * d, kSway * d, 0), PingPong(tau, 1)));
  mopObj->SetEuler({mop_startRot.x + d * std::sin(tau * d), mop_startRot.y + d * std::sin(4 * tau * d),
                    mop_startRot.z + 0.2f * d * std::sin(5 * tau * d)});
  mopHead->SetLocalPosition(mopHead_startLocalPos + Vec3(0, kSway * d + 2 * kSway * d * std::sin(tau * d), 0));
  const Vec3 head = mopHead->LocalEuler();
  // The head turns one degree a second. With three layers it goes from -5 to 85 and back.
  mopHead->SetLocalEuler({head.x, PingPong(tau, 30 * d) - 5 * d / 3, head.z});
  mopHead->SetLocalScale({1 - 0.05f * g, 1 - 0.1f * g, 1 - 0.1f * g});
  const Vec3 bucket = GetTransform()->LocalScale();
  GetTransform()->SetLocalScale({bucket.x, 1 + 0.2f * g, bucket.z});
}

Task MagicMopController::LiftMop() {
  // Set before the first wait, so that Update does not pose the mop during the lift and a second
  // tap starts no second lift.
  mopCoroutineActive = true;
  if (mopTrailFX) mopTrailFX->Play();
  if (floorSparkleFX) floorSparkleFX->Play();
  const Vec3 start = mopObj->LocalPosition();
  for (float elapsed = 0; elapsed < kLiftSeconds; elapsed += Time::Delta()) {
    const float t = elapsed / kLiftSeconds;
    mopObj->SetLocalRotation(mopObj->LocalRotation() * FromEuler({0, 0, 0.5f}));
    mopObj->RotateAround(mopObj->Position(), mopObj->Up(), 10 * t + 10);
    mopObj->SetLocalPosition(glm::mix(start, mop_targetPos, t));
    co_await NextFrame();
  }
  if (floorDrawing) floorDrawing->OnTrigger();
  // From here Update poses the mop from its start values again, as long as there is dirt.
  mopCoroutineActive = false;
}

}  // namespace Vantel::Playset::Lunavale
