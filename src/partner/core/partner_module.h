#pragma once

#include <string_view>

namespace Ozzet {

/// The module's step of the app's start-up. It sends nothing: the clients start with the first scene.
void StartPartnerModule(std::string_view deploymentTarget);

/// Gives the app's language to the native SDK, the text table and `OzzetData`.
void FollowAppLanguage();

}  // namespace Ozzet
