/*
 * Builds the list of news entries and asks the server for them once. The first OnToggleNews on a
 * visible page sends the request. UpdateNews takes the entries, makes a copy of NewsItem for each
 * and enters its parts in the four lists of the PageRearrange, which then stacks them. The entries
 * fill themselves in Show.
 */
#include "partner/ui/centre/news_page.h"

#include "partner/core/ozzet_data.h"
#include "partner/net/ozzet_network.h"
#include "partner/ui/centre/page_layout.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/canvas/toggle.h"
#include "platform/device/device.h"
#include "platform/scene/schema.h"
#include "platform/scene/template.h"

namespace Ozzet {
namespace {

/// The address is the server's, so it may start the browser and no other program.
void OnEventURL(const std::string& url) {
  const std::string scheme = Url::Scheme(url);
  if (scheme != "http" && scheme != "https") return Log::Warning("A news entry's link is not a web address");
  Device::OpenAddress(url);
}

}  // namespace

void UINewsComponent::Describe(Schema<UINewsComponent>& schema) {
  using Self = UINewsComponent;
  schema.Field("TitleBar", &Self::TitleBar);
  schema.Field("RectBG", &Self::RectBG);
  schema.Field("ImageBG", &Self::ImageBG);
  schema.Field("Title", &Self::Title);
  schema.Field("Kind", &Self::Kind);
  schema.Field("Content", &Self::Content);
  schema.Field("DropdownIcon", &Self::DropdownIcon);
  schema.Field("OpenURL", &Self::OpenURL);
  schema.Field("ToggleContent", &Self::ToggleContent);
  schema.Field("PageToggleContent", &Self::PageToggleContent);
  schema.Field("EventImage", &Self::EventImage);
}

void UINewsComponent::Show(const TNews& news) {
  const std::optional<DateTime> updated = news.UpdateDate();
  Kind->SetText(updated ? news.Kind() + " " + OzzetTextConst::AfterTime(*updated) : news.Kind());
  Title->SetText(news.Title());
  Content->SetText(news.Content());
  if (const std::string picture = news.ImageURL(); !picture.empty()) EventImage->Download(picture);

  const bool isLink = !news.EventURL.empty();
  // The link takes precedence: an entry with both a link and content shows the link button and
  // cannot be unfolded.
  const bool folds = !isLink && !news.Content().empty();
  ToggleContent->SetInteractable(folds);
  DropdownIcon->SetActive(folds);
  OpenURL->Object()->SetActive(isLink);
  // The handler keeps its own copy of the address, as a click comes long after this call has
  // returned. Each call adds a handler, so a second Show on the same entry would open the page
  // twice.
  OpenURL->onClick.Add({this, [url = news.EventURL] { OnEventURL(url); }});
  // This flips the state and does not set it, so NewsItem has to hold its section open for the
  // entry to end up folded.
  PageToggleContent->OnToggle();
}

void UIUserCenterComponentNews::Describe(Schema<UIUserCenterComponentNews>& schema) {
  using Self = UIUserCenterComponentNews;
  schema.Field("NewsAnchor", &Self::NewsAnchor);
  schema.Field("NewsItem", &Self::NewsItem);
  schema.Field("noNews", &Self::noNews);
  schema.Field("NewsRearrage", &Self::NewsRearrage);
  schema.Method("OnToggleNews", &Self::OnToggleNews);
}

void UIUserCenterComponentNews::UpdateNews(const std::vector<TNews>& news) {
  PageRearrange& stack = *NewsRearrage;
  for (const Ref<SceneObject>& entry : stack.TopItems) Destroy(entry);
  // The four lists are matched by index, and Rearrange does nothing when their lengths differ, so
  // they are emptied and filled together.
  stack.TopItems.clear();
  stack.TitleBars.clear();
  stack.RectBGs.clear();
  stack.ImageBGs.clear();

  for (const TNews& item : news) {
    const Ref<SceneObject> copy = Instantiate(NewsItem, NewsAnchor);
    copy->SetActive(true);
    const Ref<UINewsComponent> entry = copy->GetComponent<UINewsComponent>();
    entry->Show(item);
    stack.TopItems.push_back(copy);
    stack.TitleBars.push_back(entry->TitleBar);
    stack.RectBGs.push_back(entry->RectBG);
    stack.ImageBGs.push_back(entry->ImageBG);
  }
  noNews->SetActive(news.empty());
  Restack();
}

void UIUserCenterComponentNews::OnToggleNews() {
  // A call on a hidden page returns before the exchange below, so it does not use up the one
  // request.
  if (!Object()->IsActiveInHierarchy()) return;
  if (!std::exchange(mLookupNews, true)) OzzetNetwork::Get()->SendNews(OzzetData::GameKey);
  Restack();
}

void UIUserCenterComponentNews::Restack() {
  // News that come while another page is shown are stacked on the return to this one.
  if (Object()->IsActiveInHierarchy()) NewsRearrage->OnRearrange();
}

}  // namespace Ozzet
