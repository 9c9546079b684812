#include "platform/device/deep_links.h"

#include <vector>

#include "platform/base/log.h"

inline namespace Engine {
namespace {

std::vector<std::string> waitingLinks;
Delegate<const std::string&> linkListener;
bool areLinksHeld = false;

}  // namespace

void DeepLinks::Open(std::string address) { waitingLinks.push_back(std::move(address)); }

void DeepLinks::Listen(Delegate<const std::string&> listener) { linkListener = std::move(listener); }

void DeepLinks::Hold(bool isHeld) { areLinksHeld = isHeld; }

void DeepLinks::Deliver() {
  if (areLinksHeld || !linkListener) return;
  for (const std::string& address : std::exchange(waitingLinks, {})) Guarded([&] { linkListener(address); });
}

}  // namespace Engine
