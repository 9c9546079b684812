#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/dialogs/dialog_service_interface.h"
#include "platform/base/delegate.h"
#include "platform/device/device.h"
#include "platform/net/web_request.h"

// What the downloads of packages and of videos have in common.

namespace AssetBundles {

constexpr char kCancelled[] = "Cancelled";
constexpr char kConnectionTimedOut[] = "Connection timed out";
constexpr char kInsufficientSpace[] = "Insufficient Space";
constexpr char kInvalidHeaderResponse[] = "Invalid Header Response";
constexpr char kNoWifi[] = "No Wifi";

constexpr char kNoLengthMessage[] = "Malformed head request: No [Content-Length] header";
constexpr char kInvalidLengthMessage[] = "Malformed head request: invalid [Content-Length] header";

/// Seconds between two looks at the server's version table or video manifest.
constexpr double kRefreshPeriod = 3600;

/// How the content can be reached. The app's own folder counts as Wi-Fi.
Reachability ContentReachability();
inline bool IsContentReachable() { return ContentReachability() != Reachability::None; }

using Quorrin::UI::ShowErrorDialog;

/// The request's error and its status line.
std::string DescribeError(const WebRequest& request);

/// Asks the server for a file's length, and holds that against the free space.
struct SizeCheck {
  enum class Verdict { Fits, TooLarge, NoLength, InvalidLength, Error, TimedOut };

  Task Run(std::string address);
  /// The dialog that goes with a verdict other than `Fits`.
  Quorrin::UI::DialogString Dialog() const;

  Verdict verdict = Verdict::TimedOut;
  std::string error;  // for `Error` and `TimedOut`
  std::uint64_t length = 0;
  std::uint64_t freeSpace = 0;
};

/// One attempt to get a file, which is held in memory until it is saved.
class FileDownload final {
 public:
  explicit FileDownload(std::string address);

  /// Copies the progress each frame, until the request is done or has stood still for 30 seconds.
  Task Follow(float& progress);
  /// Writes the whole body on a worker thread. A failure leaves no file, and gives its text.
  Task Save(FilePath file, std::optional<std::string>& failure) const;

  bool HasTimedOut() const { return hasTimedOut; }
  const WebRequest& Request() const { return *request; }

 private:
  std::shared_ptr<WebRequest> request;
  bool hasTimedOut = false;
};

}  // namespace AssetBundles
