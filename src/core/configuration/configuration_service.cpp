/*
 * Fills the store at initialization from the shipped configuration, with deployment settings laid
 * over it, and then logs the result through the console command "about". The getters read that
 * store, so before initialization they find it empty.
 */
#include "core/configuration/configuration_service.h"

#include "core/configuration/configuration_serializer.h"
#include "core/console/console_view.h"
#include "platform/base/strings.h"
#include "platform/device/date_time.h"
#include "platform/runtime/application.h"
#include "platform/storage/profile.h"
#include "platform/storage/settings.h"

namespace Quorrin::Configuration::Local {
namespace {

constexpr char kProductName[] = "Vantel";

}  // namespace

std::string ConfigurationService::DeploymentTarget() const {
  const std::string target = store.Item("App.Deployment");
  // Only an empty or absent value is replaced. Any other text is returned as it is, even if it is
  // neither of the two documented names.
  return target.empty() ? "staging" : target;
}

void ConfigurationService::OnInitialize() {
  const Collections::DataStore shipped = ConfigurationSerializer::LoadFromResources("Data/Config/AppConfig");
  // Only shipped keys are looked up, so a setting under any other name has no effect here.
  for (const auto& [key, value] : shipped.Items()) store.SetItem(key, Settings::Find(key).value_or(value));

  // Must precede the call below, which would otherwise report an unknown command.
  UI::ConsoleView::RegisterCommand("about", {this, &ConfigurationService::PrettyPrintAbout});
  UI::ConsoleView::ExecuteCommand("about", {});
}

void ConfigurationService::PrettyPrintAbout(const std::vector<std::string>& args) const {
  std::vector<std::string> lines{
      fmt::format(" *** {} - Now:{} - UtcNow:{} *** ", kProductName, DateTime::Now().ToText(),
                  DateTime::UtcNow().ToText()),
      " --- Engine Configuration --- ",
      fmt::format(" - BundleId: {}, OzzetBundleId: ", BundleId()),
      fmt::format(" - Version: {}", Application::Version()),
      fmt::format(" - PersistentDataPath: {}", Profile::Folder().string()),
      fmt::format(" - StreamingAssetsPath: {}", Application::StreamingFolder().string()),
      " --- App Configuration --- ",
  };
  // Lists the values in force, overrides included.
  for (const auto& [key, value] : Items()) lines.push_back(fmt::format("{}: {}", key, value));
  Log::Info("{}\n\n", Join(lines, "\n"));
}

}  // namespace Quorrin::Configuration::Local
