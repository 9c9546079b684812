#pragma once

#include <vector>

#include "platform/graphics/picture.h"
#include "platform/math/geometry.h"

namespace AssetCompiler {

/// Spreads from the seeds to their four neighbours and on, nearest first. Pixels are numbered row by row.
/// `claim(from, to)` says whether it takes `to` now, which it may do once. Gives the seeds and all that was claimed.
template <class Claim>
std::vector<int> Flood(Int2 size, std::vector<int> seeds, Claim claim) {
  for (std::size_t next = 0; next < seeds.size(); ++next) {
    const int from = seeds[next];
    const auto visit = [&](int to) {
      if (claim(from, to)) seeds.push_back(to);
    };
    if (from % size.x > 0) visit(from - 1);
    if (from % size.x < size.x - 1) visit(from + 1);
    if (from >= size.x) visit(from - size.x);
    if (from + size.x < size.x * size.y) visit(from + size.x);
  }
  return seeds;
}

/// Gives every clear pixel the colour of the nearest drawn one, so that filtering mixes no black into the edges.
void BleedColors(Picture& picture);

/// The box around the pixels that are not clear; empty when all are.
Rect DrawnArea(const Picture& picture);

}  // namespace AssetCompiler
