/*
 * Runs one fixed step and then tells listeners what began or ended. Step simulates, compares
 * touches and trigger overlaps with those remembered in the maps below, and queues the calls. They
 * run only after both comparisons, so a listener that changes colliders cannot disturb them. Pairs
 * are keyed by activation, which makes a collider that was switched off and on again count as new.
 */
#include "platform/physics/physics.h"

#include <functional>
#include <map>

#include "platform/physics/collider_proxy.h"
#include "platform/physics/contacts.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/simulation.h"

inline namespace Engine {
namespace {

/// A resting body loses touch for a step now and then. After this many steps it has really left.
constexpr int kStepsToLeave = 3;

using PairKey = std::pair<std::uint64_t, std::uint64_t>;  // two activations, the lower first
using Calls = std::vector<std::function<void()>>;

// Kept from one step to the next, in which time either collider may go, so HaveStayedOn checks an
// old entry before it is used.
struct Overlap {
  Ref<Collider> first, second;
};

/// An answer of the exact test, which stands while neither shape moves or changes.
struct Tested {
  // Owning the shapes keeps their addresses from being reused, so an equal pointer really means
  // the same shape.
  std::shared_ptr<btCollisionShape> first, second;
  Vec3 firstPosition, secondPosition;
  Quat firstRotation, secondRotation;
  bool overlaps = false;
};

Vec3 worldGravity{0, -9.81f, 0};
std::map<PairKey, int> stepsSinceTouch;
std::map<PairKey, Overlap> overlaps;
std::map<PairKey, Tested> tested;  // in the last step

PairKey KeyOf(const Collider& first, const Collider& second) {
  // The order of the arguments does not matter: activations 7 and 3 give {3, 7} either way. The
  // braces make minmax return values instead of references to temporaries.
  return std::minmax({first.Activation(), second.Activation()});
}

Ref<SceneObject> BodyObjectOf(const Collider& collider) {
  const Ref<Rigidbody> body = collider.AttachedBody();
  return body ? body->Object() : collider.Object();
}

/// Notes a call to each listener of the collider, to be made once all of this step's are known.
template <class Listener, class Argument>
void Tell(Calls& calls, const Collider& collider, void (Listener::*hook)(const Argument&), const Argument& argument) {
  const auto tellObject = [&](const SceneObject& object) {
    for (const Ref<Listener>& listener : object.GetComponents<Listener>()) {
      // Captures copies, because the argument may be a temporary that is gone when the queue runs.
      calls.push_back([=] { ((*listener).*hook)(argument); });
    }
  };
  tellObject(*collider.Object());
  // When the collider sits on the body's own object, its listeners are not told twice.
  if (const Ref<SceneObject> whole = BodyObjectOf(collider); whole != collider.Object()) tellObject(*whole);
}

void TellBoth(Calls& calls, const Overlap& overlap, void (ITriggerListener::*hook)(const Ref<Collider>&)) {
  Tell(calls, *overlap.first, hook, overlap.second);
  Tell(calls, *overlap.second, hook, overlap.first);
}

void NoteCollisions(const std::vector<Touch>& touches, Calls& calls) {
  // Ageing comes before the touches reset their pairs to 0, and removal comes last. A pair that
  // misses two steps and touches again in the third goes 1, 2, 3 and back to 0, so it does not
  // enter anew; a third miss removes it.
  for (auto& [key, steps] : stepsSinceTouch) ++steps;
  for (const auto& [first, second, point, normal, velocity] : touches) {
    if (!stepsSinceTouch.insert_or_assign(KeyOf(*first, *second), 0).second) continue;
    const auto hook = &ICollisionListener::OnCollisionEnter;
    Tell(calls, *first, hook, Collision{second, BodyObjectOf(*second), point, normal, velocity});
    Tell(calls, *second, hook, Collision{first, BodyObjectOf(*first), point, -normal, -velocity});
  }
  std::erase_if(stepsSinceTouch, [](const auto& entry) { return entry.second >= kStepsToLeave; });
}

/// The exact test costs the most where a mesh has many triangles, and most things stand still from step to step.
bool OverlapsNow(const PairKey& key, const ColliderProxy& first, const ColliderProxy& second,
                 std::map<PairKey, Tested>& now) {
  const Tested wanted{first.Shape(),     second.Shape(),   first.Position(),
                      second.Position(), first.Rotation(), second.Rotation()};
  const auto isWanted = [&](const Tested& earlier) {
    return earlier.first == wanted.first && earlier.second == wanted.second &&
           earlier.firstPosition == wanted.firstPosition && earlier.secondPosition == wanted.secondPosition &&
           earlier.firstRotation == wanted.firstRotation && earlier.secondRotation == wanted.secondRotation;
  };
  const auto earlier = tested.find(key);
  // Only pairs tested in this step are carried over, so the stored answers do not pile up.
  Tested& answer = now[key] = wanted;
  answer.overlaps =
      earlier != tested.end() && isWanted(earlier->second) ? earlier->second.overlaps : first.Overlaps(second);
  return answer.overlaps;
}

std::map<PairKey, Overlap> FindOverlaps() {
  const std::vector<Collider*>& all = Collider::All();
  std::map<PairKey, Overlap> found;
  std::map<PairKey, Tested> now;
  if (std::ranges::none_of(all, &Collider::isTrigger)) {
    tested.clear();
    return found;
  }

  std::vector<const ColliderProxy*> proxies;
  for (const Collider* collider : all) proxies.push_back(&collider->Proxy());
  for (size_t i = 0; i < all.size(); ++i) {
    if (!all[i]->isTrigger) continue;
    for (size_t j = 0; j < all.size(); ++j) {
      // Two triggers would meet twice, so the later one skips the earlier, and itself. With
      // triggers at 0 and 2 and a solid at 1, the pairs are 0-1, 0-2 and 2-1.
      if ((all[j]->isTrigger && j <= i) || !proxies[i]->MayOverlap(*proxies[j])) continue;
      const PairKey key = KeyOf(*all[i], *all[j]);
      if (!OverlapsNow(key, *proxies[i], *proxies[j], now)) continue;
      // Checked after the exact test, so the answer is stored even for pairs that are not
      // reported. Colliders of one body never trigger each other.
      if (all[i]->Meets(*all[j]) && BodyObjectOf(*all[i]) != BodyObjectOf(*all[j])) found[key] = {all[i], all[j]};
    }
  }
  tested = std::move(now);
  return found;
}

bool HaveStayedOn(const PairKey& key, const Overlap& overlap) {
  const auto& [first, second] = overlap;
  // A collider switched off and on again has a new activation, so its key differs and the old
  // overlap ends without an exit.
  return first && second && first->IsActiveAndEnabled() && second->IsActiveAndEnabled() &&
         KeyOf(*first, *second) == key;
}

void NoteTriggers(Calls& calls) {
  // FindOverlaps finishes before the exchange, so `earlier` holds the last step's pairs and
  // `overlaps` this step's.
  const std::map<PairKey, Overlap> earlier = std::exchange(overlaps, FindOverlaps());
  for (const auto& [key, overlap] : earlier) {
    if (!overlaps.contains(key) && HaveStayedOn(key, overlap)) {
      TellBoth(calls, overlap, &ITriggerListener::OnTriggerExit);
    }
  }
  for (const auto& [key, overlap] : overlaps) {
    if (!earlier.contains(key)) TellBoth(calls, overlap, &ITriggerListener::OnTriggerEnter);
  }
}

}  // namespace

Vec3 Physics::Gravity() { return worldGravity; }
void Physics::SetGravity(const Vec3& gravity) { worldGravity = gravity; }

void Physics::IgnoreCollision(Collider& first, Collider& second, bool ignore) { first.Ignore(second, ignore); }

void Physics::Step() {
  Calls calls;
  NoteCollisions(Simulate(), calls);
  NoteTriggers(calls);
  for (const auto& call : calls) Guarded(call);
}

}  // namespace Engine
