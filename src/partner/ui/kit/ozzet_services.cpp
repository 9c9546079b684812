/*
 * Keeps window templates by name, and holds the two callbacks of a host. LoadUI fills the map in
 * the background, and TemplateOf reads from it or falls back to a direct load.
 */
#include "partner/ui/kit/ozzet_services.h"

#include "partner/ui/kit/ozzet_ui_base.h"
#include "platform/scene/template.h"

namespace Ozzet {

void OzzetResourceMgr::OnCreated() { Owner().KeepAcrossScenes(); }

void OzzetResourceMgr::LoadUI(const std::string& name, Delegate<> callback) {
  if (DUITemplate.contains(name)) return callback();
  // Overwritten by each new load, so StopLoadUI no longer reaches an earlier one.
  mTempTask = StartTask(asyncLoadUI(name, std::move(callback)));
}

// Both parameters are taken by value, because the coroutine goes on after LoadUI has returned.
Task OzzetResourceMgr::asyncLoadUI(std::string name, Delegate<> callback) {
  const Future<Shared<Template>> loading = Resources().LoadAsync<Template>(OzzetWindow::TEMPLATE_PATH + name);
  Shared<Template> loaded = co_await loading;
  // When two loads of one name overlap, the first result stays.
  DUITemplate.try_emplace(name, std::move(loaded));
  callback();
}

void OzzetResourceMgr::StopLoadUI() { mTempTask.Stop(); }

Shared<Template> OzzetResourceMgr::TemplateOf(const std::string& name) const {
  const auto kept = DUITemplate.find(name);
  // A template loaded here is not added to the map.
  return kept != DUITemplate.end() ? kept->second : Resources().Load<Template>(OzzetWindow::TEMPLATE_PATH + name);
}

void OzzetUINotification::OnInit() { Owner().KeepAcrossScenes(); }

void OzzetUINotification::SetNotification(Delegate<> show, Delegate<> hide) {
  mShowSDKUINotification = std::move(show);
  mHideSDKUINotification = std::move(hide);
}

}  // namespace Ozzet
