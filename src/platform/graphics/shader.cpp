/*
 * Turns shader text into GL programs on demand and keeps them. Parse only takes the text apart.
 * GetProgram compiles and links a variant when it is first asked for, then looks up where its
 * uniforms lie. Both it and Check go through Link, which needs a current GL context.
 */
#include "platform/graphics/shader.h"

#include <GLES3/gl3.h>

#include "platform/base/log.h"
#include "platform/base/strings.h"

inline namespace Engine {
namespace {

constexpr std::string_view kBroken = "vec4 Shade() { return vec4(1, 0, 1, 1); }";
constexpr int kLogLength = 2048;

// Compile errors are only collected on the way: a stage that does not compile makes the link fail
// too, so the link status alone decides. Warnings about a program that links are dropped.
Status Link(GLuint program, const std::string& vertex, const std::string& fragment) {
  std::array<char, kLogLength> log{};
  std::string complaints;
  std::vector<GLuint> stages;
  for (const auto& [kind, text] :
       {std::pair{GL_VERTEX_SHADER, vertex.c_str()}, {GL_FRAGMENT_SHADER, fragment.c_str()}}) {
    const GLuint stage = stages.emplace_back(glCreateShader(kind));
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    glGetShaderInfoLog(stage, kLogLength, nullptr, log.data());
    complaints += log.data();
    glAttachShader(program, stage);
  }
  glLinkProgram(program);
  // Detaching leaves the program free for a second call, which GetProgram makes with the fallback.
  // GLES takes only one shader of each kind per program.
  for (const GLuint stage : stages) {
    glDetachShader(program, stage);
    glDeleteShader(stage);
  }

  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return {};
  glGetProgramInfoLog(program, kLogLength, nullptr, log.data());
  return Failure{std::string(Trim(complaints.empty() ? log.data() : complaints))};
}

}  // namespace

Result<Shared<Shader>> Shader::Decode(const AssetFile& file) { return Parse(file.path, AsText(file.bytes)); }

Result<Shared<Shader>> Shader::Parse(std::string name, std::string_view text) {
  Result<ShaderSource> source = ShaderSource::Parse(text);
  if (!source) return Failure{source.Error()};
  return std::make_shared<Shader>(std::move(name), std::move(*source));
}

Shared<Shader> Shader::Find(std::string_view name) {
  // A stock name wins over a resource of the same path.
  if (Shared<Shader> stock = Stock(name)) return stock;
  return Resources().Load<Shader>(name);
}

Shader::Shader(std::string name, ShaderSource source) : name(std::move(name)), source(std::move(source)) {}

Status Shader::Check() const {
  GlObject program;
  program.Ensure(GlObject::Kind::Program);
  return Link(program.Name(), source.vertex, source.fragment);
}

const Shader::Program& Shader::GetProgram(bool plain) {
  // Index 0 samples the main texture, index 1 takes its texels from the vertices.
  Program& program = programs[plain];
  if (!program.object.Ensure(GlObject::Kind::Program)) return program;

  const GLuint object = program.object.Name();
  if (const Status linked = Link(object, source.vertex, plain ? source.plainFragment : source.fragment); !linked) {
    Log::Error("The shader {} does not compile: {}", name, linked.Error());
    const ShaderSource broken = *ShaderSource::Parse(kBroken);
    Link(object, broken.vertex, broken.fragment).ThrowIfFailed();
  }

  // The locations match source.uniforms index for index. A uniform that the linked program does
  // not use, as happens with the fallback, gets -1, which GL ignores when a value is set.
  program.locations.clear();
  for (const ShaderSource::Uniform& uniform : source.uniforms) {
    program.locations.push_back(glGetUniformLocation(object, uniform.id.Name().c_str()));
  }
  program.model = glGetUniformLocation(object, "_Model");
  program.viewProjection = glGetUniformLocation(object, "_ViewProjection");
  program.time = glGetUniformLocation(object, "_Time");
  program.cameraPosition = glGetUniformLocation(object, "_CameraPosition");
  program.leastAlpha = glGetUniformLocation(object, "engineLeastAlpha");
  return program;
}

}  // namespace Engine
