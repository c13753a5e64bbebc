// Shader compilation with a version header chosen for the context.
#include "platform/sdl/gl_program.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/resources.h"

namespace platform::sdl {

// Builds shader programs from source text and owns them. read_shader_pair() loads both stages and
// puts a variant's define in front, and compile() then adds this header before everything, since
// GLSL wants the version line first. The GlProgram constructor compiles, links and throws with the
// log on failure, freeing what it had created. After that uniform() looks locations up by name and
// caches them.
std::string shader_header(bool gles) {
  return gles ? "#version 300 es\nprecision highp float;\nprecision mediump sampler2D;\n"
              : "#version 330 core\n";
}

std::string read_shader(const engine::Resources& resources, std::string_view file_name) {
  return engine::Resources::read_file(resources.require("shaders/" + std::string(file_name), {""}));
}

ShaderSources read_shader_pair(const engine::Resources& resources, std::string_view name,
                               std::string_view vertex_file) {
  // "water#DEEP" reads the files of "water" with "#define DEEP" in front. Without a '#', substr()
  // up to npos takes the whole name and the define stays empty.
  const std::size_t hash = name.find('#');
  const std::string file(name.substr(0, hash));
  const std::string define =
      hash == std::string_view::npos ? std::string() : "#define " + std::string(name.substr(hash + 1)) + "\n";
  return {define + read_shader(resources, vertex_file.empty() ? file + ".vert" : std::string(vertex_file)),
          define + read_shader(resources, file + ".frag")};
}

namespace {
// The caller owns the returned shader and must delete it; on failure it is deleted here before the
// throw.
GLuint compile(GLenum kind, std::string_view source, bool gles, std::string_view name) {
  const std::string full = shader_header(gles) + std::string(source);
  const GLuint s = glCreateShader(kind);
  const char* text = full.c_str();
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
    // One byte more than the reported length keeps the log terminated even when that length is 0.
    std::vector<char> log(static_cast<std::size_t>(len) + 1, '\0');
    glGetShaderInfoLog(s, len, nullptr, log.data());
    glDeleteShader(s);
    throw std::runtime_error("shader \"" + std::string(name) + "\" (" +
                             (kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                             ") does not compile: " + log.data());
  }
  return s;
}
}  // namespace

GlProgram::GlProgram(std::string_view vertex_source, std::string_view fragment_source, bool gles,
                     std::string_view name) {
  const GLuint vs = compile(GL_VERTEX_SHADER, vertex_source, gles, name);
  GLuint fs = 0;
  try {
    fs = compile(GL_FRAGMENT_SHADER, fragment_source, gles, name);
  } catch (...) {
    // The vertex shader is a bare handle with no destructor, so it has to be released by hand
    // before passing the error on.
    glDeleteShader(vs);
    throw;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // GL keeps an attached shader alive until its program goes, so both handles can be dropped
  // whether or not the link worked.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetProgramiv(id_, GL_INFO_LOG_LENGTH, &len);
    std::vector<char> log(static_cast<std::size_t>(len) + 1, '\0');
    glGetProgramInfoLog(id_, len, nullptr, log.data());
    // The destructor does not run for an object whose constructor throws, so the program is
    // deleted here.
    glDeleteProgram(id_);
    id_ = 0;
    throw std::runtime_error("shader \"" + std::string(name) + "\" does not link: " + log.data());
  }
}

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

// The source is left with id 0, which its destructor skips, so the program is deleted once. The
// cached locations move along because they hold for that program alone.
GlProgram::GlProgram(GlProgram&& other) noexcept
    : id_(std::exchange(other.id_, 0)), uniforms_(std::move(other.uniforms_)) {}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
  if (this != &other) {
    if (id_) glDeleteProgram(id_);
    id_ = std::exchange(other.id_, 0);
    uniforms_ = std::move(other.uniforms_);
  }
  return *this;
}

GLint GlProgram::uniform(std::string_view name) {
  auto it = uniforms_.find(name);
  if (it != uniforms_.end()) return it->second;
  const GLint loc = glGetUniformLocation(id_, std::string(name).c_str());
  // A missing uniform's -1 is cached as well; glUniform calls ignore that location.
  uniforms_.emplace(std::string(name), loc);
  return loc;
}

}  // namespace platform::sdl
