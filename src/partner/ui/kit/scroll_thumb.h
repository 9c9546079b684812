#pragma once

#include "platform/scene/component.h"

inline namespace Engine {
class ScrollView;
}

namespace Ozzet {

/// Covers as much of its parent's height as a vertical view shows of its content, so that a reader sees that there is
/// more. Its image is hidden while everything fits.
class ScrollThumb final : public Component {
 public:
  static void Describe(Schema<ScrollThumb>& schema);

 private:
  void LateUpdate() override;

  Ref<ScrollView> view;
};

}  // namespace Ozzet
