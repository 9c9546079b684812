#include "core/remote/remote_config.h"

#include "core/console/console_view.h"
#include "platform/base/names.h"
#include "platform/base/strings.h"
#include "platform/storage/profile.h"
#include "platform/storage/settings.h"
#include "platform/storage/xml.h"

namespace Quorrin::Configuration::Remote {
namespace {

using UI::ConsoleView;

constexpr float kFileCheckPeriod = 2;  // seconds

template <class Service>
Ref<Service> TheService() {
  static Ref<Service> instance;
  if (!instance) instance = SceneObject::Create("(Service) " + ShortTypeName(typeid(Service)))->AddComponent<Service>();
  return instance;
}

}  // namespace

RemoteConfig::RemoteConfig(const char* baseAddressSetting, const char* fileName, const char* eTagKey)
    : baseAddressSetting(baseAddressSetting),
      fileName(fileName),
      file{.eTagKey = eTagKey, .logTag = "RemoteConfig", .description = "remote config"} {}

void RemoteConfig::OnCreated() {
  Object()->KeepAcrossScenes();
  file.url = RemoteFile::Address(Settings::Get(baseAddressSetting), fileName);
  file.path = Profile::Folder() / fileName;
  ConsoleView::RegisterCommand("remote_cfg_info", {this, &RemoteConfig::PrintInfo});
  ConsoleView::RegisterCommand("remote_cfg_add", {this, &RemoteConfig::AddTemporaryValue});
  Log::Info("Remote Confug URL: {}", file.url);
  StartTask(Fetch());
}

Task RemoteConfig::Fetch() {
  co_await ReadCopy();
  const RemoteFile::Check parses = [this](const std::string& text) { return TryParseRemoteConfig(text); };
  co_await file.Refresh(parses);
}

Task RemoteConfig::ReadCopy() {
  const auto read = RunInBackground([path = file.path] { return Files::ReadText(path); });
  const Result<std::string>& text = co_await read;
  file.isOnDisk = text && !text->empty();
  if (file.isOnDisk && !TryParseRemoteConfig(*text)) {
    Log::Error("RemoteConfig: Local remoteconfig.xml is invalid!");
    file.isOnDisk = false;
  }
}

RemoteConfig::Values RemoteConfig::ReadValues(const std::string& document) {
  const XmlElement root = *XmlElement::Parse(document);
  // Any other XML document would otherwise pass for a config without values.
  if (root.FindAll("ConfigVars").empty()) throw std::runtime_error("The document holds no remote config.");
  Values values;
  for (const XmlElement* element : root.FindAll("ConfigVar")) {
    const std::string name = element->Attribute("Name").value_or("");
    const std::optional<std::string> value = element->Attribute("Value");
    if (name.empty() || !value) continue;
    if (std::ranges::count(values, name, &Values::value_type::first) > 0) {
      throw std::runtime_error(fmt::format("The remote config names \"{}\" twice.", name));
    }
    values.emplace_back(name, ParseConfigValue(*value));
  }
  return values;
}

bool RemoteConfig::TryParseRemoteConfig(const std::string& remoteConfigData) try {
  configVars = ReadValues(remoteConfigData);
  isReady = true;
  updated.Trigger(this);
  return true;
} catch (const std::exception& error) {
  Log::Error("RemoteConfig: {}", error.what());
  return false;
}

const ConfigValue* RemoteConfig::Find(std::string_view key) const {
  const auto entry = std::ranges::find(configVars, key, &Values::value_type::first);
  return entry == configVars.end() ? nullptr : &entry->second;
}

void RemoteConfig::AddRemoteConfigUpdatedEvent(UpdatedHandler handler) {
  if (isReady) handler(this);
  updated.AddListener(std::move(handler));
}

std::string RemoteConfig::ToString() const {
  if (configVars.empty()) return isReady ? "Empty remote config." : "Remote config not ready.";
  std::vector<std::string> lines;
  for (const auto& [key, value] : configVars) {
    lines.push_back(fmt::format("[{}: {} ({})]", key, ToText(value), KindName(value)));
  }
  return Join(lines, "\n");
}

void RemoteConfig::PrintInfo(const std::vector<std::string>& args) const {
  ConsoleView::Echo(
      fmt::format("{0:∨<22}\nremote config url: {1}\nremote config local path: {2}\n"
                  "remote config vars:\n{3}\n{0:∧<22}",
                  "", file.url, file.path.string(), ToString()));
}

void RemoteConfig::AddTemporaryValue(const std::vector<std::string>& args) {
  if (args.size() != 2) return ConsoleView::Echo("Expecting arguments in the form \"<key> <value>\".", LogKind::Error);

  const std::string& key = args[0];
  const ConfigValue value = ParseConfigValue(args[1]);
  const auto entry = std::ranges::find(configVars, key, &Values::value_type::first);
  const bool isNew = entry == configVars.end();
  if (isNew) {
    configVars.emplace_back(key, value);
  } else {
    entry->second = value;
  }
  ConsoleView::Echo(fmt::format("Temporarily {} key \"{}\" with value \"{}\" of type \"{}\"",
                                isNew ? "added new" : "replacing existing", key, ToText(value), KindName(value)));
  updated.Trigger(this);
}

void S3RemoteConfigEditor::OnCreated() {
  S3RemoteConfig::OnCreated();
  StartTask(Watch());
}

Task S3RemoteConfigEditor::Watch() {
  co_await Until([this] { return IsReady(); });
  auto lastModifiedTime = Files::LastWriteTime(CopyPath());
  while (true) {
    co_await Seconds(kFileCheckPeriod);
    const auto check = RunInBackground([path = CopyPath()] { return Files::LastWriteTime(path); });
    const auto modifiedTime = co_await check;
    if (modifiedTime <= lastModifiedTime) continue;
    lastModifiedTime = modifiedTime;
    Log::Error("RemoteConfig: Local remote config file changed, reloading...");
    co_await ReadCopy();
  }
}

Ref<IRemoteConfig> RemoteConfigFactory::Create() { return TheService<S3RemoteConfig>(); }

Ref<OzzetRemoteConfig> OzzetRemoteConfigFactory::Create() { return TheService<OzzetRemoteConfig>(); }

}  // namespace Quorrin::Configuration::Remote
