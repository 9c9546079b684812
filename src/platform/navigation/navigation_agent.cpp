/*
 * Moves an object along the corners that `Navigation::FindPath` gives and turns it to face its
 * movement. `SetDestination` fills the list, `Update` takes corners off its front as they are
 * reached, and an empty list means no path. The path is not searched again on the way, so later
 * changes to the floors do not alter it.
 */
#include "platform/navigation/navigation_agent.h"

#include "platform/base/time.h"
#include "platform/navigation/navigation.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

inline namespace Engine {

void NavigationAgent::Describe(Schema<NavigationAgent>& schema) {
  schema.Field("speed", &NavigationAgent::speed);
  schema.Field("angularSpeed", &NavigationAgent::angularSpeed);
}

void NavigationAgent::Warp(const Vec3& position) {
  corners.clear();
  GetTransform()->SetPosition(position);
}

bool NavigationAgent::SetDestination(const Vec3& destination) {
  // Replaces the old path even when no way is found, which stops the walker.
  corners = Navigation::FindPath(GetTransform()->Position(), destination);
  return HasPath();
}

float NavigationAgent::RemainingDistance() const {
  float distance = 0;
  Vec3 from = GetTransform()->Position();
  // `std::exchange` moves `from` on to the corner and hands back the place before it.
  // `glm::distance` takes references, so it measures between these two.
  for (const Vec3& corner : corners) distance += glm::distance(from, std::exchange(from, corner));
  return distance;
}

void NavigationAgent::Update() {
  const Ref<Transform> transform = GetTransform();
  const Vec3 start = transform->Position();
  Vec3 place = start;
  // What is left of a step carries over the corner: with a step of 5 and a corner 3 away, 2 go
  // towards the next.
  for (float step = std::max(speed, 0.0f) * Time::Delta(); !corners.empty() && step >= 0;) {
    const float left = glm::distance(place, corners.front());
    place = MoveTowards(place, corners.front(), step);
    step -= left;
    if (step >= 0) corners.erase(corners.begin());
  }
  transform->SetPosition(place);

  // Height is left out so that slopes do not tilt the object.
  const Vec3 heading(place.x - start.x, 0, place.z - start.z);
  // Without movement there is no direction to face, so the rotation stays.
  if (glm::length(heading) > 1e-5f) {
    transform->SetRotation(
        RotateTowards(transform->Rotation(), LookRotation(heading), std::max(angularSpeed, 0.0f) * Time::Delta()));
  }
}

}  // namespace Engine
