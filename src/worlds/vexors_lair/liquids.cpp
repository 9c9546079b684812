/*
 * Runs the lair's liquid surfaces. A sticker that enters the pool is lent a ripple system, which
 * becomes its child; when it leaves or is removed, the system is found again by name, detached,
 * and returned to the idle queue after a delay. A camera draws the ripples into a texture that the
 * water's material reads. Separately, a press on the lava starts bubbles and a sound loop that one
 * shared stop routine ends, and a scroller feeds a wrapping time to its material in every frame.
 */
#include "worlds/vexors_lair/liquids.h"

#include "platform/base/log.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/texture.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/layers.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"
#include "playset/stickers/sticker_controller.h"

namespace Vantel::Playset::VexorsLair {

namespace {

const PropertyId kRippleTexId = "_RippleTex";
constexpr double kQuietAfterLoad = 1;  // seconds in which restored stickers enter the water silently

}  // namespace

CavePool::ParticleSystemPool::ParticleSystemPool(Shared<Template> stored, int initialCount, Ref<Transform> parent,
                                                 Ref<CavePool> routineRunner, std::string name)
    : stored(std::move(stored)),
      parent(std::move(parent)),
      particleName(std::move(name)),
      routineRunner(std::move(routineRunner)) {
  for (int made = 0; made < initialCount; ++made) pool.push_back(CreateFromTemplate());
}

// The name matters: OnStickerTriggerEnd uses it to tell the ripple system from the sticker's other
// children.
Ref<ParticleSystem> CavePool::ParticleSystemPool::CreateFromTemplate() {
  const Ref<SceneObject> made = Instantiate(stored, parent->Object());
  made->SetActive(false);
  made->SetName(particleName);
  return made->GetComponent<ParticleSystem>();
}

// Takes from the front while returns join the back, so the system idle longest goes out first.
// With 30 made at the start, a 31st request while all are out makes one more, which then stays in
// the pool.
Ref<ParticleSystem> CavePool::ParticleSystemPool::Get() {
  if (pool.empty()) {
    Log::Warning("[CavePool::ParticleSystemPool] Creating additional particle system for pool");
    pool.push_back(CreateFromTemplate());
  }
  const Ref<ParticleSystem> particles = pool.front();
  pool.pop_front();
  particles->Object()->SetActive(true);
  particles->Play();
  return particles;
}

// Detaching while keeping the world pose leaves the ripples where the sticker was. The system
// counts as idle only after its duration has passed, so a quick return of the sticker gets a
// different one.
void CavePool::ParticleSystemPool::Release(const Ref<ParticleSystem>& particles) {
  particles->Object()->SetParent(parent->Object(), Keep::World);
  particles->Stop();
  routineRunner->StartTask(routineRunner->ReturnLater(particles, particles->duration));
}

void CavePool::ParticleSystemPool::ReturnToPool(const Ref<ParticleSystem>& particles) {
  // The system may have been destroyed during the wait.
  if (!particles) return;
  particles->Object()->SetActive(false);
  pool.push_back(particles);
}

void CavePool::ParticleSystemPool::Dispose() {
  for (const Ref<ParticleSystem>& particles : pool) {
    if (particles) Destroy(particles->Object());
  }
  pool.clear();
}

void CavePool::Describe(Schema<CavePool>& schema) {
  schema.Field("ParticlesTemplate", &CavePool::ParticlesTemplate);
  schema.Field("orthographicRippleCam", &CavePool::orthographicRippleCam);
}

void CavePool::OnCreated() {
  audioAsset = GetComponent<AudioSourceAsset>();
  pool = std::make_unique<ParticleSystemPool>(ParticlesTemplate, InitialSystems, GetTransform(), Ref<CavePool>(this),
                                              std::string(ParticleName));
}

void CavePool::Start() {
  if (const Ref<Camera> main = Camera::Main()) {
    // Clears just the effects layer's bit, so the main camera goes on drawing its other layers.
    main->cullingMask = main->cullingMask & ~LayerMask::Of(FindLayer(HiddenEffectsLayer).value());
  }
  rippleTex = RenderTarget::Create(EffectTextureSize, EffectTextureSize);
  // The water may lie on a child, so that the pool's own scale leaves the ripple systems alone.
  if (const Ref<Renderer> water = Object()->GetComponentInChildren<Renderer>()) {
    water->OwnMaterial()->SetTexture(kRippleTexId, rippleTex);
  }
  orthographicRippleCam->target = rippleTex;
  orthographicRippleCam->SetEnabled(true);
}

void CavePool::OnDestroyed() {
  if (orthographicRippleCam) orthographicRippleCam->target = nullptr;
  rippleTex = nullptr;
  if (pool) pool->Dispose();
}

void CavePool::OnStickerTriggerBegin(const Ref<StickerController>& sticker) {
  TriggerableInteractable::OnStickerTriggerBegin(sticker);
  sticker->onRemoved.Add({this, &CavePool::OnStickerRemoved});
  const Ref<ParticleSystem> ripples = pool->Get();
  ripples->Object()->SetParent(sticker->Object(), Keep::Local);
  ripples->GetTransform()->SetLocalPosition({});
  if (Scenes::SinceLoaded() > kQuietAfterLoad && audioAsset) audioAsset->Play(AudioId);
}

void CavePool::OnStickerTriggerEnd(const Ref<StickerController>& sticker) {
  TriggerableInteractable::OnStickerTriggerEnd(sticker);
  sticker->onRemoved.Remove({this, &CavePool::OnStickerRemoved});
  for (const Ref<SceneObject>& child : sticker->Object()->Children()) {
    if (child->Name() == ParticleName) {
      pool->Release(child->GetComponent<ParticleSystem>());
      // One system is lent per entry, so the first match is enough. Release also takes the child
      // off the sticker, so the walk over its children must not go on.
      return;
    }
  }
}

void CavePool::OnStickerRemoved(const std::string& stickerId, Ref<SceneObject> sticker) {
  if (const Ref<StickerController> controller = sticker->GetComponent<StickerController>()) {
    OnStickerTriggerEnd(controller);
  }
}

// Takes its own Ref, because the task outlives the call to Release that started it.
Task CavePool::ReturnLater(Ref<ParticleSystem> particles, float seconds) {
  co_await Seconds(seconds);
  pool->ReturnToPool(particles);
}

void TouchableLava::Describe(Schema<TouchableLava>& schema) { schema.Field("bubbles", &TouchableLava::bubbles); }

void TouchableLava::OnCreated() { audioAsset = GetComponent<AudioSourceAsset>(); }

void TouchableLava::OnPointerDown(const PointerEvent& event) {
  // A press that came without a lift first must not leave the loop it started behind.
  StopBubbling();
  doDraw = true;
  if (audioAsset) audioLoopId = audioAsset->Play(AudioId);
  if (!bubbles) return;
  if (const Ref<Camera> camera = Camera::Main()) {
    const Ray ray = camera->ScreenRay(event.position);
    const float surface = GetTransform()->Position().y;
    // A ray almost level with the surface would divide by nearly zero, so the bubbles then stay
    // where they were. Otherwise, from y = 10 down to a surface at 2 with a direction y of -0.5,
    // the distance is 16.
    if (std::abs(ray.direction.y) > 1e-4f) {
      const float distance = (surface - ray.origin.y) / ray.direction.y;
      if (distance > 0) bubbles->GetTransform()->SetPosition(ray.At(distance));
    }
  }
  bubbles->Play();
}

// Can be called repeatedly: a lift, a slide off and destruction all end here, and clearing the id
// makes the next call leave the sound alone.
void TouchableLava::StopBubbling() {
  doDraw = false;
  if (bubbles) bubbles->Stop();
  if (audioLoopId.empty()) return;
  if (audioAsset) audioAsset->Stop(audioLoopId);
  audioLoopId.clear();
}

void InputTimeShaderHelper::Describe(Schema<InputTimeShaderHelper>& schema) {
  schema.Field("mainTextureName", &InputTimeShaderHelper::mainTextureName);
  schema.Field("baseSpeed", &InputTimeShaderHelper::baseSpeed);
}

void InputTimeShaderHelper::OnCreated() { timeId = "_InputTime"; }

void InputTimeShaderHelper::Start() {
  const Ref<Renderer> renderer = GetComponent<Renderer>();
  if (!renderer) return Log::Error("[InputTimeShaderHelper] {} has no renderer to scroll", Object()->Name());
  inputTimeMaterial = renderer->OwnMaterial();
  const Shared<Texture> texture =
      mainTextureName.empty() ? inputTimeMaterial->MainTexture() : inputTimeMaterial->GetTexture(mainTextureName);
  if (!texture) {
    return Log::Error("[InputTimeShaderHelper] {} has no texture \"{}\" to scroll", Object()->Name(), mainTextureName);
  }
  // A texture 1024 wide with baseSpeed 2 gives 2048, so Update moves 1/2048 a frame, half a texel.
  // A larger baseSpeed thus scrolls more slowly, and it must not be 0, as Update divides by the
  // result.
  textureWidth = static_cast<float>(texture->Width() * baseSpeed);
  textureHeight = static_cast<float>(texture->Height() * baseSpeed);
}

// Sends the time before advancing it, so the first frame shows 0. The step is per frame, so the
// pace follows the frame rate.
void InputTimeShaderHelper::Update() {
  if (!inputTimeMaterial) return;
  inputTimeMaterial->SetVector(timeId, Vec4(timeX, timeY, 0, 0));
  timeX = std::fmod(timeX + 1 / textureWidth, 1.0f);
  timeY = std::fmod(timeY + 1 / textureHeight, 1.0f);
}

}  // namespace Vantel::Playset::VexorsLair
