/*
 * Queues links until there is a listener and a frame to deliver them; the opening link stays apart
 * until its release.
 */
#include "platform/device/deep_links.h"

#include <vector>

#include "platform/base/log.h"

inline namespace Engine {
namespace {

std::vector<std::string> waitingLinks;
Delegate<const std::string&> linkListener;
std::string openingLink;

}  // namespace

void DeepLinks::Open(std::string address) { waitingLinks.push_back(std::move(address)); }

void DeepLinks::SetOpeningLink(std::string address) { openingLink = std::move(address); }

void DeepLinks::ReleaseOpeningLink() {
  if (!openingLink.empty()) Open(std::exchange(openingLink, {}));
}

void DeepLinks::Listen(Delegate<const std::string&> listener) { linkListener = std::move(listener); }

void DeepLinks::Deliver() {
  if (!linkListener) return;
  // The queue is emptied first, so a link that the listener opens waits for the next call.
  for (const std::string& address : std::exchange(waitingLinks, {})) Guarded([&] { linkListener(address); });
}

}  // namespace Engine
