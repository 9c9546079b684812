/*
 * Finds walking routes over the floors that have been added. `FindPath` snaps both ends to their
 * nearest points, then `ShortestChain` searches the links between these, which `Neighbours` lays
 * out anew for each search. The floors live in one shared store, which holds on to their data
 * until `Remove`.
 */
#include "platform/navigation/navigation.h"

#include <limits>
#include <map>
#include <queue>

#include "platform/scene/schema.h"

inline namespace Engine {
namespace {

struct Floors {
  std::map<Navigation::Handle, Shared<NavigationData>> added;
  // Only counts up, so a removed handle is not given out again.
  Navigation::Handle last = 0;
};

Floors& TheFloors() {
  static Floors floors;
  return floors;
}

// Without any point to choose, `data` stays null. The pointer does not own the floor, which the
// store must still hold while it is used.
struct Nearest {
  const NavigationData* data = nullptr;
  int point = -1;
  float distance = std::numeric_limits<float>::infinity();
};

Nearest NearestPoint(const Vec3& place) {
  Nearest nearest;
  for (const auto& [handle, data] : TheFloors().added) {
    for (int index = 0; index < static_cast<int>(data->points.size()); ++index) {
      const float distance = glm::distance(place, data->points[index]);
      // On a tie the earlier point wins, and the floor with the lower handle.
      if (distance < nearest.distance) nearest = {data.get(), index, distance};
    }
  }
  return nearest;
}

// Lists for each point those it leads to. Links work both ways.
std::vector<std::vector<int>> Neighbours(const NavigationData& data) {
  const int count = static_cast<int>(data.points.size());
  std::vector<std::vector<int>> neighbours(count);
  for (const Int2& link : data.links) {
    const int a = link.x, b = link.y;
    if (a < 0 || b < 0 || a >= count || b >= count || a == b) continue;
    neighbours[a].push_back(b);
    neighbours[b].push_back(a);
  }
  // This asks about the links as written: if there are some but all were skipped above, the points
  // stay apart and the floor does not count as open.
  if (data.links.empty()) {
    for (int a = 0; a < count; ++a) {
      for (int b = 0; b < count; ++b) {
        if (a != b) neighbours[a].push_back(b);
      }
    }
  }
  return neighbours;
}

/// The points from `start` to `goal`, both included, or none when they are not linked.
std::vector<int> ShortestChain(const NavigationData& data, int start, int goal) {
  const std::vector<std::vector<int>> neighbours = Neighbours(data);
  std::vector<float> reached(data.points.size(), std::numeric_limits<float>::infinity());
  std::vector<int> previous(data.points.size(), -1);
  using Entry = std::pair<float, int>;
  // `std::greater` puts the shortest distance on top.
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  reached[start] = 0;
  open.emplace(0, start);
  while (!open.empty()) {
    const auto [distance, point] = open.top();
    open.pop();
    // The first time the goal is taken out, its distance is final, because whatever is still open
    // is at least as far.
    if (point == goal) break;
    // A point is queued again whenever a shorter way to it turns up; this passes over the older,
    // longer entries.
    if (distance > reached[point]) continue;
    for (const int next : neighbours[point]) {
      const float through = distance + glm::distance(data.points[point], data.points[next]);
      // Equal counts as no better, so points in the same place cannot send each other round in
      // circles, and the start never gets a predecessor.
      if (through >= reached[next]) continue;
      reached[next] = through;
      previous[next] = point;
      open.emplace(through, next);
    }
  }
  if (reached[goal] == std::numeric_limits<float>::infinity()) return {};
  std::vector<int> chain;
  // Walks back from the goal until the start, whose predecessor is still -1.
  for (int point = goal; point != -1; point = previous[point]) chain.insert(chain.begin(), point);
  return chain;
}

}  // namespace

void NavigationData::Describe(Schema<NavigationData>& schema) {
  schema.Field("points", &NavigationData::points);
  schema.Field("links", &NavigationData::links);
}

Navigation::Handle Navigation::Add(const Shared<NavigationData>& data) {
  if (!data) return 0;
  Floors& floors = TheFloors();
  // Handles begin at 1, which keeps 0 for none. Data added twice gets two handles and stays until
  // both are removed.
  floors.added.emplace(++floors.last, data);
  return floors.last;
}

void Navigation::Remove(Handle handle) { TheFloors().added.erase(handle); }

std::vector<Vec3> Navigation::FindPath(const Vec3& from, const Vec3& to) {
  const Nearest start = NearestPoint(from), goal = NearestPoint(to);
  // Floors are not joined to each other, however close they lie, so ends on different data have no
  // path.
  if (!start.data || start.data != goal.data) return {};
  if (start.point == goal.point) return {to};
  std::vector<Vec3> corners;
  // With linked points at x 0, 5 and 10, going from x 1 to x 9 gives the corners 0, 5, 10 and 9:
  // the first may lie behind the walker.
  for (const int point : ShortestChain(*start.data, start.point, goal.point)) {
    corners.push_back(start.data->points[point]);
  }
  if (corners.empty()) return {};
  corners.push_back(to);
  return corners;
}

}  // namespace Engine
