/*
 * Holds the program's flags, frame rate and events in one shared record, and announces changes of
 * focus and pause. A report that changes nothing is dropped; otherwise the new value is stored
 * first, so hooks and listeners already see it. Quit only sets a flag, which the main loop has to
 * look at.
 */
#include "platform/runtime/application.h"

#include "platform/input/input.h"
#include "platform/scene/lifecycle.h"
#include "platform/storage/preferences.h"

inline namespace Engine {
namespace {

constexpr int kHighestFrameRate = 60;

struct State {
  bool quitRequested = false;
  bool focused = true;
  bool paused = false;
  int frameRate = kHighestFrameRate;
  Event<bool> focusChanged, pauseChanged;
  Event<> quitting;
  std::filesystem::path streamingFolder;
} state;

}  // namespace

void Application::Quit() { state.quitRequested = true; }
bool Application::IsQuitRequested() { return state.quitRequested; }

void Application::SetTargetFrameRate(int framesPerSecond) {
  // The lower limit keeps a frame's length, 1 divided by this rate, finite: 0 becomes 1, and 144
  // becomes 60.
  state.frameRate = std::clamp(framesPerSecond, 1, kHighestFrameRate);
}
int Application::TargetFrameRate() { return state.frameRate; }

bool Application::HasFocus() { return state.focused; }
bool Application::IsPaused() { return state.paused; }

void Application::SetFocus(bool focused) {
  if (std::exchange(state.focused, focused) == focused) return;
  if (!focused) Input::Feed::CancelAll();
  Lifecycle::ReportFocus(focused);
  state.focusChanged.Raise(focused);
}

void Application::SetPaused(bool paused) {
  if (std::exchange(state.paused, paused) == paused) return;
  Lifecycle::ReportPause(paused);
  state.pauseChanged.Raise(paused);
  // Comes last, so that what hooks and listeners have just changed is saved too.
  if (paused) Preferences::Save();
}

Event<bool>& Application::FocusChanged() { return state.focusChanged; }
Event<bool>& Application::PauseChanged() { return state.pauseChanged; }
Event<>& Application::Quitting() { return state.quitting; }

std::filesystem::path Application::ProgramFolder() {
  // Linux links this path to the running executable, so the working directory does not matter. It
  // throws if the link cannot be read.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

const std::filesystem::path& Application::StreamingFolder() { return state.streamingFolder; }
void Application::SetStreamingFolder(std::filesystem::path folder) { state.streamingFolder = std::move(folder); }

std::string Application::Version() { return VANTEL_VERSION; }

}  // namespace Engine
