/*
 * Fills the caller's type list, grouped by the part of the interface that the classes belong to.
 */
#include "partner/ui/parent_types.h"

#include "partner/ui/centre/account_page.h"
#include "partner/ui/centre/child_profiles.h"
#include "partner/ui/centre/help_pages.h"
#include "partner/ui/centre/news_page.h"
#include "partner/ui/centre/page_layout.h"
#include "partner/ui/centre/screen_time_page.h"
#include "partner/ui/centre/ui_user_center.h"
#include "partner/ui/screen_time/ozzet_rest.h"
#include "partner/ui/screen_time/ozzet_timer.h"
#include "partner/ui/screen_time/ui_parental_lock.h"
#include "platform/scene/schema.h"

// It stands outside namespace Ozzet, so the directive inside brings the class names into reach for
// this body alone.
void AddParentTypes(TypeList& types) {
  using namespace Ozzet;
  // OzzetRest fetches an OzzetRestComponent from its own object, so the two belong together here.
  types.Add<OzzetTimer, OzzetRest, OzzetRestComponent>();
  types.Add<UIParentalLock, UIParentalLockComponent, ParentCentreButton>();
  types.Add<PageToggle, PageRearrange, PannelResize, ImageDownloader>();
  types.Add<UIUserCenter, UIUserCenterComponent, UIUserCenterComponentProtected>();
  types.Add<UIUserCenterComponentAccount, ChildProfiles, UIUserCenterComponentNews, UINewsComponent>();
  types.Add<UIUserCenterComponentHelp, UIUserCenterComponentAboutUs>();
}
