#include "platform/net/transfer.h"

#include <algorithm>
#include <vector>

#include "platform/base/log.h"

inline namespace Engine {
namespace {

constexpr int kLowestErrorStatus = 400;
/// Nothing moves between two frames, so a long gap, as while the window is minimised, counts as only so many seconds.
constexpr float kLongestGap = 1;

/// Never destroyed, because requests that statics hold can outlive it otherwise.
std::vector<Transfer*>& Running() {
  static auto* running = new std::vector<Transfer*>();
  return *running;
}

}  // namespace

void Transfer::UpdateAll(float realSeconds, bool isStepped) {
  for (Transfer* transfer : std::vector(Running())) {
    transfer->Advance(isStepped);
    transfer->age += isStepped ? realSeconds : std::min(realSeconds, kLongestGap);
    const float limit = transfer->question.options.timeout;
    if (limit > 0 && transfer->age > limit) transfer->Break("Request timeout");
  }
}

Transfer::Transfer(Question question) : question(std::move(question)) { Running().push_back(this); }

Transfer::~Transfer() { std::erase(Running(), this); }

void Transfer::Break(std::string reason) {
  if (isDone) return;
  isBroken = true;
  error = std::move(reason);
  Finish();
}

void Transfer::Refuse(const std::string& reason) {
  if (isDone) return;
  Log::Error("Refused the answer of {}: {}", question.url, reason);
  Break(reason);
}

std::string Transfer::TooLongBody() const {
  return fmt::format("The answer is longer than the {} bytes that it may have", question.options.largestBody);
}

void Transfer::Complete() {
  if (answer.statusCode >= kLowestErrorStatus) error = answer.statusLine;
  Finish();
}

void Transfer::Finish() {
  isDone = true;
  std::erase(Running(), this);
  Release();
}

}  // namespace Engine
