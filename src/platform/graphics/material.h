#pragma once

#include <array>

#include "platform/graphics/properties.h"
#include "platform/graphics/shader_source.h"

inline namespace Engine {

class Json;
class Reader;
class Shader;

/// A shader with its values, which start as the shader's defaults. docs/drawing.md shows how files write one.
class Material final : public PropertyBlock {
 public:
  static constexpr std::array kExtensions{".material"};
  static Result<Shared<Material>> Decode(const AssetFile& file);
  static Shared<Material> FromJson(const Json& json, Reader& reader);

  /// With the shader that `Shader::Find` gives. Throws `std::invalid_argument` when there is none.
  static Shared<Material> Create(std::string_view shaderName);
  /// A new material of a stock shader's name, or "Additive" or "Glow". None for any other name.
  static Shared<Material> Stock(std::string_view name);
  /// Textured, tinted and blended: for whatever names no material.
  static const Material& Default();

  explicit Material(Shared<Shader> shader);
  Shared<Material> Copy() const { return std::make_shared<Material>(*this); }

  const Shared<Shader>& GetShader() const { return shader; }
  /// Keeps the values, and takes the new shader's blend and sides.
  void SetShader(Shared<Shader> value);

  Shared<Texture> MainTexture() const { return GetTexture(kMainTextureId); }
  void SetMainTexture(Shared<Texture> texture) { SetTexture(kMainTextureId, std::move(texture)); }
  Color MainColor() const { return GetColor(kColorId); }
  void SetMainColor(const Color& color) { SetColor(kColorId, color); }
  bool IsSolid() const { return blend == Blend::Opaque; }

  std::string name;  // the file's, without folder or extension
  Blend blend = Blend::Alpha;
  bool twoSided = true;

 private:
  void ReadMember(const std::string& key, const Json& value, Reader& reader);

  Shared<Shader> shader;
};

}  // namespace Engine
