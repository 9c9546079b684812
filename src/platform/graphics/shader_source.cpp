#include "platform/graphics/shader_source.h"

#include "platform/base/names.h"
#include "platform/base/strings.h"

inline namespace Engine {
namespace {

using Type = ShaderSource::Uniform::Type;

// Read by Parser, not by GLSL, which has no colours such as #ffffff.
constexpr std::string_view kEveryShader = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color = #ffffff;
)";

// GLSL wants the version directive before all else, so no line break may come ahead of it. Tiled
// scales by xy, then shifts by zw.
constexpr std::string_view kHead = R"(#version 300 es
precision highp float;
uniform mat4 _Model, _ViewProjection;
uniform float _Time, engineLeastAlpha;
uniform vec3 _CameraPosition;
vec2 Tiled(vec2 at, vec4 placement) { return at * placement.xy + placement.zw; }
)";

// The vertex buffers must feed these locations, and the outputs must match the inputs in
// kFragmentHead by name and type.
constexpr std::string_view kVertexHead = R"(
layout(location = 0) in vec3 enginePosition;
layout(location = 1) in vec4 engineUvs;
layout(location = 2) in vec4 engineColor;
layout(location = 3) in vec4 engineVertexTexel;
layout(location = 4) in vec3 engineNormal;
out vec2 uv, uv0, uv1;
out vec3 localPosition, worldPosition, normal;
out vec4 color, vertexColor, engineTexel;
)";

constexpr std::string_view kNoDisplacement = "vec3 Displace(vec3 position) { return position; }\n";

// The outputs set before Displace is called can be read or changed by it. The cross products turn
// normals rightly under uneven scale without inverting a matrix: with x doubled, the normal (1, 1,
// 0) becomes (1, 2, 0), still at right angles to the edge (1, -1, 0), now (2, -1, 0). The sign
// makes up for mirroring. The result is not of unit length.
constexpr std::string_view kVertexTail = R"(
void main() {
  uv0 = engineUvs.xy;
  uv1 = engineUvs.zw;
  uv = Tiled(uv0, _MainTex_ST);
  vertexColor = engineColor;
  engineTexel = engineVertexTexel;
  color = engineColor * _Color;
  normal = engineNormal;
  localPosition = Displace(enginePosition);
  vec3 x = _Model[0].xyz, y = _Model[1].xyz, z = _Model[2].xyz;
  normal = mat3(cross(y, z), cross(z, x), cross(x, y)) * normal * (dot(cross(x, y), z) < 0.0 ? -1.0 : 1.0);
  worldPosition = (_Model * vec4(localPosition, 1.0)).xyz;
  gl_Position = _ViewProjection * vec4(worldPosition, 1.0);
}
)";

// Textures and targets hold colours multiplied by their alpha, which keeps filtered edges free of dark fringes.
// Shaders see straight colours. The bias keeps a picture on its sharpest level down to 0.6 of its size.
constexpr std::string_view kFragmentHead = R"(
in vec2 uv, uv0, uv1;
in vec3 localPosition, worldPosition, normal;
in vec4 color, vertexColor, engineTexel;
out vec4 engineResult;
vec4 Sample(sampler2D picture, vec2 at) {
  vec4 texel = texture(picture, at, -0.25);
  return vec4(texel.rgb * (1.0 / max(texel.a, 1e-5)), texel.a);
}
float Hash(vec2 at) { return fract(sin(dot(at, vec2(41.37, 97.13))) * 9173.19); }
float Noise(vec2 at) {
  vec2 cell = floor(at), blend = smoothstep(0.0, 1.0, at - cell);
  return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), blend.x),
             mix(Hash(cell + vec2(0, 1)), Hash(cell + vec2(1, 1)), blend.x), blend.y);
}
)";

constexpr std::string_view kSampledTexel = "vec4 Texel() { return Sample(_MainTex, uv); }\n";
constexpr std::string_view kPlainTexel = "vec4 Texel() { return engineTexel; }\n";

