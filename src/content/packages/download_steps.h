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

// What the content server may send. The longest of the catalogue's records is some 250 bytes, and its largest package
// some 1.2 MB; a package is taken only at the length that its HEAD announced.
constexpr std::uint64_t kLargestVersionTableBytes = std::uint64_t{1} << 20;
constexpr std::uint64_t kLargestVideoManifestBytes = std::uint64_t{1} << 20;
constexpr std::uint64_t kLargestPackageBytes = std::uint64_t{256} << 20;
constexpr std::uint64_t kLargestVideoBytes = std::uint64_t{256} << 20;

/// How the content can be reached. The app's own folder counts as Wi-Fi.
Reachability ContentReachability();
inline bool IsContentReachable() { return ContentReachability() != Reachability::None; }

using Quorrin::UI::ShowErrorDialog;

/// The request's error and its status line.
std::string DescribeError(const WebRequest& request);

/// Asks the server for a file's length, and holds that against the free space and against the largest such file.
struct SizeCheck {
  enum class Verdict { Fits, TooLarge, NoLength, InvalidLength, BeyondBound, Error, TimedOut };

  Task Run(std::string address, std::uint64_t largestLength);
  /// For `NoLength`, `InvalidLength` and `BeyondBound`: the request's failure, and the error line.
  std::string Reason() const;
  std::string LogLine() const;
  /// The dialog that goes with a verdict other than `Fits`.
  Quorrin::UI::DialogString Dialog() const;

  Verdict verdict = Verdict::TimedOut;
  std::string error;  // for `Error` and `TimedOut`
  std::uint64_t length = 0;
  std::uint64_t freeSpace = 0;
  std::uint64_t largestLength = 0;
};

/// The length of a file to download: at most `bytes`, and with `isExact` no fewer.
struct ExpectedLength {
  std::uint64_t bytes = 0;
  bool isExact = false;
};

/// One attempt to get a file, which is held in memory until it is saved. A body longer than expected is refused while
/// it arrives.
class FileDownload final {
 public:
  FileDownload(std::string address, ExpectedLength expected);

  /// Copies the progress each frame, until the request is done or has stood still for 30 seconds.
  Task Follow(float& progress);
  /// Writes the whole body on a worker thread. A failure leaves no file, and gives its text.
  Task Save(FilePath file, std::optional<std::string>& failure) const;

  bool HasTimedOut() const { return hasTimedOut; }
  /// Done without an error, and as long as expected.
  bool Succeeded() const { return request->Succeeded() && !IsShort(); }
  /// The request's error and status line, or what the body lacks.
  std::string Error() const;
  const WebRequest& Request() const { return *request; }

 private:
  bool IsShort() const { return expected.isExact && request->Body().size() < expected.bytes; }

  std::shared_ptr<WebRequest> request;
  ExpectedLength expected;
  bool hasTimedOut = false;
};

}  // namespace AssetBundles
