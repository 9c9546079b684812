/*
 * Turns a time into a value or a colour by finding the two neighbours around it and blending
 * between them. The constructor sorts the keys, and the binary search in `Curve::Evaluate` rests
 * on that order. `Gradient` searches its stops as they are, so whoever fills them must keep them
 * sorted.
 */
#include "platform/math/curve.h"

#include "platform/math/math.h"

inline namespace Engine {

Curve::Curve(std::vector<Key> unsorted, Blend blend, Wrap wrap) : keys(std::move(unsorted)), blend(blend), wrap(wrap) {
  std::ranges::stable_sort(keys, {}, &Key::time);
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  const float start = keys.front().time;
  // With keys from time 1 to 3, 3.5 becomes 1.5 here and 2.5 under PingPong.
  if (wrap == Wrap::Loop) time = start + Repeat(time - start, EndTime() - start);
  if (wrap == Wrap::PingPong) time = start + PingPong(time - start, EndTime() - start);

  // The first key strictly later than the time, so `span` is above zero even where keys share a
  // time.
  const size_t next = std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin();
  if (next == 0) return keys.front().value;
  if (next == keys.size()) return keys.back().value;

  const Key& from = keys[next - 1];
  const Key& to = keys[next];
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  if (blend == Blend::Step) return from.value;
  if (blend == Blend::Linear) return Lerp(from.value, to.value, t);

  const float leaving = from.slopeOut.value_or(NaturalSlope(next - 1)) * span;
  const float arriving = to.slopeIn.value_or(NaturalSlope(next)) * span;
  // The smooth step is level at both keys; the added term brings in the two slopes and is 0 at
  // either key.
  return SmoothStep(from.value, to.value, t) + t * (1 - t) * ((1 - t) * leaving - t * arriving);
}

float Curve::NaturalSlope(size_t index) const {
  if (index == 0 || index + 1 == keys.size()) return 0;
  const auto slopeAfter = [&](size_t at) {
    const float span = keys[at + 1].time - keys[at].time;
    return span > 0 ? (keys[at + 1].value - keys[at].value) / span : 0;
  };
  const float before = slopeAfter(index - 1);
  const float after = slopeAfter(index);
  // The harmonic mean leans to the flatter side: slopes 1 and 3 give 1.5. A peak, a valley or a
  // flat side gives 0.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

Color Gradient::Evaluate(float time) const {
  if (stops.empty()) return kWhite;
  const auto next = std::ranges::upper_bound(stops, time, {}, &Stop::time);
  if (next == stops.begin()) return stops.front().color;
  if (next == stops.end()) return stops.back().color;
  return Lerp(next[-1].color, next->color, InverseLerp(next[-1].time, next->time, time));
}

}  // namespace Engine
