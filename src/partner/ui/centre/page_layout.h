#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

inline namespace Engine {
class Image;
}

// For pages whose content has its size only at run time.
namespace Ozzet {

enum class RearrangeMode { Vertical, Horizontal };

/// Folds a section open and shut.
class PageToggle final : public Component {
 public:
  static void Describe(Schema<PageToggle>& schema);
  void OnToggle();

 private:
  Ref<SceneObject> UIDropdown;
  Ref<Image> BG;  // optional; enabled while the section is open
};

/// Stacks sections, each open or folded, after the first one, and sizes the scroll content to them.
class PageRearrange final : public Component {
 public:
  static void Describe(Schema<PageRearrange>& schema);
  /// Acts at the end of the frame, and only on two or more sections whose four lists are equally long.
  void OnRearrange() { StartTask(Rearrange()); }

  std::vector<Ref<SceneObject>> TopItems;
  std::vector<Ref<RectTransform>> TitleBars;  // the sizes when folded
  std::vector<Ref<RectTransform>> RectBGs;    // the sizes when open
  std::vector<Ref<Image>> ImageBGs;           // enabled when open

 private:
  Task Rearrange();
  /// Where the section after this one begins.
  float EndOf(size_t index) const;

  RearrangeMode Mode = RearrangeMode::Vertical;
  float Spacing = 0;
  Ref<RectTransform> ScrollView;  // optional
};

/// Sizes a panel to those of its items that are shown.
class PannelResize final : public Component {
 public:
  static void Describe(Schema<PannelResize>& schema);
  void OnResize();

 private:
  RearrangeMode Mode = RearrangeMode::Vertical;
  float ExtraSpace = 0;
  float Spacing = 0;  // for each item
  std::vector<Ref<RectTransform>> Items;
  Ref<RectTransform> ImageBG;
};

/// Shows a picture from the web. When it cannot be had, the image stays as it is.
class ImageDownloader final : public Component {
 public:
  static void Describe(Schema<ImageDownloader>& schema);
  /// On an inactive object, the download waits until it is shown.
  void Download(const std::string& url);

 private:
  void OnEnabled() override;
  Task Fetch();

  std::string ImageURL;
  Ref<Image> MainImage;
  bool pending = false;
};

}  // namespace Ozzet
