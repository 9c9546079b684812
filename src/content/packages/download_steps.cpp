/*
 * Provides the steps of a download: `SizeCheck` asks the server for the length and compares it
 * with a bound and the free space, then `FileDownload` follows the transfer and saves it. Both
 * wait frame by frame and give up after `kTimeout`. The outcome stays in the object for the caller
 * to read.
 */
#include "content/packages/download_steps.h"

#include "content/packages/utility.h"
#include "core/device/file_system_utils.h"
#include "platform/base/future.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"

namespace AssetBundles {
namespace {

using Quorrin::UI::DialogString;

constexpr float kTimeout = 30;  // seconds of game time
constexpr float kRoomPerByte = 1.1f;

}  // namespace

Reachability ContentReachability() {
  return Utility::IsStreamingAssetsFolderLoad() ? Reachability::LocalNetwork : Device::GetReachability();
}

std::string DescribeError(const WebRequest& request) {
  return request.Error() + " - " + (request.StatusLine().empty() ? "No status headers" : request.StatusLine());
}

Task SizeCheck::Run(std::string address, std::uint64_t largestLength) {
  this->largestLength = largestLength;
  const WebRequest head = WebRequest::Head(address);
  // Counts the whole wait, unlike `Follow`, which counts only time without progress.
  for (float waited = 0; !head.IsDone(); waited += Time::Delta()) {
    if (waited > kTimeout) {
      verdict = Verdict::TimedOut;
      error = kConnectionTimedOut;
      co_return;
    }
    co_await NextFrame();
  }

  const std::optional<std::string> header = head.Header("Content-Length");
  // Failure is tested before the header, so an error response without a length is reported as an
  // error, not as `NoLength`.
  if (!head.Succeeded()) {
    verdict = Verdict::Error;
    error = DescribeError(head);
  } else if (!header) {
    verdict = Verdict::NoLength;
  } else if (const std::optional<std::uint64_t> number = ParseNumber<std::uint64_t>(*header)) {
    length = *number;
    if (length > largestLength) {
      verdict = Verdict::BeyondBound;
      co_return;
    }
    freeSpace = Quorrin::Utils::FileSystemUtils::GetFreeDiskSpaceBytes();
    // Asks for a tenth more room than the file: 1,000,000 bytes need about 1,100,000 free.
    const bool fits = static_cast<float>(length) * kRoomPerByte <= static_cast<float>(freeSpace);
    verdict = fits ? Verdict::Fits : Verdict::TooLarge;
  } else {
    verdict = Verdict::InvalidLength;
  }
}

// The last line serves `BeyondBound`, so call this only for that verdict or the two above it.
std::string SizeCheck::Reason() const {
  if (verdict == Verdict::NoLength) return kInvalidHeaderResponse;
  if (verdict == Verdict::InvalidLength) return "invalid [Content-Length] header";
  return fmt::format("announced at {} bytes, more than the {} bytes that it may have", length, largestLength);
}

std::string SizeCheck::LogLine() const {
  if (verdict == Verdict::NoLength) return kNoLengthMessage;
  if (verdict == Verdict::InvalidLength) return kInvalidLengthMessage;
  return "Refused head request: the file is " + Reason();
}

DialogString SizeCheck::Dialog() const {
  if (verdict == Verdict::TooLarge) return DialogString::ErrorInsufficientDiskSpace_Download;
  return verdict == Verdict::TimedOut ? DialogString::ErrorNoInternetConnection : DialogString::ErrorGenericDownload;
}

FileDownload::FileDownload(std::string address, ExpectedLength expected)
    : request(std::make_shared<WebRequest>(WebRequest::Get(std::move(address), {.largestBody = expected.bytes}))),
      expected(expected) {}

// A request can succeed and still be short: 600 bytes of an expected 1000 give "The download ended
// after 600 of its 1000 bytes".
std::string FileDownload::Error() const {
  if (!request->Succeeded()) return DescribeError(*request);
  return fmt::format("The download ended after {} of its {} bytes", request->Body().size(), expected.bytes);
}

Task FileDownload::Follow(float& progress) {
  std::uint64_t received = 0;
  for (float stoodStill = 0; !request->IsDone();) {
    progress = request->Progress();
    // Bytes are compared, because the last ones of a large file do not show in a fraction.
    const bool hasMoved = std::exchange(received, request->BytesDownloaded()) != request->BytesDownloaded();
    // Any new byte sets the clock back to 0, so a slow download may take as long as it needs.
    // While the network is unreachable the clock runs on, even if bytes still arrive.
    stoodStill = hasMoved && IsContentReachable() ? 0 : stoodStill + Time::Delta();
    if (stoodStill > kTimeout) {
      hasTimedOut = true;
      request->Abort();
      co_return;
    }
    co_await NextFrame();
  }
  if (Succeeded()) progress = 1;
}

Task FileDownload::Save(FilePath file, std::optional<std::string>& failure) const {
  // The worker shares the request, so the body outlives this object if the waiting task is
  // stopped. `failure` is touched only on an error.
  const Future<Status> saving = RunInBackground([finished = request, file] {
    Status written = Files::Write(file, finished->Body());
    // A write can fail when its file is in place already. If that cannot be deleted, it is at least whole.
    if (!written) static_cast<void>(Files::Delete(file));
    return written;
  });
  if (const Status& saved = co_await saving; !saved) {
    Log::Error("{}", saved.Error());
    failure = saved.Error();
  }
}

}  // namespace AssetBundles