// Multiplies the straight colour by its alpha for the target: (1, 0.5, 0, 0.5) is written as (0.5,
// 0.25, 0, 0.5). An engineLeastAlpha of 1 makes the result opaque.
constexpr std::string_view kFragmentTail = R"(
void main() {
  vec4 shade = Shade();
  float alpha = clamp(shade.a, engineLeastAlpha, 1.0);
  engineResult = vec4(shade.rgb * alpha, alpha);
}
)";

// "vec3(0, 1, 0)" gives the words vec3, 0, 1 and 0.
std::vector<std::string> Words(std::string_view text) {
  std::string spaced(text);
  std::ranges::replace_if(
      spaced, [](char letter) { return std::string_view("\t(),").find(letter) != std::string_view::npos; }, ' ');
  std::vector<std::string> words = Split(spaced, ' ');
  std::erase(words, "");
  return words;
}

std::optional<Type> ParseType(std::string_view word) {
  if (word == "sampler2D") return Type::Texture;
  // The GLSL names are the enumerators in lower case, and Declare writes them back the same way,
  // so renaming an enumerator changes the shader language.
  for (const auto& [type, name] : Enumerators<Type>()) {
    if (ToLower(name) == word) return type;
  }
  return std::nullopt;
}

/// "0.5", "vec3(0, 1, 0)" or "#rrggbb". One number fills a whole vector, as it does in GLSL.
std::optional<Vec4> ParseDefault(std::vector<std::string> words, Type type) {
  if (words.empty()) return Vec4();
  if (const auto color = Color::Parse(words[0])) return Vec4(color->r, color->g, color->b, color->a);
  if (ParseType(words[0])) words.erase(words.begin());
  if (words.empty() || words.size() > 4) return std::nullopt;

  Vec4 value;
  for (size_t index = 0; index < words.size(); ++index) {
    const auto number = ParseNumber<float>(words[index]);
    if (!number) return std::nullopt;
    value[static_cast<int>(index)] = *number;
  }
  // For a vec3, "0.5" gives 0.5 in all four components; for a float it stays in x alone.
  return words.size() == 1 && type != Type::Float ? Vec4(value.x) : value;
}

class Parser {
 public:
  Status Read(std::string_view text) {
    int number = 0;
    for (const std::string& whole : Split(text, '\n')) {
      const std::string_view line = Trim(std::string_view(whole).substr(0, whole.find("//")));
      // Skipped lines count as well, so that the #line directives and the errors name the line in
      // the file.
      ++number;
      Status read;
      if (line.starts_with("#pragma ")) {
        read = ReadPragma(Words(line));
      } else if (line.starts_with("uniform ")) {
        read = ReadUniform(line);
      } else if (!line.empty()) {
        *section += fmt::format("#line {}\n{}\n", number, line);
      }
      if (!read) return Fail("line {}: {}", number, read.Error());
    }
    return {};
  }

  Result<ShaderSource> Finish() {
    // A file without a fragment section has its Shade in the common text, which then serves as the
    // fragment section.
    if (fragment.empty()) std::swap(fragment, common);
    if (fragment.find("vec4 Shade(") == std::string::npos) return Fail("The shader has no function vec4 Shade()");

    const std::string code = common + fragment;
    // These are plain text searches, so a longer name that contains the word counts too. A comment
    // after two slashes does not, since Read has cut it off.
    source.needsLocalSpace =
        !vertex.empty() || code.find("localPosition") != std::string::npos || code.find("_Model") != std::string::npos;
    source.needsMainTexture = code.find("_MainTex") != std::string::npos;
    // Common text comes before the stage heads, so it can use the uniforms and Tiled, but not uv
    // or Sample.
    const std::string head = std::string(kHead) + declarations + common;
    source.vertex = fmt::format("{}{}{}{}", head, kVertexHead, vertex.empty() ? kNoDisplacement : vertex, kVertexTail);
    source.fragment = fmt::format("{}{}{}{}{}", head, kFragmentHead, kSampledTexel, fragment, kFragmentTail);
    source.plainFragment = fmt::format("{}{}{}{}{}", head, kFragmentHead, kPlainTexel, fragment, kFragmentTail);
    return std::move(source);
  }

