#pragma once
#include <epoxy/gl.h>

#include <memory>
#include <string>

#include "engine/drivers/gl/GlContextLife.h"

namespace engine {

/// One linked GLSL program. Uniform locations are looked up by the owner right after Build, never per frame.
class GlProgram {
 public:
  GlProgram() = default;
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram();

  /// Compiles and links; false with `error` naming the program and the compiler's message.
  bool Build(const char* name, const char* vertexSource, const char* fragmentSource,
             const std::shared_ptr<GlContextLife>& life, std::string& error);
  /// -1 when the program has no such uniform (the compiler dropped it or it was never there).
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }
  void Use() const { glUseProgram(id_); }
  GLuint id() const { return id_; }

 private:
  GLuint id_ = 0;
  std::shared_ptr<GlContextLife> life_;
};

}  // namespace engine
