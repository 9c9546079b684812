/*
 * Hangs fruits on vines that are redrawn each frame, pushes a fruit when it is pressed, and bursts
 * and regrows one of two fruits that knock together hard. A fruit detects the knock itself, marks
 * itself busy and raises an event that carries the object it struck and a delegate. The controller
 * listens to that event on the fruits below it, runs the burst and the wait as a task on the
 * struck fruit, and calls the delegate last, which frees the fruit that raised the event.
 */
#include "worlds/sunmarrow/hanging_fruit.h"

#include "core/utils/catmull_rom_spline.h"
#include "platform/graphics/camera.h"
#include "platform/math/random.h"
#include "platform/particles/line_renderer.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"
#include "worlds/sunmarrow/fruit_game.h"

namespace Vantel::Playset::Sunmarrow {
namespace {

constexpr float kChordal = 1;

// Inactive children are included because parts of a fruit may be switched off between its burst
// and its regrowth.
void SetTriggers(const Ref<HangingFruit>& fruit, bool value) {
  for (const Ref<Collider>& collider : fruit->Object()->GetComponentsInChildren<Collider>(Inactive::Include)) {
    collider->isTrigger = value;
  }
}

}  // namespace

void HangingFruit::Describe(Schema<HangingFruit>& schema) {
  schema.Field("vine", &HangingFruit::vine);
  schema.Field("vinePoints", &HangingFruit::vinePoints);
  schema.Field("vineTarget", &HangingFruit::vineTarget);
  schema.Field("force", &HangingFruit::force);
  schema.Field("hiddenFruit", &HangingFruit::hiddenFruit);
}

// The curve runs from P1 to P2; P0 and P3 only shape its tangents at the two ends. The parameter
// is i / count, so a count of 10 samples 0, 0.1 and so on up to 0.9, and a count of 0 gives an
// empty vector without dividing.
std::vector<Vec3> HangingFruit::VinePoints(const Vec3& origin, const Vec3& fruitPosition, const Quat& fruitRotation,
                                           const Vec3& target, int count) {
  CatmullRomSpline spline;
  spline.Alpha = kChordal;
  spline.P1 = origin;
  spline.P0 = origin + kUp;  // so that the vine leaves its origin heading down
  spline.P2 = fruitPosition + fruitRotation * target;
  // Subtracting the turned down vector puts P3 one unit above P2 in the fruit's own frame, so the
  // end of the vine turns with the fruit.
  spline.P3 = spline.P2 - fruitRotation * Vec3(0, -1, 0);
  std::vector<Vec3> points;
  for (int i = 0; i < count; ++i) points.push_back(spline.GetPositionOnCurve(static_cast<float>(i) / count));
  return points;
}

void HangingFruit::OnCreated() {
  if (hiddenFruit) rigidBody = hiddenFruit->Object()->GetComponentInChildren<Rigidbody>(Inactive::Include);
}

void HangingFruit::Start() {
  // The origin is read once, and Update waits for started, so no vine is drawn from an origin that
  // has not been read yet.
  if (vine) vineOrigin = vine->GetTransform()->LocalPosition();
  if (hiddenFruit && hiddenFruit->Touch())
    hiddenFruit->Touch()->Pressed().AddListener({this, &HangingFruit::OnFruitPressed});
  started = true;
}

void HangingFruit::OnDestroyed() {
  if (hiddenFruit && hiddenFruit->Touch()) {
    hiddenFruit->Touch()->Pressed().RemoveListener({this, &HangingFruit::OnFruitPressed});
  }
}

void HangingFruit::Update() {
  if (!started || !vine) return;
  const Ref<Transform> own = GetTransform();
  // The fruit's local position and the vine's are used in the same space, so both need the same
  // parent space.
  std::vector<Vec3> points = VinePoints(vineOrigin, own->LocalPosition(), own->LocalRotation(), vineTarget, vinePoints);
  for (Vec3& point : points) point -= vineOrigin;  // the vine's own space
  vine->points = std::move(points);
}

void HangingFruit::OnFruitPressed(Ref<SceneObject> object, RaycastHit hit) {
  const Ref<Camera> camera = Camera::Main();
  if (!rigidBody || !camera) return;
  const Vec3 towards = Normalized(hit.point - camera->GetTransform()->Position());
  // A quarter of the push follows the view ray and three quarters go into the surface. With a ray
  // of (0, 0, 1) and a normal of (0, 0, -1) both parts agree and the push is straight along z.
  const Vec3 direction = Normalized(0.25f * towards + 0.75f * -hit.normal);
  // Applying the force at the point of the hit, not at the centre of mass, lets an off-centre poke
  // turn the fruit as well.
  rigidBody->AddForceAtPosition(direction * force, hit.point, ForceMode::Force);
}

void HangingFruit::OnCollisionEnter(const Collision& collision) {
  if (IsHandlingCollision || !collision.object) return;
  const Ref<HangingFruit> other = collision.object->GetComponent<HangingFruit>();
  if (!other || other->IsHandlingCollision) return;
  // Both sides are squared, which saves a root: a relative speed of 3 gives 9 and is ignored, a
  // speed of 4 gives 16 and counts.
  if (glm::dot(collision.relativeVelocity, collision.relativeVelocity) < kHardHit) return;
  // Both fruits hear of the knock; only the one with the smaller id takes charge of it.
  if (Object()->Id() > other->Object()->Id()) return;
  // The flag goes up before the event, since a listener may call the delegate at once, as the
  // controller does when it finds no fruit. Until that call, this fruit starts no further knock
  // and is refused as a partner.
  IsHandlingCollision = true;
  collisionEnter.Trigger(collision.object, Delegate<>(this, &HangingFruit::HandleCollisionByControllerEnded));
}

void HangingFruitController::Describe(Schema<HangingFruitController>& schema) {
  schema.Field("fruitSettings", &HangingFruitController::fruitSettings);
}

void HangingFruitController::OnAwake() { fruits = Object()->GetComponentsInChildren<HangingFruit>(Inactive::Include); }

void HangingFruitController::OnStart() {
  if (listening) return;
  listening = true;
  for (const Ref<HangingFruit>& fruit : fruits) {
    if (fruit->Fruit() && !fruitSettings.empty()) {
      // The size is passed as the upper bound and the result is used as an index, so this relies
      // on Range leaving out its integer upper bound.
      fruit->Fruit()->SetFruitSettings(fruitSettings[Random().Range(0, static_cast<int>(fruitSettings.size()))]);
    }
    fruit->CollisionEnter().AddListener({this, &HangingFruitController::OnValidFruitCollision});
  }
}

void HangingFruitController::OnDestroyed() {
  for (const Ref<HangingFruit>& fruit : fruits) {
    if (fruit) fruit->CollisionEnter().RemoveListener({this, &HangingFruitController::OnValidFruitCollision});
  }
  StopAllTasks();
}

void HangingFruitController::OnValidFruitCollision(Ref<SceneObject> gameObjectWeCollided, Delegate<> callback) {
  const Ref<HangingFruit> other = gameObjectWeCollided->GetComponent<HangingFruit>();
  // The delegate has to be called on this early way out too, or the fruit that reported the knock
  // would stay busy.
  if (!other) return callback();
  if (other->Body()) other->Body()->angularVelocity = {};
  // As triggers the colliders no longer push or get pushed, so the burst fruit takes part in no
  // knocks until Regrow turns them solid again.
  SetTriggers(other, true);
  StartTask(Regrow(other, std::move(callback)));
}

// The parameters are taken by value because the task outlives the call that started it and uses
// them after each wait.
Task HangingFruitController::Regrow(Ref<HangingFruit> other, Delegate<> callback) {
  const Ref<HiddenFruit> fruit = other->Fruit();
  if (fruit) {
    fruit->PlayExplosionVFX();
    fruit->ExplodeInPlace();
  }
  co_await Seconds(kRegrowSeconds);
  if (fruit && fruit->Touch()) {
    // The scale is set to zero before the object is switched on, so that it does not show at full
    // size before SpawnFruit runs.
    fruit->Touch()->GetTransform()->SetLocalScale(Vec3(0));
    fruit->Touch()->Object()->SetActive(true);
  }
  co_await EndOfFrame();
  if (fruit) fruit->SpawnFruit();
  // The struck fruit is made ready first, and the delegate that frees the other fruit comes last,
  // so both can knock again only once the regrowth has been started.
  other->IsHandlingCollision = false;
  SetTriggers(other, false);
  callback();
}

}  // namespace Vantel::Playset::Sunmarrow
