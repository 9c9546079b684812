#pragma once

#include <string>

#include "platform/base/task.h"
#include "platform/net/web_request.h"
#include "platform/storage/files.h"

namespace Quorrin::Configuration::Remote {

/// The most bytes that a remote file may have: the remote configurations and the content server's template files are
/// lists of a few dozen short values.
constexpr std::uint64_t kLargestRemoteFileBytes = std::uint64_t{1} << 20;

/// The copy in the profile of one file on a server. It is downloaded again only when the server's entity tag differs
/// from the one that was stored with it.
class RemoteFile final {
 public:
  /// Tells whether a download is fit to be kept.
  using Check = std::function<bool(const std::string& text)>;

  /// The address of a file for this deployment; empty without a base address.
  static std::string Address(const std::string& baseAddress, const std::string& name);

  /// Brings the copy up to date. Failed requests are tried again without end; without an address nothing is sent.
  Task Refresh(Check accepts);

  std::string url;
  FilePath path;
  std::string eTagKey;  // of the preferences
  std::string logTag;
  std::string description;  // in the warning about a failed tag request
  bool isOnDisk = false;    // a copy is there and is believed sound

 private:
  enum class Want { Tag, Content };

  Task Request(Want want, std::optional<WebRequest>& answer) const;
  std::string ETagOf(const WebRequest& answer) const;
};

}  // namespace Quorrin::Configuration::Remote
