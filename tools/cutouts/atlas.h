#pragma once

#include <vector>

#include "platform/graphics/picture.h"

namespace AssetCompiler {

/// Pictures packed side by side on as few sheets as they need.
struct Atlas {
  struct Slot {
    int sheet = 0;
    Int2 corner;
  };

  /// Each picture gets a margin of its own edge pixels, so that filtering takes nothing from its neighbours.
  static Atlas Pack(const std::vector<const Picture*>& pictures);

  std::vector<Picture> sheets;
  std::vector<Slot> slots;  // one for each picture
};

}  // namespace AssetCompiler
