#include "platform/runtime/runtime.h"

#include <malloc.h>

#include <random>
#include <thread>

#include "platform/animation/animator.h"
#include "platform/animation/tween_handle.h"
#include "platform/assets/asset_source.h"
#include "platform/audio/audio.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/event_system.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/window.h"
#include "platform/input/input.h"
#include "platform/math/random.h"
#include "platform/physics/physics.h"
#include "platform/runtime/application.h"
#include "platform/runtime/host_services.h"
#include "platform/runtime/window_events.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scenes.h"
#include "platform/scene/timed_calls.h"
#include "platform/types.h"

inline namespace Engine {
namespace {

/// After a stall, game time goes on as if only this long had passed.
constexpr double kLongestFrame = 1.0 / 3;

/// When every stepped run begins: a Monday.
constexpr auto kSteppedMorning = std::chrono::sys_days(std::chrono::year(2026) / 3 / 9) + std::chrono::hours(10);

/// Frees what the old scene held before the next is built. The renderer gives back its textures only after the assets
/// have let go of them, so the heap is trimmed once more.
void ReleaseMemory() {
  AssetLibrary::UnloadUnused();
  Graphics::ReleaseDeletedTextures();
  malloc_trim(0);
}

}  // namespace

Result<std::unique_ptr<Runtime>> Runtime::Start(RuntimeOptions options) {
  AddPlatformTypes(Types());
  Random() = RandomSource(options.stepped ? options.seed : std::random_device()());
  if (options.stepped) Time::SetWallClock(kSteppedMorning);
  for (const std::filesystem::path& folder : options.dataFolders) {
    Resources().Mount(std::make_shared<FolderSource>(folder / "resources"));
  }

  if (const Status started = HostServices::Start(options); !started) return Failure{started.Error()};

  WindowOptions window{.fullscreen = options.fullscreen, .offscreen = options.stepped};
  if (options.windowSize != Int2()) window.size = options.windowSize;
  if (const Status opened = Window::Open(window); !opened) {
    HostServices::Stop();
    return Failure{opened.Error()};
  }

  Audio::Start(options.stepped);

  return std::unique_ptr<Runtime>(new Runtime(std::move(options)));
}

Runtime::~Runtime() {
  Lifecycle::ReportQuit();
  Application::Quitting().Raise();
  Scenes::DestroyEverything();
  Workers::Stop();
  Log::Flush();
  AssetLibrary::UnloadUnused();

  Audio::Stop();

  Window::Close();

  HostServices::Stop();
}

void Runtime::Run() {
  using Clock = std::chrono::steady_clock;
  const auto frame = [] { return std::chrono::duration<double>(1.0 / Application::TargetFrameRate()); };
  // The first frame is drawn at once, as if one of the usual length had passed.
  for (auto last = Clock::now() - frame(); !Application::IsQuitRequested();) {
    std::this_thread::sleep_until(last + frame());
    PumpWindowEvents();
    const Clock::time_point now = Clock::now();
    Step(std::chrono::duration<double>(now - std::exchange(last, now)).count());
    if (options.quitAfterFirstFrame) {
      Window::WaitUntilShown();
      Application::Quit();
    }
  }
}

void Runtime::Step(double seconds, Drawing drawing) {
  // A frame is drawn at the start of the step after the one that made it ready, so that this thread steps the world
  // on while the renderer's threads colour it; the screen shows it at the end. A frame that is no longer as the last
  // step left it, because a scene has come in, a component has yet to start or the window has another size, is drawn
  // after this step instead.
  const bool drawnFirst = drawing == Drawing::Draw && readyFor == Screen::Size() && !Lifecycle::AwaitsStart();
  readyFor.reset();
  if (drawnFirst) Graphics::RenderFrame(true);

  Time::BeginFrame(seconds, options.stepped ? seconds : kLongestFrame);
  Input::Feed::BeginFrame();
  Workers::Deliver(/*waitForAll=*/options.stepped);
  Log::Flush();
  HostServices::Update(options.stepped);

  Lifecycle::RunStartHooks();
  while (Time::NextFixedStep()) {
    Lifecycle::RunFixedUpdates();
    Physics::Step();
    Tasks::Resume(TaskPhase::FixedStep);
  }

  EventSystem::Dispatch();

  Lifecycle::RunUpdates();
  TimedCalls::RunDue();
  Tasks::Resume(TaskPhase::Update);

  Animator::AnimateAll();
  Tweens::Update();

  Lifecycle::RunLateUpdates();
  Lifecycle::RunStartHooks();

  Audio::Update(seconds);

  Canvas::LayOutAll();

  if (!drawnFirst) Graphics::RenderFrame(drawing == Drawing::Draw);
  // Where a device mixes on its own thread, that goes on beside the drawing. This thread does it only once the drawing
  // has been handed over, while the renderer's threads colour it.
  Audio::MixWithoutDevice(seconds);

  Tasks::Resume(TaskPhase::EndOfFrame);

  if (drawing == Drawing::Draw) Window::Present();

  Lifecycle::DestroyDoomed();
  Scenes::RunRequestedLoads(&ReleaseMemory);
  if (drawing == Drawing::Draw) readyFor = Screen::Size();
}

}  // namespace Engine
