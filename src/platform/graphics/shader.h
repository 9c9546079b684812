#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/graphics/gl_object.h"
#include "platform/graphics/shader_source.h"

inline namespace Engine {

/// A program that colours surfaces. It is compiled when it is first drawn with; one that does not compile logs why
/// and draws magenta.
class Shader final {
 public:
  static constexpr std::array kExtensions{".shader"};
  static Result<Shared<Shader>> Decode(const AssetFile& file);

  static Result<Shared<Shader>> Parse(std::string name, std::string_view text);
  /// A stock shader, or else the embedded resource of that path. None when there is neither.
  static Shared<Shader> Find(std::string_view name);
  /// One of the engine's own, which docs/drawing.md lists; else none.
  static Shared<Shader> Stock(std::string_view name);

  Shader(std::string name, ShaderSource source);

  const std::string& Name() const { return name; }
  const ShaderSource& Source() const { return source; }
  /// Compiles it at once, to see whether it can be. Needs a window.
  Status Check() const;

  /// For the painter: a linked program, and where its uniforms lie.
  struct Program {
    GlObject object;
    std::vector<int> locations;  // in the order of the source's uniforms
    int model = -1, viewProjection = -1, time = -1, cameraPosition = -1, leastAlpha = -1;
  };
  const Program& GetProgram(bool plain);

 private:
  std::string name;
  ShaderSource source;
  std::array<Program, 2> programs;
};

}  // namespace Engine
