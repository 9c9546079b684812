#pragma once

#include <vector>

#include "platform/scene/component.h"

inline namespace Engine {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace Engine

namespace Ozzet {

class ImageDownloader;
class PageRearrange;
class PageToggle;
struct TNews;

/// One entry of the news page. It folds open to its content, or else leads to a web page.
class UINewsComponent final : public Component {
 public:
  static void Describe(Schema<UINewsComponent>& schema);
  /// Fills it, folded.
  void Show(const TNews& news);

  Ref<RectTransform> TitleBar, RectBG;
  Ref<Image> ImageBG;

 private:
  Ref<Text> Title, Kind, Content;
  Ref<SceneObject> DropdownIcon;
  Ref<Button> OpenURL;
  Ref<Toggle> ToggleContent;
  Ref<PageToggle> PageToggleContent;
  Ref<ImageDownloader> EventImage;
};

/// The news page, which asks for the news when it is first shown.
class UIUserCenterComponentNews final : public Component {
 public:
  static void Describe(Schema<UIUserCenterComponentNews>& schema);
  void UpdateNews(const std::vector<TNews>& news);

 private:
  void OnToggleNews();
  void Restack();

  Ref<SceneObject> NewsAnchor, NewsItem;
  Ref<SceneObject> noNews;  // shown while there are no entries
  Ref<PageRearrange> NewsRearrage;
  bool mLookupNews = false;
};

}  // namespace Ozzet
