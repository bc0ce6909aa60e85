/*
 * Builds a shader program from two source texts and sets its uniforms by name. The constructor
 * puts the same header and defines before both texts, compiles and links, and either ends with a
 * linked id_ or releases what it made and throws. The set() overloads go through uniform(), which
 * remembers locations; they write to the program in use, so use() must come first.
 */
#include "platform/render/GlProgram.h"

#include <stdexcept>
#include <string>

#include <glm/gtc/type_ptr.hpp>

namespace blz {
namespace {

// GLSL wants #version ahead of any other code, and ES fragment shaders have no default float
// precision.
std::string header(GlApi api) {
  if (api == GlApi::Es30) return "#version 300 es\nprecision highp float;\nprecision highp int;\n";
  return "#version 330 core\n";
}

GLuint compile(GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  char log[2048] = {};
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  glDeleteShader(shader);
  throw std::runtime_error(std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                           " shader does not compile: " + log);
}

}  // namespace

GlProgram::GlProgram(GlApi api, std::string_view vertexSource, std::string_view fragmentSource,
                     std::string_view defines) {
  const std::string prefix = header(api) + std::string(defines);
  const GLuint vertex = compile(GL_VERTEX_SHADER, prefix + std::string(vertexSource));
  GLuint fragment = 0;
  try {
    fragment = compile(GL_FRAGMENT_SHADER, prefix + std::string(fragmentSource));
  } catch (...) {
    // The destructor does not run when a constructor throws, so the vertex shader is released
    // here.
    glDeleteShader(vertex);
    throw;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vertex);
  glAttachShader(id_, fragment);
  glLinkProgram(id_);
  // The shaders are still attached, so this just marks them; GL frees them with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(id_, sizeof log, nullptr, log);
    glDeleteProgram(id_);
    throw std::runtime_error(std::string("shader program does not link: ") + log);
  }
}

GlProgram::~GlProgram() {
  glDeleteProgram(id_);
}

GLint GlProgram::uniform(const char* name) {
  auto it = locations_.find(name);
  if (it != locations_.end()) return it->second;
  // A name that is not an active uniform gives -1, which is cached too; GL ignores writes to
  // location -1.
  const GLint location = glGetUniformLocation(id_, name);
  locations_.emplace(name, location);
  return location;
}

void GlProgram::set(const char* name, const glm::vec2& value) {
  glUniform2fv(uniform(name), 1, glm::value_ptr(value));
}
void GlProgram::set(const char* name, const glm::vec3& value) {
  glUniform3fv(uniform(name), 1, glm::value_ptr(value));
}
void GlProgram::set(const char* name, const glm::vec4& value) {
  glUniform4fv(uniform(name), 1, glm::value_ptr(value));
}
void GlProgram::set(const char* name, const glm::mat4& value) {
  glUniformMatrix4fv(uniform(name), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace blz
