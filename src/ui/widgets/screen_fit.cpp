/*
 * Makes three small adjustments to canvases and cameras: a sorting layer set at start, a tag set
 * on creation, and a view size refreshed in every frame from the parent's scale.
 */
#include "ui/widgets/screen_fit.h"

#include "platform/canvas/canvas.h"
#include "platform/graphics/camera.h"
#include "platform/scene/schema.h"

void FullScreenBackground::Describe(Schema<FullScreenBackground>& schema) {
  schema.Field("thisCanvas", &FullScreenBackground::thisCanvas);
}

void FullScreenBackground::Start() { thisCanvas->layer = SortingLayer::UI; }

void SetOrthographicSize::Update() {
  constexpr float kSizeAtFullScale = 5;
  const Ref<Camera> camera = GetComponent<Camera>();
  const Ref<SceneObject> parent = Object()->Parent();
  // A z scale of 0.5 gives a size of 2.5. With no camera or no parent, nothing changes.
  if (camera && parent) camera->orthographicSize = kSizeAtFullScale * parent->GetTransform()->LocalScale().z;
}

void SetCameraTag::OnCreated() {
  if (Object()->Tag() == Camera::kMainTag) Log::Info("SetCameraTag, tag is MainCamera !!!");
  Object()->SetTag(std::string(Camera::kMainTag));
}
