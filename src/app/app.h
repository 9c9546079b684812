#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Starts Vantel on a running engine: its types, its services, and the first scene of the list unless another is named.
void StartApp(std::string_view firstScene = {});

/// The keys of the build's description, which `--settings` may override as it does the deployment settings.
std::vector<std::string> BuildDescriptionKeys();
