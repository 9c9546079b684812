#include "platform/graphics/shader.h"

inline namespace Engine {
namespace {

constexpr std::string_view kUnlit = "vec4 Shade() { return Texel() * color; }";

constexpr std::string_view kUnlitSolid = R"(
#pragma blend Opaque
#pragma one-sided
vec4 Shade() { return Texel() * color; }
)";

// A lit and a shaded side with a soft border between them, and a highlight if the material asks for one.
constexpr std::string_view kToon = R"(
#pragma blend Opaque
#pragma one-sided
uniform vec3 _LightDirection = vec3(-0.45, 0.7, -0.55);
uniform vec4 _ShadeColor = #c9c0e0;
uniform float _Gloss;
vec4 Shade() {
  float light = dot(normalize(normal), normalize(_LightDirection));
  vec4 surface = Texel() * color;
  vec3 tone = surface.rgb * mix(_ShadeColor.rgb, vec3(1), 0.55 * smoothstep(0.1, 0.3, light) + 0.5 * max(light, 0.0));
  return vec4(mix(tone, vec3(1), _Gloss * smoothstep(0.955, 0.97, light)), surface.a);
}
)";

// A disc that fills its quad, from sharp (0) to a glow (1).
constexpr std::string_view kDot = R"(
uniform float _Softness;
vec4 Shade() {
  float radius = length(uv1 * 2.0 - 1.0);
  float edge = clamp((1.0 - radius) / max(_Softness, fwidth(radius)), 0.0, 1.0);
  return vec4(color.rgb, color.a * edge * mix(1.0, edge, _Softness));
}
)";

// The whole quad, with smooth edges.
constexpr std::string_view kSquare = R"(
vec4 Shade() {
  vec2 edge = clamp(min(uv1, 1.0 - uv1) / fwidth(uv1), 0.0, 1.0);
  return vec4(color.rgb, color.a * edge.x * edge.y);
}
)";

constexpr std::string_view kCopy = R"(
#pragma blend Replace
vec4 Shade() { return Texel(); }
)";

// A stroke with round ends. uv0 is the place along and across it, and uv1 its length and half width, all in pixels.
constexpr std::string_view kOutline = R"(
vec4 Shade() {
  float away = length(vec2(uv0.x - clamp(uv0.x, 0.0, uv1.x), uv0.y));
  return vec4(color.rgb, color.a * clamp(uv1.y + 0.5 - away, 0.0, 1.0));
}
)";

}  // namespace

Shared<Shader> Shader::Stock(std::string_view name) {
  static const std::array stock{
      *Parse("Unlit", kUnlit), *Parse("UI/Default", kUnlit), *Parse("Unlit/Texture", kUnlitSolid),
      *Parse("Toon", kToon),   *Parse("Dot", kDot),          *Parse("Square", kSquare),
      *Parse("Copy", kCopy),   *Parse("Outline", kOutline),
  };
  const auto found = std::ranges::find(stock, name, &Shader::Name);
  return found == stock.end() ? nullptr : *found;
}

}  // namespace Engine
