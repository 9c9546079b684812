#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/scene/event.h"

inline namespace Engine {

/// The running program as a whole. Components hear of these changes through their hooks, before the events are raised.
namespace Application {

/// Ends the run after this frame.
void Quit();
bool IsQuitRequested();

/// At most 60.
void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();

bool HasFocus();
/// Paused means minimised: no frames run.
bool IsPaused();
// Called by the window, or by a test in its place.
void SetFocus(bool focused);
void SetPaused(bool paused);

Event<bool>& FocusChanged();
Event<bool>& PauseChanged();
/// Raised before anything is destroyed.
Event<>& Quitting();

/// The folder of the running program, beside which its data lies.
std::filesystem::path ProgramFolder();
/// The raw files that ship with the app, such as its built-in content packages.
const std::filesystem::path& StreamingFolder();
void SetStreamingFolder(std::filesystem::path folder);

/// "1.0.0"
std::string Version();

}  // namespace Application
}  // namespace Engine
