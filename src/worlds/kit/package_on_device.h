#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Vantel::Playset {

/// Fetches a content package that a world's props load from, when it is not on the device yet: from the app's own
/// folder when no host is set, which works offline. Props that ask for its assets before it has come go without them.
class PackageOnDevice final : public Component {
 public:
  static void Describe(Schema<PackageOnDevice>& schema);

 private:
  void OnCreated() override;
  void OnFailed(const std::string& package, const std::string& error);

  std::string package;
};

}  // namespace Vantel::Playset
