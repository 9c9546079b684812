#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/properties.h"

inline namespace Engine {

/// How what is drawn meets what is there. `Opaque` surfaces are solids: they hide what lies behind them pixel by
/// pixel. `Replace` also writes its alpha, for copies.
enum class Blend { Alpha, Opaque, Add, Multiply, Replace };

/// A ".shader" file taken apart and completed to a GLSL program. docs/drawing.md describes the file.
struct ShaderSource {
  struct Uniform {
    enum class Type { Float, Vec2, Vec3, Vec4, Mat4, Texture };

    PropertyId id;
    Type type;
    // How a texture is read, whatever it says itself, and what stands in when it is not set.
    bool nearest = false, repeat = false, clear = false;
  };

  static Result<ShaderSource> Parse(std::string_view text);

  std::string vertex, fragment;
  /// The fragment shader for surfaces without a main texture, whose `Texel()` comes from their vertices.
  std::string plainFragment;
  std::vector<Uniform> uniforms;
  PropertyBlock defaults;
  Blend blend = Blend::Alpha;
  bool twoSided = true;
  /// It must be given an object's own coordinates, so its triangles cannot join those of other objects.
  bool needsLocalSpace = false;
  /// It reads the main texture by other means than `Texel()`.
  bool needsMainTexture = false;
};

}  // namespace Engine