 private:
  Status ReadPragma(const std::vector<std::string>& words) {
    const std::string pragma = Join({words.begin() + 1, words.end()}, " ");
    if (pragma == "vertex") {
      section = &vertex;
    } else if (pragma == "fragment") {
      section = &fragment;
    } else if (pragma == "one-sided") {
      source.twoSided = false;
    } else if (const auto blend = ParseEnum<Blend>(words.back()); blend && pragma == "blend " + words.back()) {
      source.blend = *blend;
    } else {
      return Fail("unknown pragma '{}'", pragma);
    }
    return {};
  }

  Status ReadUniform(std::string_view line) {
    const std::vector<std::string> sides = Split(line.substr(0, line.find(';')), '=');
    const std::vector<std::string> words = Words(sides[0]);
    // Commas split words too, so "uniform float a, b;" has four words and is refused, as is a
    // precision before the type.
    const auto type = words.size() == 3 ? ParseType(words[1]) : std::nullopt;
    if (!type || line.find(';') != line.size() - 1) return Fail("expected 'uniform TYPE NAME = DEFAULT;'");

    ShaderSource::Uniform& uniform = Declare(words[2], *type);
    const std::vector<std::string> given = Words(sides.size() > 1 ? sides[1] : "");
    if (*type == Type::Texture) return ReadTextureOptions(uniform, given);
    if (*type == Type::Mat4) {
      source.defaults.SetMatrix(uniform.id, Mat4());
    } else if (const auto value = ParseDefault(given, *type)) {
      // Declaring a name again without a default keeps the earlier one: "uniform vec4 _Color;"
      // leaves it white.
      if (!given.empty() || !source.defaults.Has(uniform.id)) source.defaults.SetVector(uniform.id, *value);
    } else {
      return Fail("cannot read the default of {}", words[2]);
    }
    return {};
  }

  Status ReadTextureOptions(ShaderSource::Uniform& uniform, const std::vector<std::string>& options) {
    for (const std::string& option : options) {
      bool* flag = option == "nearest"  ? &uniform.nearest
                   : option == "repeat" ? &uniform.repeat
                   : option == "clear"  ? &uniform.clear
                                        : nullptr;
      if (!flag) return Fail("a texture can be 'nearest', 'repeat' or 'clear', not '{}'", option);
      *flag = true;
    }
    source.defaults.SetTexture(uniform.id, nullptr);
    // Taken before Declare, which may grow the vector of uniforms and leave the reference
    // dangling.
    const PropertyId placement = uniform.id.Placement();
    Declare(placement, Type::Vec4);
    // Scale one and shift zero, with which Tiled returns its input unchanged.
    source.defaults.SetVector(placement, Vec4(1, 1, 0, 0));
    return {};
  }

  /// A name may be declared again, to change its default.
  ShaderSource::Uniform& Declare(PropertyId id, Type type) {
    const auto known = std::ranges::find(source.uniforms, id, &ShaderSource::Uniform::id);
    // A second declaration of the same uniform would not compile, so a known one adds no text.
    if (known != source.uniforms.end()) return *known;
    declarations +=
        fmt::format("uniform {} {};\n", type == Type::Texture ? "sampler2D" : ToLower(EnumName(type)), id.Name());
    return source.uniforms.emplace_back(ShaderSource::Uniform{id, type});
  }

  ShaderSource source;
  std::string declarations, common, vertex, fragment;
  // Points into this very object, so a copied Parser would write to the sections of the first.
  std::string* section = &common;
};

}  // namespace

Result<ShaderSource> ShaderSource::Parse(std::string_view text) {
  Parser parser;
  parser.Read(kEveryShader).ThrowIfFailed();
  if (const Status read = parser.Read(text); !read) return Failure{read.Error()};
  return parser.Finish();
}

}  // namespace Engine
