#include "partner/types.h"

#include "partner/core/ozzet_login.h"
#include "partner/core/ozzet_u_callback.h"
#include "partner/ui/kit/ozzet_controls.h"
#include "partner/ui/kit/ozzet_hint.h"
#include "partner/ui/kit/ozzet_message_box.h"
#include "partner/ui/kit/ozzet_notices.h"
#include "partner/ui/kit/scroll_thumb.h"
#include "partner/ui/legal/ozzet_links.h"
#include "partner/ui/legal/ozzet_privacy_policy.h"
#include "partner/ui/parent_types.h"
#include "platform/scene/schema.h"

void AddPartnerTypes(TypeList& types) {
  using namespace Ozzet;
  types.Add<OzzetLogin, OzzetUCallback>();
  types.Add<OzzetWindow, OzzetHint, OzzetHintComponent, OzzetLoading, OzzetMessageBox, OzzetMessageBoxComponent>();
  types.Add<OzzetNotice, OzzetNoticeComponent, OzzetNoticeMessageBox, OzzetNoticeMessageBoxComponent>();
  types.Add<OzzetToggleAni, OzzetToggleTextColor, OzzetSlider, OzzetInteractableObj, OzzetBackKey, ScrollThumb>();
  types.Add<OzzetPrivacyPolicy, OzzetCrossPromotion, OzzetUnderline>();
  AddParentTypes(types);
}
