#pragma once

#include "core/remote/remote_file.h"
#include "core/services/singleton.h"

namespace Quorrin::Configuration::Remote {

/// Brings one file of the content server up to date in the profile, once a run and without reading it.
class RemoteFileStore : public Core::SingletonBase {
 protected:
  /// `name` is the file's path both below the deployment's folder on the server and in the profile.
  void Keep(const char* title, const std::string& name, const char* eTagKey);

 private:
  RemoteFile file;
};

/// Keeps "templateConfig.xml".
class TemplateRemoteConfig final : public Core::Singleton<TemplateRemoteConfig, RemoteFileStore> {
 private:
  void OnInitialize() override;
};

/// Keeps "mosaroConfig.xml", in a folder for each version of the app.
class MosaroRemoteConfig final : public Core::Singleton<MosaroRemoteConfig, RemoteFileStore> {
 private:
  void OnInitialize() override;
};

}  // namespace Quorrin::Configuration::Remote
