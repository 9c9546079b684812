#include "core/remote/remote_file.h"

#include "core/configuration/configuration_service.h"
#include "platform/base/future.h"
#include "platform/device/device.h"
#include "platform/storage/preferences.h"

namespace Quorrin::Configuration::Remote {
namespace {

// In seconds.
constexpr float kDownloadTimeout = 60;
constexpr float kDownloadRetryWaitTime = 60;

}  // namespace

std::string RemoteFile::Address(const std::string& baseAddress, const std::string& name) {
  if (baseAddress.empty()) return {};
  return fmt::format("{}.{}.remoteconfig/{}", baseAddress, Local::ConfigurationService::Instance()->DeploymentTarget(),
                     name);
}

Task RemoteFile::Refresh(Check accepts) {
  if (url.empty()) co_return;

  std::optional<WebRequest> answer;
  co_await Request(Want::Tag, answer);
  std::string eTag = ETagOf(*answer);
  if (isOnDisk && !eTag.empty() && eTag == Preferences::GetString(eTagKey)) co_return;

  co_await Request(Want::Content, answer);
  eTag = ETagOf(*answer);
  const std::string text = answer->Text();
  if (eTag.empty() || text.empty() || !accepts(text)) co_return;

  const auto write = RunInBackground([path = path, text] { return Files::WriteText(path, text); });
  const Status& written = co_await write;
  if (!written) {
    Log::Error("{}: {}", logTag, written.Error());
    co_return;
  }
  Preferences::SetString(eTagKey, eTag);
  isOnDisk = true;
}

Task RemoteFile::Request(Want want, std::optional<WebRequest>& answer) const {
  const bool wantsTag = want == Want::Tag;
  const RequestOptions options{.timeout = kDownloadTimeout, .largestBody = kLargestRemoteFileBytes};
  while (true) {
    answer = wantsTag ? WebRequest::Head(url, options) : WebRequest::Get(url, options);
    const WebRequest& request = *answer;
    co_await request;
    if (request.Succeeded()) co_return;

    Log::Write(wantsTag ? LogKind::Warning : LogKind::Error,
               fmt::format("{}: Error downloading {}:{}, trying again in {} seconds", logTag,
                           wantsTag ? description : "remote config", request.Error(), kDownloadRetryWaitTime));
    co_await Until([] { return Device::GetReachability() != Reachability::None; });
    co_await Seconds(kDownloadRetryWaitTime);
  }
}

std::string RemoteFile::ETagOf(const WebRequest& answer) const {
  const std::string eTag = answer.Header("ETag").value_or("");
  if (eTag.empty()) Log::Error("RemoteConfig: ETag not found for url: {}", url);
  return eTag;
}

}  // namespace Quorrin::Configuration::Remote
