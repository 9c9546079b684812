#pragma once

inline namespace Engine {

/// Owns the name of an OpenGL object. It counts as empty once the context that made it is gone.
class GlObject {
 public:
  enum class Kind { Texture, Buffer, Framebuffer, Renderbuffer, Sampler, VertexArray, Program };

  GlObject() = default;
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;
  ~GlObject();

  /// Makes the object unless it exists, and tells whether it did.
  bool Ensure(Kind kind);
  explicit operator bool() const;
  unsigned Name() const { return name; }

 private:
  Kind kind = Kind::Texture;
  unsigned name = 0;
  int context = 0;
};

}  // namespace Engine
