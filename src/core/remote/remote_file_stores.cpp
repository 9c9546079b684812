#include "core/remote/remote_file_stores.h"

#include "platform/runtime/application.h"
#include "platform/storage/profile.h"
#include "platform/storage/settings.h"

namespace Quorrin::Configuration::Remote {

void RemoteFileStore::Keep(const char* title, const std::string& name, const char* eTagKey) {
  Object()->KeepAcrossScenes();
  file.url = RemoteFile::Address(Settings::Get("hostURL"), name);
  file.path = Profile::Folder() / name;
  file.eTagKey = eTagKey;
  file.logTag = "TemplateRemoteConfig";
  file.description = "template remote config";
  file.isOnDisk = Files::Exists(file.path);
  Log::Info("{} Config URL::{}", title, file.url);
  if (const Status made = Files::CreateFolder(file.path.parent_path()); !made) Log::Warning("{}", made.Error());
  StartTask(file.Refresh([](const std::string&) { return true; }));
}

void TemplateRemoteConfig::OnInitialize() {
  Keep("Template", "templateConfig.xml", "Quorrin.TemplateRemoteConfigETag");
}

void MosaroRemoteConfig::OnInitialize() {
  Keep("Mosaro", Application::Version() + "/mosaroConfig.xml", "Quorrin.MosaroRemoteConfigETag");
}

}  // namespace Quorrin::Configuration::Remote
