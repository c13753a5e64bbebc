// Shader programs from assets/shaders: the sources carry no version line; one is put in front
// for the context (GLSL 3.30 core, or GLSL ES 3.00 with default precisions), so every shader
// stays valid for both.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/resources.h"
#include "platform/sdl/gl.h"

namespace platform::sdl {

class GlProgram {
 public:
  GlProgram() = default;
  // Compiles and links; throws std::runtime_error with the compiler's log on failure.
  GlProgram(std::string_view vertex_source, std::string_view fragment_source, bool gles,
            std::string_view name);
  ~GlProgram();
  GlProgram(GlProgram&& other) noexcept;
  GlProgram& operator=(GlProgram&& other) noexcept;
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  GLuint id() const { return id_; }
  // -1 when the program has no such active uniform.
  GLint uniform(std::string_view name);

 private:
  GLuint id_ = 0;
  std::map<std::string, GLint, std::less<>> uniforms_;
};

// The version header for the current context.
std::string shader_header(bool gles);
// Reads shaders/NAME from the resources (throws engine::ResourceError when missing).
std::string read_shader(const engine::Resources& resources, std::string_view file_name);

// The vertex and fragment sources of a material's shader: "NAME" is shaders/NAME.vert and
// NAME.frag (`vertex_file` instead of NAME.vert when given); "NAME#VARIANT" the same files with
// VARIANT defined in front of both, a variant sharing their code.
struct ShaderSources {
  std::string vertex, fragment;
};
ShaderSources read_shader_pair(const engine::Resources& resources, std::string_view name,
                               std::string_view vertex_file = {});

}  // namespace platform::sdl
