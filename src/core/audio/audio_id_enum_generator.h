#pragma once

#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace Vantel::Audio {

/// Tells an author which enumeration mirrors the ids of this object's sounds. It does nothing at run time.
class AudioIDEnumGenerator final : public Component {
 public:
  static void Describe(Schema<AudioIDEnumGenerator>& schema) {
    schema.Field("nameSpace", &AudioIDEnumGenerator::nameSpace);
    schema.Field("enumName", &AudioIDEnumGenerator::enumName);
  }

  std::string nameSpace = "Vantel.Audio";
  std::string enumName;
};

}  // namespace Vantel::Audio
