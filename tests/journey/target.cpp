/*
 * Finds where on the screen a named object or point lies, and whether a finger would reach it. A
 * Target splits its text once, then searches the scenes anew on each call, so its answers follow
 * the app as it changes. Locate turns the matches into places: AreaOf gives an object's rectangle,
 * and for a touch FindTouchPoint probes it with HitAt until the object or a part of it answers.
 * ListTouchable goes the other way, from a grid of points to the objects.
 */
#include "journey/target.h"

#include <map>

#include "core/input/raycast_services.h"
#include "core/services/service_container.h"
#include "platform/base/strings.h"
#include "platform/canvas/canvas.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/screen.h"
#include "platform/physics/physics.h"
#include "platform/scene/scenes.h"

namespace Journey {
namespace {

const Vec2 kLayout{1920, 1080};
constexpr float kReach = 500;

std::optional<Vec2> ParsePair(std::string_view text) {
  const std::vector<std::string> parts = Split(text, ',');
  const std::optional<float> x = ParseNumber<float>(parts.front());
  const std::optional<float> y = ParseNumber<float>(parts.back());
  return parts.size() == 2 && x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

bool HasName(const SceneObject& object, std::string_view name) {
  // A star at the front wins: `*_01` fits a name that ends in _01, and a second star at the end is
  // then taken literally.
  if (name.starts_with('*')) return object.Name().ends_with(name.substr(1));
  return name.ends_with('*') ? object.Name().starts_with(name.substr(0, name.size() - 1)) : object.Name() == name;
}

// The last name must be the object's own, while the others may skip levels above it: `Pages/Cover`
// fits Pages/Content/Tile/Cover. Taking the nearest fitting ancestor leaves the most ancestors for
// the names that remain.
bool HasPath(const SceneObject& object, const std::vector<std::string>& path) {
  auto step = path.rbegin();
  if (!HasName(object, *step++)) return false;
  for (Ref<SceneObject> above = object.Parent(); above && step != path.rend(); above = above->Parent()) {
    if (HasName(*above, *step)) ++step;
  }
  return step == path.rend();
}

/// What a finger meets first: a control, or else a collider.
Ref<SceneObject> HitAt(Vec2 point) {
  if (const Ref<SceneObject> control = Canvas::HitAt(point)) return control;
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return nullptr;
  const Ray ray = camera->ScreenRay(point);
  if (!Physics::Raycast(ray, kReach)) return nullptr;
  const auto touches = ServiceContainer::GetService<Quorrin::Inputs::IInputRaycastService>()
                           .As<Vantel::Core::Vantel_InputRaycastService>();
  // Without the service, the layers that the camera draws count as those a finger can hit.
  const auto hit = Physics::Raycast(ray, kReach, touches ? touches->HittableLayers() : camera->cullingMask);
  return hit ? hit->object : nullptr;
}

Rect AreaOf(const SceneObject& object) {
  if (const Ref<RectTransform> rect = object.GetRectTransform()) return rect->WorldRect();
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return {};

  const Vec3 position = object.GetTransform()->Position();
  // With neither an enabled collider nor a renderer, the box stays a single point.
  Bounds box{position, position};
  if (const Ref<Collider> collider = object.GetComponentInChildren<Collider>(); collider && collider->IsEnabled()) {
    box = collider->WorldBounds();
  } else if (const Ref<Renderer> renderer = object.GetComponentInChildren<Renderer>()) {
    box = renderer->WorldBounds();
  }
  // Both corners are projected at the depth of the middle, or perspective would scale the near and
  // the far one differently.
  const float depth = box.Center().z;
  const Vec2 a = camera->WorldToScreen({Vec2(box.min), depth});
  const Vec2 b = camera->WorldToScreen({Vec2(box.max), depth});
  return Rect::Between(glm::min(a, b), glm::max(a, b));
}

/// Places to try on an object, from its middle outwards.
std::vector<Vec2> Fractions() {
  constexpr float kSteps[] = {0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.08f, 0.92f};
  std::vector<Vec2> all;
  for (const float y : kSteps) {
    for (const float x : kSteps) all.emplace_back(x, y);
  }
  // Puts (0.5, 0.5) first and the corners, about 0.59 away from it, last.
  std::ranges::stable_sort(all, {}, [](Vec2 fraction) { return glm::distance(fraction, Vec2(0.5f)); });
  return all;
}

Result<Vec2> FindTouchPoint(const SceneObject& object, const std::vector<Vec2>& fractions) {
  const Rect area = AreaOf(object);
  std::optional<Failure> failure;
  for (const Vec2& fraction : fractions) {
    const Vec2 point = area.Min() + area.Size() * fraction;
    if (!Screen::Area().Contains(point)) continue;
    const Ref<SceneObject> hit = HitAt(point);
    if (hit && hit->IsInside(object)) return point;
    // Only the first miss is kept. As the places run outwards, it tells what lies over the object
    // nearest its middle.
    if (!failure) failure = Fail("a finger on \"{}\" meets {}", object.Path(), hit ? hit->Path() : "nothing");
  }
  return failure.value_or(Fail("\"{}\" is off the screen", object.Path()));
}

}  // namespace

Target::Target(std::string_view text) : point(ParsePair(text)) {
  if (const size_t at = text.rfind('@'); at != text.npos) {
    fraction = ParsePair(text.substr(at + 1));
    text = text.substr(0, at);
  }
  if (const size_t hash = text.rfind('#'); hash != text.npos) {
    index = ParseNumber<size_t>(text.substr(hash + 1));
    text = text.substr(0, hash);
  }
  path = Split(text, '/');
}

std::vector<Ref<SceneObject>> Target::Matches() const {
  std::vector<Ref<SceneObject>> matches;
  for (const Ref<Transform>& transform : FindComponents<Transform>()) {
    if (HasPath(*transform->Object(), path)) matches.push_back(transform->Object());
  }
  if (!index) return matches;
  // The index counts from 0 among the matches alone, and one past the end matches nothing.
  return *index < matches.size() ? std::vector{matches[*index]} : std::vector<Ref<SceneObject>>();
}

Result<Vec2> Target::Place() const { return Locate(false); }
Result<Vec2> Target::TouchPoint() const { return Locate(true); }

Result<Vec2> Target::Locate(bool touchable) const {
  // A point needs no object and is not probed: 960,540 becomes 640,360 on a screen of 1280 x 720.
  if (point) return *point / kLayout * Vec2(Screen::Size());
  std::optional<Failure> failure;
  for (const Ref<SceneObject>& object : Matches()) {
    if (!touchable) return AreaOf(*object).Min() + AreaOf(*object).Size() * fraction.value_or(Vec2(0.5f));
    // A touch may settle for a later match when the first is covered, whereas Place has already
    // returned the first one.
    const Result<Vec2> found = FindTouchPoint(*object, fraction ? std::vector{*fraction} : Fractions());
    if (found) return found;
    if (!failure) failure = Failure{found.Error()};
  }
  return failure.value_or(Fail("there is no active \"{}\"", Join(path, "/")));
}

std::string ListTouchable() {
  constexpr int kSpacing = 20;
  std::map<std::string, std::vector<Vec2>> found;
  // Probes 96 x 54 points, so an object smaller than the spacing can slip through.
  for (int y = kSpacing / 2; y < kLayout.y; y += kSpacing) {
    for (int x = kSpacing / 2; x < kLayout.x; x += kSpacing) {
      if (const auto hit = HitAt(Vec2(x, y) / kLayout * Vec2(Screen::Size()))) found[hit->Path()].emplace_back(x, y);
    }
  }
  std::string list;
  for (const auto& [path, points] : found) {
    // Gives a point that was hit, since the mean of them all could fall into a gap. It is in
    // layout units, so a journey can use it as it stands.
    list += fmt::format("  {} at {},{}\n", path, points[points.size() / 2].x, points[points.size() / 2].y);
  }
  return list;
}

}  // namespace Journey
