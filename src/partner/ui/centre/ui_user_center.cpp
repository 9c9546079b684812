/*
 * Ties the pages of the parent centre together and hands each page's work to its component.
 * InitComponent fetches the page components and InitData then starts three of the pages, so the
 * remaining methods rely on the references stored there. Results for the account and news pages
 * are passed straight on. OnShow stops the timers, and both ways out, Leave and OnLogout, save the
 * screen-time settings before they close the window.
 */
#include "partner/ui/centre/ui_user_center.h"

#include "partner/core/ozzet_data.h"
#include "partner/core/ozzet_u.h"
#include "partner/ui/centre/account_page.h"
#include "partner/ui/centre/help_pages.h"
#include "partner/ui/centre/news_page.h"
#include "partner/ui/centre/screen_time_page.h"
#include "partner/ui/kit/ozzet_message_box.h"
#include "partner/ui/kit/ozzet_services.h"
#include "partner/ui/screen_time/ozzet_timer.h"
#include "platform/canvas/button.h"
#include "platform/canvas/toggle.h"
#include "platform/scene/schema.h"

namespace Ozzet {
namespace {

// A position in PageToggles, counted from 0, so this is the second toggle.
constexpr int kScreenTimeTab = 1;
constexpr int kLeaveQuestionText = 1006;

}  // namespace

void UIUserCenterComponent::Describe(Schema<UIUserCenterComponent>& schema) {
  using Self = UIUserCenterComponent;
  schema.Field("ButtonBack", &Self::ButtonBack);
  schema.Field("PanelProtected", &Self::PanelProtected);
  schema.Field("PanelAccount", &Self::PanelAccount);
  schema.Field("PanelNews", &Self::PanelNews);
  schema.Field("PanelHelp", &Self::PanelHelp);
  schema.Field("PanelAboutUs", &Self::PanelAboutUs);
  schema.Field("PageToggles", &Self::PageToggles);
}

void UIUserCenter::Describe(Schema<UIUserCenter>& schema) {
  // DoBack asks for this method by the same string, so the two spellings must change together.
  schema.Method("OnClose", &UIUserCenter::OnClose);
  schema.Method("DoBack", &UIUserCenter::DoBack);
}

// Works by switching the tab's toggle on, which leaves showing the panel to the template's
// binding. An index outside PageToggles makes at() throw.
void UIUserCenter::OpenPage(int index) { mComponent->PageToggles.at(index)->SetOn(true); }

void UIUserCenter::OnClose() {
  if (const Ref<OzzetMessageBox> box = OzzetMessageBox::Get()) {
    // No second action is given, so Cancel just closes the box and the centre stays open. When the
    // box's template is missing, the press has no effect.
    box->ShowMessage(OzzetTextConst::S(kLeaveQuestionText), {this, &UIUserCenter::Leave});
  }
}

void UIUserCenter::OnLogout() {
  OzzetUINotification::Get()->HideUINotification();
  mComProtected->saveProtectedSetting();
  OzzetU::Logout();
  Close();
}

void UIUserCenter::ReflashAccountUI(const OzzetMember& member) { mComAccount->ReflashAccountUI(member); }
void UIUserCenter::OnSendCodeSuccess() { mComAccount->OnSendCodeSuccess(); }
void UIUserCenter::ClearPasswordFields() { mComAccount->ClearChangePassword(); }
void UIUserCenter::UpdateNews(const std::vector<TNews>& news) { mComNews->UpdateNews(news); }

void UIUserCenter::InitComponent() {
  // Must come first, as the panels and the back button are reached through mComponent.
  mComponent = GetComponent<UIUserCenterComponent>();
  mComProtected = mComponent->PanelProtected->GetComponent<UIUserCenterComponentProtected>();
  mComAccount = mComponent->PanelAccount->GetComponent<UIUserCenterComponentAccount>();
  mComNews = mComponent->PanelNews->GetComponent<UIUserCenterComponentNews>();
  SetCallback(mComponent->ButtonBack, {this, &UIUserCenter::OnClose});
  mComAccount->Init({this, &UIUserCenter::OnLogout});

  // PanelProtected is left out of this list, because its tab is the one opened right after.
  for (const Ref<SceneObject>& panel :
       {mComponent->PanelAccount, mComponent->PanelNews, mComponent->PanelHelp, mComponent->PanelAboutUs}) {
    panel->SetActive(false);
  }
  OpenPage(kScreenTimeTab);
}

void UIUserCenter::InitData() {
  mComProtected->Init();
  mComponent->PanelHelp->GetComponent<UIUserCenterComponentHelp>()->Init();
  mComponent->PanelAboutUs->GetComponent<UIUserCenterComponentAboutUs>()->Init();
}

void UIUserCenter::OnShow() {
  OzzetTimer::Get()->StopAllTimer();
  OzzetNetwork::Get()->SendLoginByToken(OzzetData::Token);
}

void UIUserCenter::Leave() {
  // Saved while the window is still up: DestroyWhenHide keeps its default of true here, so Close
  // also destroys the centre.
  mComProtected->saveProtectedSetting();
  Close();
  OzzetTimer::Get()->SetRestTimer();
}

}  // namespace Ozzet
