/*
 * Carries a partner window from its template to its end. OzzetUIBase::Get has CreateObject copy
 * the template under a shared holder object, and then calls Prepare to fill in the texts and run
 * the setup hooks. After that, Show switches the window on or off and calls the matching hook,
 * where hiding destroys the window by default.
 */
#include "partner/ui/kit/ozzet_ui_base.h"

#include <algorithm>

#include "partner/ui/kit/ozzet_services.h"
#include "partner/ui/kit/ozzet_text_const.h"
#include "partner/ui/kit/ozzet_ui_ext.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/canvas/button.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/schema.h"
#include "platform/scene/template.h"

namespace Ozzet {
namespace {

constexpr char kHolderName[] = "OzzetEventSystem";
constexpr int kHolderLayer = 31;
constexpr double kBackDelay = 0.2;  // seconds

// Finds the holder by name, so it is set up once and later windows share it.
Ref<SceneObject> Holder() {
  if (const Ref<SceneObject> found = FindObject(kHolderName)) return found;
  const Ref<SceneObject> holder = SceneObject::Create(kHolderName);
  holder->SetLayer(kHolderLayer);
  holder->KeepAcrossScenes();
  // Either event system may become the current one, so drags must begin alike under both.
  const Ref<EventSystem> apps = EventSystem::Current();
  const Ref<EventSystem> own = holder->AddComponent<EventSystem>();
  if (apps) own->dragThreshold = apps->dragThreshold;
  // Done before the first window is copied, as its labels are filled from this table.
  OzzetTextConst::InitText();
  return holder;
}

}  // namespace

void OzzetWindow::Describe(Schema<OzzetWindow>& schema) { schema.Method("Close", &OzzetWindow::Close); }

Ref<SceneObject> OzzetWindow::CreateObject(const std::string& name) {
  const Shared<Template> original = OzzetResourceMgr::Get()->TemplateOf(name);
  if (!original) {
    Log::Error("There is no window template named {}", name);
    return nullptr;
  }
  const Ref<SceneObject> copy = Instantiate(original, Holder());
  copy->SetName(name);
  return copy;
}

void OzzetWindow::Prepare() {
  InitDefaultText(Object());
  InitComponent();
  InitData();
}

void OzzetWindow::InitDefaultText(const Ref<SceneObject>& obj) {
  // Inactive labels are included, or a part that is revealed later would show bare ids.
  for (const Ref<Text>& label : obj->GetComponentsInChildren<Text>(Inactive::Include)) {
    // Once translated, a label no longer holds its number, so the id is remembered. This lets a
    // later call put the same label into another language.
    const auto known = std::ranges::find_if(mLabelTextID, [&](const auto& entry) { return entry.first == label; });
    if (known != mLabelTextID.end()) {
      label->SetText(OzzetTextConst::S(known->second));
    } else if (const auto id = ParseNumber<int>(label->GetText()); id && OzzetTextConst::HasText(*id)) {
      // Reached just for numbers that have a row; any other number stays on the label as plain
      // text.
      mLabelTextID.emplace_back(label, *id);
      label->SetText(OzzetTextConst::S(*id));
    }
  }
  InitText();
}

void OzzetWindow::Show(bool visible) {
  // The object outlives Destroy until the end of the frame, so a late Show or a second Close can
  // still arrive.
  if (destroyed) return;
  Owner().SetActive(visible);
  visible ? OnShow() : OnHide();
}

void OzzetWindow::OnHide() {
  // An override that does not call this leaves the hidden window in existence.
  if (DestroyWhenHide) Destroy();
}

void OzzetWindow::Destroy() {
  // Makes OzzetUIBase::Exists false at once, so Get does not hand out the dying window.
  destroyed = true;
  // Drops a back action that is still waiting.
  CancelInvoke();
  Owner().SetActive(false);
  Engine::Destroy(Object());
}

void OzzetWindow::InvokeOnceSoon(std::string_view method) {
  // Two presses of the back key within 0.2 s thus lead to one run.
  if (!IsInvoking(method)) Invoke(method, kBackDelay);
}

void OzzetWindow::SetButtonColor(const Ref<Button>& btn, const Color& color) {
  if (const Ref<Image> image = btn->GetComponent<Image>()) image->color = color;
}

void OzzetWindow::SetCallback(const Ref<Button>& btn, Delegate<> callback) {
  OzzetUIExt::SetCallback(btn, std::move(callback));
}

}  // namespace Ozzet
