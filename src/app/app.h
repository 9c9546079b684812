#pragma once

#include <string_view>

/// Starts Vantel on a running engine: its types, its services, and the first scene of the list unless another is named.
void StartApp(std::string_view firstScene = {});
