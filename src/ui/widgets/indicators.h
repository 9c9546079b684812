#pragma once

#include "platform/scene/component.h"

inline namespace Engine {
class Image;
class Text;
}  // namespace Engine

class DownloadProgressBar final : public Component {
 public:
  static void Describe(Schema<DownloadProgressBar>& schema);
  /// 0..1.
  void SetProgressBarAmount(float value);

 private:
  Ref<Image> ProgressBar;
};

/// A badge with the number of new stickers.
class StickersNewlyCount final : public Component {
 public:
  static void Describe(Schema<StickersNewlyCount>& schema);
  void RefreshCountText(int Num);

  int countNum = 0;

 private:
  Ref<Text> NewlyCountText;
};

namespace Vantel::UI {

class CustomButtonState : public Component {
 public:
  enum class State { Available, Locked };
  virtual void SetState(State state) = 0;
};

/// A playset's portal swirls and sparkles while it is open, and barely turns while it is locked.
class PortalButtonState final : public CustomButtonState {
 public:
  static void Describe(Schema<PortalButtonState>& schema);
  void SetState(State state) override;

 private:
  Ref<Image> PortalImage, SplashesImage;
  Ref<SceneObject> PortalSparklesParticles;
  bool initialized = false;
};

namespace Utility {

/// Lets touches through the clear parts of an image.
class ImageAlphaThreshold final : public Component {
 public:
  static void Describe(Schema<ImageAlphaThreshold>& schema);

 private:
  void Start() override;

  Ref<Image> image;
  float alphaHitTestMinimumThreshold = 1;
};

}  // namespace Utility

namespace Scan {

/// Only marks a button.
class SelectionButton final : public Component {};

}  // namespace Scan
}  // namespace Vantel::UI
