/*
 * Lays out pages from the sizes their parts have at run time, and fetches pictures for them.
 * PageToggle folds a section, PageRearrange places each section by the end of the one before it,
 * and PannelResize adds up the items that are shown. PageRearrange takes a section as open while
 * its ImageBGs entry is enabled, so that image has to follow the folding before the stack is
 * worked out.
 */
#include "partner/ui/centre/page_layout.h"

#include "platform/canvas/image.h"
#include "platform/graphics/texture.h"
#include "platform/net/web_request.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/schema.h"

namespace Ozzet {
namespace {

/// A news picture, which the parent centre shows a few hundred pixels wide.
constexpr std::uint64_t kLargestNewsImageBytes = std::uint64_t{8} << 20;

int AxisOf(RearrangeMode mode) { return mode == RearrangeMode::Horizontal ? 0 : 1; }

void SetLength(RectTransform& rectangle, int axis, float length) {
  Vec2 size = rectangle.Size();
  size[axis] = length;
  rectangle.SetSize(size);
}

}  // namespace

void PageToggle::Describe(Schema<PageToggle>& schema) {
  schema.Field("UIDropdown", &PageToggle::UIDropdown);
  schema.Field("BG", &PageToggle::BG);
  schema.Method("OnToggle", &PageToggle::OnToggle);
}

void PageToggle::OnToggle() {
  if (!UIDropdown) return;
  UIDropdown->SetActive(!UIDropdown->IsActive());
  if (BG) BG->SetEnabled(UIDropdown->IsActive());
}

void PageRearrange::Describe(Schema<PageRearrange>& schema) {
  schema.Field("Mode", &PageRearrange::Mode);
  schema.Field("Spacing", &PageRearrange::Spacing);
  schema.Field("ScrollView", &PageRearrange::ScrollView);
  schema.Field("TopItems", &PageRearrange::TopItems);
  schema.Field("TitleBars", &PageRearrange::TitleBars);
  schema.Field("RectBGs", &PageRearrange::RectBGs);
  schema.Field("ImageBGs", &PageRearrange::ImageBGs);
  schema.Method("OnRearrange", &PageRearrange::OnRearrange);
}

Task PageRearrange::Rearrange() {
  // The lists and sizes are read after this wait, so changes made later in the same frame still
  // count.
  co_await EndOfFrame();
  const size_t count = TopItems.size();
  if (count < 2 || TitleBars.size() != count || RectBGs.size() != count || ImageBGs.size() != count) co_return;

  // The order must be forward, since EndOf(next - 1) reads the position just given to the section
  // before. Vertically, with a first section at 0 that is 100 high and a spacing of 10, the second
  // goes to 0 - 100 - 10 = -110. If that one is 50 high, the end is at -170 and the scroll length
  // becomes 170.
  for (size_t next = 1; next < count; ++next) {
    if (!TitleBars[next]) continue;
    const Ref<Transform> item = TopItems[next]->GetTransform();
    Vec3 position = item->LocalPosition();
    position[AxisOf(Mode)] = EndOf(next - 1);
    item->SetLocalPosition(position);
  }
  if (ScrollView) SetLength(*ScrollView, AxisOf(Mode), std::abs(EndOf(count - 1)));
}

float PageRearrange::EndOf(size_t index) const {
  const int axis = AxisOf(Mode);
  // A section without a rectangle counts as having no length, but the spacing is still taken off.
  const Ref<RectTransform>& shown = ImageBGs[index]->IsEnabled() ? RectBGs[index] : TitleBars[index];
  return TopItems[index]->GetTransform()->LocalPosition()[axis] - (shown ? shown->Size()[axis] : 0) - Spacing;
}

void PannelResize::Describe(Schema<PannelResize>& schema) {
  schema.Field("Mode", &PannelResize::Mode);
  schema.Field("ExtraSpace", &PannelResize::ExtraSpace);
  schema.Field("Spacing", &PannelResize::Spacing);
  schema.Field("Items", &PannelResize::Items);
  schema.Field("ImageBG", &PannelResize::ImageBG);
}

void PannelResize::OnResize() {
  float length = ExtraSpace;
  for (const Ref<RectTransform>& item : Items) {
    const SceneObject& object = *item->Object();
    // Vertically an item counts by its own switch, even under a hidden parent; horizontally its
    // parents must be active too.
    const bool counts = Mode == RearrangeMode::Vertical ? object.IsActive() : object.IsActiveInHierarchy();
    if (counts) length += item->Size()[AxisOf(Mode)] + Spacing;
  }
  SetLength(*ImageBG, AxisOf(Mode), length);
}

void ImageDownloader::Describe(Schema<ImageDownloader>& schema) {
  schema.Field("MainImage", &ImageDownloader::MainImage);
}

void ImageDownloader::Download(const std::string& url) {
  ImageURL = url;
  // This leaves the request to OnEnabled when the object is inactive now.
  pending = true;
  if (IsActiveAndEnabled()) StartTask(Fetch());
}

void ImageDownloader::OnEnabled() {
  if (pending) StartTask(Fetch());
}

Task ImageDownloader::Fetch() {
  const WebRequest request = WebRequest::Get(ImageURL, {.largestBody = kLargestNewsImageBytes});
  co_await request;
  // The flag is cleared on failure as well, so showing the object again does not repeat a failed
  // download.
  pending = false;
  if (!request.Succeeded()) co_return;
  if (Result<Picture> picture = Picture::Decode(request.Body())) {
    MainImage->SetTexture(Texture::Create(std::move(*picture)));
  }
}

}  // namespace Ozzet
