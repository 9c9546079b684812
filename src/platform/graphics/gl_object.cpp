/*
 * Creates and deletes OpenGL objects of several kinds through one owner. Ensure makes a name on
 * first use and notes the context it belongs to; the conversion to bool compares that with the
 * current context, so after a change of context the next Ensure makes a new object.
 */
#include "platform/graphics/gl_object.h"

#include <GLES3/gl3.h>

#include "platform/graphics/gl_state.h"
#include "platform/graphics/window.h"

inline namespace Engine {

GlObject::~GlObject() {
  // A name from a lost context may now belong to some other object, which deleting it would
  // destroy.
  if (!*this) return;
  switch (kind) {
    case Kind::Texture:
      glDeleteTextures(1, &name);
      // RenderFrame reads this count after drawing and flushes the memory once 12 have gathered.
      ++Gl::deletedTextures;
      break;
    case Kind::Buffer:
      glDeleteBuffers(1, &name);
      break;
    case Kind::Framebuffer:
      glDeleteFramebuffers(1, &name);
      break;
    case Kind::Renderbuffer:
      glDeleteRenderbuffers(1, &name);
      break;
    case Kind::Sampler:
      glDeleteSamplers(1, &name);
      break;
    case Kind::VertexArray:
      glDeleteVertexArrays(1, &name);
      break;
    case Kind::Program:
      glDeleteProgram(name);
      break;
  }
}

bool GlObject::Ensure(Kind wanted) {
  // False means that the object still has its contents; after true the caller must set it up
  // afresh.
  if (*this) return false;
  Window::RequireContext();
  context = Window::ContextId();
  kind = wanted;
  switch (kind) {
    case Kind::Texture:
      glGenTextures(1, &name);
      break;
    case Kind::Buffer:
      glGenBuffers(1, &name);
      break;
    case Kind::Framebuffer:
      glGenFramebuffers(1, &name);
      break;
    case Kind::Renderbuffer:
      glGenRenderbuffers(1, &name);
      break;
    case Kind::Sampler:
      glGenSamplers(1, &name);
      break;
    case Kind::VertexArray:
      glGenVertexArrays(1, &name);
      break;
    case Kind::Program:
      name = glCreateProgram();
      break;
  }
  return true;
}

GlObject::operator bool() const { return name != 0 && context == Window::ContextId(); }

}  // namespace Engine
