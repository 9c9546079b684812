#include "platform/runtime/host_services.h"

#include <malloc.h>

#include <csignal>

#include "platform/assets/resources.h"
#include "platform/device/deep_links.h"
#include "platform/device/device.h"
#include "platform/device/native_bridge.h"
#include "platform/net/transfer.h"
#include "platform/runtime/application.h"
#include "platform/storage/preferences.h"
#include "platform/storage/profile.h"
#include "platform/storage/settings.h"

inline namespace Engine {
namespace {

constexpr int kLargestKeptBlock = 1 << 20;
// The software renderer takes and frees a few megabytes in every frame. Given back each time, they would be taken
// again page by page, which cost a quarter of the drawing thread's time.
constexpr int kKeptFreeTop = 16 << 20;

Status ReadSettings(const RuntimeOptions& options) {
  if (const Shared<TextAsset> defaults = Resources().Load<TextAsset>("Settings.json")) {
    if (Status added = Settings::AddDefaults(defaults->text); !added) return added;
  }
  if (options.settings.empty()) return {};
  return Settings::Override(options.settings,
                            options.moreSettingKeys ? options.moreSettingKeys() : std::vector<std::string>());
}

}  // namespace

Status HostServices::Start(const RuntimeOptions& options) {
  // A closed connection or a limit on file size must fail the call, not end the process.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  // Left to itself, the allocator learns to keep blocks as large as pictures, in each thread that ever decoded one.
  mallopt(M_MMAP_THRESHOLD, kLargestKeptBlock);
  // That also fixes the size of free memory at the top of the heap that is kept, at 128 KB unless it is set.
  mallopt(M_TRIM_THRESHOLD, kKeptFreeTop);

  if (Status read = ReadSettings(options); !read) return read;
  const FilePath profile = options.profile.empty() ? Profile::DefaultFolder() : options.profile;
  if (Status opened = Profile::Open(profile); !opened) return opened;
  Preferences::Load();

  if (!options.dataFolders.empty())
    Application::SetStreamingFolder(absolute(options.dataFolders.front()) / "streaming");
  if (options.stepped) Device::Simulate();
  DeepLinks::SetOpeningLink(options.link);
  return {};
}

void HostServices::Update(bool isStepped) {
  Transfer::UpdateAll(Time::RealDelta(), isStepped);
  DeepLinks::Deliver();
  NativeBridge::DeliverMessages();
  Preferences::Update(Time::RealDelta());
}

void HostServices::Stop() {
  Preferences::Save();
  Profile::Close();
}

}  // namespace Engine
