/*
 * Parses the shader products and compiles them as steps of the cache, outside the plan. The window
 * opens inside the first such step that has to run, and closes when the loop is over.
 */
#include "check/shader_check.h"

#include "platform/graphics/shader.h"
#include "platform/graphics/window.h"

namespace AssetCompiler {
namespace {

/// Starting OpenGL is slow, so it waits for a shader that has not compiled before.
class LazyContext final {
 public:
  ~LazyContext() {
    if (works) Window::Close();
  }

  bool Works() {
    // A failed start is remembered as well, so it is tried once.
    if (!works) works = Start();
    return *works;
  }

 private:
  static bool Start() try {
    Window::Open({.size = Int2(1), .offscreen = true}).ThrowIfFailed();
    Window::RequireContext();
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }

  std::optional<bool> works;
};

}  // namespace

void CheckShaders(const Products& products, const Cache& cache, Problems& problems) {
  LazyContext context;
  for (const auto& [place, product] : products) {
    if (!place.path.ends_with(Shader::kExtensions.front())) continue;
    problems.Guard(product.source, [&] {
      const Shared<Shader> shader = *Shader::Parse(place.path, AsText(cache.Read(product.artefact)));
      const ShaderSource& source = shader->Source();
      const auto compile = [&] {
        if (context.Works()) shader->Check().ThrowIfFailed();
        return Outputs();
      };
      // The key holds the two source texts and not the place, so shaders with equal sources share
      // one entry. The result is empty, since no file comes of it.
      cache.ResultOf({product.source, Fingerprint().Add(source.vertex).Add(source.fragment), compile});
    });
  }
}

}  // namespace AssetCompiler
