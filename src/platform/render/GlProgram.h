#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include <epoxy/gl.h>
#include <glm/mat4x4.hpp>

#include "platform/render/Window.h"

namespace blz {

// A linked vertex + fragment shader pair. Sources are written without a #version line; the
// header for the context's GL flavour is put in front, so one text serves GL 3.3 and ES 3.0.
class GlProgram {
 public:
  // Throws std::runtime_error with the compiler's log when a shader does not build (a fault
  // in our own sources).
  // `defines` ("#define X 1\n" lines) go after the header, for building variants of one text.
  GlProgram(GlApi api, std::string_view vertexSource, std::string_view fragmentSource,
            std::string_view defines = {});
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void use() const { glUseProgram(id_); }
  GLint uniform(const char* name);
  void set(const char* name, int value) { glUniform1i(uniform(name), value); }
  void set(const char* name, float value) { glUniform1f(uniform(name), value); }
  void set(const char* name, const glm::vec2& value);
  void set(const char* name, const glm::vec3& value);
  void set(const char* name, const glm::vec4& value);
  void set(const char* name, const glm::mat4& value);

 private:
  GLuint id_ = 0;
  std::unordered_map<std::string, GLint> locations_;
};

}  // namespace blz
