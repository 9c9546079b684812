#pragma once

#include <map>
#include <string>

#include "core/services/ozzet_singleton.h"
#include "platform/assets/resources.h"
#include "platform/base/delegate.h"

inline namespace Engine {
class Template;
}

namespace Ozzet {

/// Loads window templates ahead of their use, and keeps them for the run.
class OzzetResourceMgr final : public OzzetSingleton<OzzetResourceMgr> {
 public:
  /// The callback runs at once when the template is already there.
  void LoadUI(const std::string& name, Delegate<> callback = {});
  /// Abandons the load that was started last.
  void StopLoadUI();
  /// The kept template, else the resource loaded now. None when it is missing.
  Shared<Template> TemplateOf(const std::string& name) const;

 private:
  void OnCreated() override;
  Task asyncLoadUI(std::string name, Delegate<> callback);

  std::map<std::string, Shared<Template>> DUITemplate;
  TaskHandle mTempTask;
};

/// Tells a host when a partner window starts and stops covering the whole app.
class OzzetUINotification final : public OzzetSingleton<OzzetUINotification> {
 public:
  void SetNotification(Delegate<> show, Delegate<> hide);
  void ShowUINotification() const { mShowSDKUINotification(); }
  void HideUINotification() const { mHideSDKUINotification(); }

 private:
  void OnInit() override;

  Delegate<> mShowSDKUINotification, mHideSDKUINotification;
};

}  // namespace Ozzet
