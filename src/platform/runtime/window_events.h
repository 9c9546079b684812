#pragma once

inline namespace Engine {

/// Hands what the window system reported to `Input` and `Application`. While the window is minimised it waits there,
/// until the window is back or the app is asked to quit.
void PumpWindowEvents();

}  // namespace Engine
