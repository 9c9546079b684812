/*
 * Answers a request for a file address as if a web server had done so, with a status and a length.
 * `Fetch` reads on a thread of its own, and `Advance` collects its result and ends the transfer
 * with it.
 */
#include <future>

#include "platform/net/transfer.h"
#include "platform/storage/files.h"

inline namespace Engine {
namespace {

constexpr int kFound = 200;

/// Callers put a bare path after "file://" as often as an escaped one, so the path is first tried as it is written.
FilePath PathOf(std::string_view url) {
  // Without a colon, `find` gives the largest value, adding 1 wraps to 0, and nothing is cut.
  url.remove_prefix(url.find(':') + 1);
  if (url.starts_with("//")) url.remove_prefix(2);
  return Files::Exists(url) ? FilePath(url) : FilePath(Url::Unescape(url));
}

struct Fetched {
  Result<Answer> answer;
  // Only a flag, since `Fetch` runs apart from the transfer, whose `TooLongBody` supplies the
  // message.
  bool isTooLong = false;
};

Fetched Fetch(const std::string& url, HttpMethod method, std::uint64_t largestBody) {
  const FilePath path = PathOf(url);
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return {Fail("Cannot read {}: {}", path.string(), error.message())};

  Answer answer{.statusCode = kFound, .headers = {{"Content-Length", std::to_string(size)}}};
  // Comes before the size limit, so asking for the headers of a file of any size works.
  if (method == HttpMethod::Head) return {answer};
  // Checked before reading, so a file over the limit is never loaded; one of exactly that size
  // passes.
  if (size > largestBody) return {Failure{""}, true};
  Result<Bytes> content = Files::Read(path);
  if (!content) return {Failure{content.Error()}};
  answer.body = std::move(*content);
  return {answer};
}

class FileTransfer final : public Transfer {
 public:
  // `asked` has been moved into the base by the time the read starts, hence `question`.
  // `std::async` copies the arguments, so the thread shares nothing with the transfer.
  explicit FileTransfer(Question asked)
      : Transfer(std::move(asked)),
        fetching(std::async(std::launch::async, Fetch, question.url, question.method, question.options.largestBody)) {}

 private:
  void Advance(bool isStepped) override {
    // A stepped run skips this check and waits in `get`, so the result arrives within the same
    // step.
    if (!isStepped && fetching.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    // `get` empties the future, so `Advance` must not run again after this.
    Fetched fetched = fetching.get();
    if (fetched.isTooLong) return Refuse(TooLongBody());
    if (!fetched.answer) return Break(fetched.answer.Error());
    answer = std::move(*fetched.answer);
    Complete();
  }

  // A future from `std::async` waits for its thread when destroyed, so dropping the transfer lasts
  // until the read ends.
  std::future<Fetched> fetching;
};

}  // namespace

std::unique_ptr<Transfer> StartFileTransfer(Question question) {
  return std::make_unique<FileTransfer>(std::move(question));
}

}  // namespace Engine
