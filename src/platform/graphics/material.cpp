/*
 * Builds materials from files, JSON, shader names and stock names. Each way ends in the
 * constructor, where SetShader takes defaults, blend and sides from the shader; values read or set
 * afterwards go on top. For JSON, ReadMember picks the setter by key first and by the kind of
 * value second.
 */
#include "platform/graphics/material.h"

#include <filesystem>

#include "platform/graphics/shader.h"
#include "platform/graphics/texture.h"
#include "platform/scene/schema.h"

inline namespace Engine {

Result<Shared<Material>> Material::Decode(const AssetFile& file) {
  Reader reader(*file.library);
  Shared<Material> material = FromJson(*Json::ParseStrictly(file.Text()), reader);
  // The stem of "props/crate.material" is "crate".
  material->name = std::filesystem::path(file.path).stem();
  return material;
}

Shared<Material> Material::FromJson(const Json& json, Reader& reader) {
  // The shader is read before all other members, wherever it stands in the file, because its
  // defaults would otherwise replace their values.
  const auto material = std::make_shared<Material>(json.Has("shader") ? ReadAs<Shared<Shader>>(json["shader"], reader)
                                                                      : Default().shader);
  for (const auto& member : json.AsObject()) {
    if (member.first == "shader") continue;
    Reader::Within(member.first, [&] { material->ReadMember(member.first, member.second, reader); });
  }
  return material;
}

void Material::ReadMember(const std::string& key, const Json& value, Reader& reader) {
  // The two short names become the ids of the main colour and texture, so they take the same path
  // below as the full property names.
  const PropertyId id = key == "color" ? kColorId : key == "texture" ? kMainTextureId : PropertyId(key);
  if (key == "blend") {
    ReadValue(blend, value, reader);
  } else if (key == "twoSided") {
    twoSided = value.AsBool();
  } else if (key == "tiling") {
    SetTextureScale(kMainTextureId, ReadAs<Vec2>(value, reader));
  } else if (key == "offset") {
    SetTextureOffset(kMainTextureId, ReadAs<Vec2>(value, reader));
  } else if (!id.Name().starts_with('_')) {
    Reader::Refuse("a material has no such key; the names of shader properties start with _");
  } else if (value.IsNumber()) {
    SetFloat(id, value.AsFloat());
  } else if (id == kColorId || (value.IsText() && value.AsText().starts_with('#'))) {
    // This comes before the test for lists, so a list under the main colour's id is read as a
    // colour and not as a vector.
    SetColor(id, ReadAs<Color>(value, reader));
  } else if (value.IsList()) {
    Json::List parts = value.AsList();
    // Missing parts become 0: [1, 2] is stored as (1, 2, 0, 0).
    if (parts.size() < 4) parts.resize(4, 0);
    SetVector(id, ReadAs<Vec4>(parts, reader));
  } else {
    // Whatever is left is a texture, such as a text that does not start with #.
    SetTexture(id, ReadAs<Shared<Texture>>(value, reader));
  }
}

Shared<Material> Material::Create(std::string_view shaderName) {
  Shared<Shader> shader = Shader::Find(shaderName);
  if (!shader) throw std::invalid_argument(fmt::format("There is no shader \"{}\"", shaderName));
  return std::make_shared<Material>(std::move(shader));
}

Shared<Material> Material::Stock(std::string_view name) {
  // An unknown name gives null here, where Create alone would throw.
  if (name != "Additive" && name != "Glow") return Shader::Stock(name) ? Create(name) : nullptr;
  // Both extra names are stock shaders with additive blending: "Glow" is "Dot" at full softness,
  // "Additive" is "Unlit".
  Shared<Material> material = Create(name == "Glow" ? "Dot" : "Unlit");
  material->blend = Blend::Add;
  if (name == "Glow") material->SetFloat("_Softness", 1);
  return material;
}

const Material& Material::Default() {
  // Made on the first call and shared from then on, hence const; use Copy to get one that can be
  // changed.
  static const Material material(Shader::Stock("Unlit"));
  return material;
}

Material::Material(Shared<Shader> shader) { SetShader(std::move(shader)); }

void Material::SetShader(Shared<Shader> value) {
  // The check comes before any change, so a refused call leaves the material as it was.
  if (!value) throw std::invalid_argument("A material needs a shader");
  shader = std::move(value);
  FillFrom(shader->Source().defaults);
  blend = shader->Source().blend;
  twoSided = shader->Source().twoSided;
}

}  // namespace Engine
