#pragma once

#include <memory>

#include "platform/math/curve.h"

inline namespace Engine {
class Texture;
}

namespace Vantel {
inline namespace MiscellaneousExtensions {

template <class List>
bool IsEmpty(const List& list) {
  return list.empty();
}

/// -1 when it is empty.
template <class List>
int GetLastIndex(const List& list) {
  return static_cast<int>(list.size()) - 1;
}

// These three give an empty value when there is no element.
template <class List>
typename List::value_type GetLast(const List& list) {
  return list.empty() ? typename List::value_type{} : list.back();
}

template <class Array>
typename Array::value_type GetLastItem(const Array& array) {
  return GetLast(array);
}

template <class List>
typename List::value_type RemoveLast(List& list) {
  auto last = GetLast(list);
  if (!list.empty()) list.pop_back();
  return last;
}

/// The curve's value at a time, mapped from the range of its keys' times, not of their values, onto a new range.
float RemapValue(const Curve& animCurve, float time, float newMin, float newMax);

/// Runs from left to right, or from the bottom up.
std::shared_ptr<Texture> ToGradientTexture(const Gradient& gradient, int outputWidth, int outputHeight,
                                           bool isVertical);
bool IsEquivelent(const Gradient& gradient, const Gradient& other);

}  // namespace MiscellaneousExtensions
}  // namespace Vantel
